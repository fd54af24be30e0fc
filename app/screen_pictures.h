#pragma once
// Which pictures each screen shows, and which screens each one leads to in
// one step, so that the engine can decode the next screens' pictures ahead of
// time and let go of the pictures of screens that are out of reach.
#include <string>
#include <vector>

// The pictures (folders or single pictures, relative asset paths) of
// `screenName` and of every screen reachable from it in one step.
std::vector<std::string> picturesNearScreen(const std::string& screenName);
// The pictures `screenName` shows itself.
std::vector<std::string> picturesOfScreen(const std::string& screenName);
