#pragma once
// Every screen is a layer class; `createScreen` builds one (autoreleased on
// success, destroyed and null on failure) and `createScreenScene` gives a new
// scene holding one new instance as its only child, named by its kClassName.
#include "engine/scene/layer.h"

template <class Screen>
Screen* createScreen() {
  return engine::createAutoreleased<Screen>();
}

template <class Screen>
engine::Scene* createScreenScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->setScreenName(Screen::kClassName);
  if (Screen* layer = createScreen<Screen>()) scene->addChild(layer);
  return scene;
}
