#pragma once
// The one place screens are reached through: a screen asks here for a fresh
// scene of another, by name or (an activity) by number, so the menu, the
// activities and the parents' section never include each other's screens.
namespace engine {
class Scene;
}

enum class ScreenName { kSplash, kMainMenu, kFocusAreas, kMoreApps };

engine::Scene* newScreenScene(ScreenName name);
// Activity `number` (1..8); any other number logs and gives activity 1.
engine::Scene* newActivityScene(int number);
