/*
 * Both factories only instantiate the shared screen templates, adding no setup.
 */
#include "activities/game01_scene.h"

#include "app/screen.h"

engine::Scene* Game01Scene::createScene() { return createScreenScene<Game01Scene>(); }
Game01Scene* Game01Scene::create() { return createScreen<Game01Scene>(); }
