#include "activities/game02_scene.h"

#include "app/screen.h"

engine::Scene* Game02Scene::createScene() { return createScreenScene<Game02Scene>(); }
Game02Scene* Game02Scene::create() { return createScreen<Game02Scene>(); }
