#pragma once
// The one place screens are reached through: a screen asks here for a fresh
// scene of another, by name or (an activity) by number, and for its
// neighbours in the ring, so the menu, the activities and the parents'
// section never include each other's screens. It reads the table of screens
// the application object was given.
#include <string>
#include <vector>

#include "app/screen_table.h"

engine::Scene* newScreenScene(ScreenName name);
// Activity `number` (1..8); any other number logs and gives activity 1.
engine::Scene* newActivityScene(int number);
// The activity after and before `number` in the ring.
int nextActivity(int number);
int previousActivity(int number);
// The pictures `name` shows itself.
std::vector<std::string> picturesOfScreen(ScreenName name);
