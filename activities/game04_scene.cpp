/*
 * Both factories delegate to the shared screen templates, instantiated here for Game04Scene.
 */
#include "activities/game04_scene.h"

#include "app/screen.h"

engine::Scene* Game04Scene::createScene() { return createScreenScene<Game04Scene>(); }
Game04Scene* Game04Scene::create() { return createScreen<Game04Scene>(); }
