/*
 * Builds the activity 7 screen, alone or wrapped in a scene.
 */
#include "activities/game07_scene.h"

#include "app/screen.h"

engine::Scene* Game07Scene::createScene() { return createScreenScene<Game07Scene>(); }
Game07Scene* Game07Scene::create() { return createScreen<Game07Scene>(); }
