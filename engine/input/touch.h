#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

// One finger on the screen, in design units (origin at the lower left).
class Touch : public Ref {
 public:
  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  void setTouchInfo(int id, Vec2 location, bool first) {
    id_ = id;
    previous_ = first ? location : location_;
    if (first) start_ = location;
    location_ = location;
  }

 private:
  int id_ = 0;
  Vec2 location_, previous_, start_;
};

}  // namespace engine
