#pragma once
// Where the running program lives, so that an installed game finds its content
// beside itself wherever its folder was moved.
#include <string>

namespace engine::sdl {

// The folder of the running executable, ending in '/'; empty when unknown.
std::string executableFolder();

}  // namespace engine::sdl
