#pragma once
// Every screen is a layer class with `create` (build; autoreleased on
// success, destroyed and null on failure) and `createScene` (a new scene
// holding one new instance as its only child).
#include "engine/scene/layer.h"

template <class Screen>
Screen* createScreen() {
  return engine::createAutoreleased<Screen>();
}

template <class Screen>
engine::Scene* createScreenScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->setScreenName(Screen::kClassName);
  if (Screen* layer = Screen::create()) scene->addChild(layer);
  return scene;
}
