/*
 * Drops counted references, deleting an object when its count reaches zero, and keeps the one
 * shared pool whose drain gives back the references handed to it.
 */
#include "engine/core/ref.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::release() {
  assert(refs_ > 0);
  if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::current().add(this);
  return this;
}

AutoreleasePool& AutoreleasePool::current() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::drain() {
  // Releasing may destroy objects whose destructors autorelease others.
  while (!objects_.empty()) {
    // Swapping the list out first lets a destructor call add() without invalidating the loop
    // below.
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
  }
}

}  // namespace engine
