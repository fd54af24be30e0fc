#include "activities/game08_scene.h"

#include "app/screen.h"

engine::Scene* Game08Scene::createScene() { return createScreenScene<Game08Scene>(); }
Game08Scene* Game08Scene::create() { return createScreen<Game08Scene>(); }
