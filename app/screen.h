#pragma once
// Every screen is a layer class; `newScreenLayer` builds one (autoreleased on
// success, destroyed and null on failure), as the table of screens does.
#include "engine/scene/layer.h"

template <class Screen>
engine::Layer* newScreenLayer() {
  return engine::createAutoreleased<Screen>();
}
