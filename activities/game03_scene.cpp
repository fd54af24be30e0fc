#include "activities/game03_scene.h"

#include "app/screen.h"

engine::Scene* Game03Scene::createScene() { return createScreenScene<Game03Scene>(); }
Game03Scene* Game03Scene::create() { return createScreen<Game03Scene>(); }
