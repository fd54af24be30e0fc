#pragma once
// Every screen of the game in one table, handed to the application object by
// whoever starts the game (the runner, the phone's entry).
#include "app/screen_table.h"

const ScreenTable& gameScreens();
