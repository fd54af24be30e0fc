#pragma once
// The way a finger takes when it drags something along open ground (the
// pieces of a path): it never leaves the ground, and each step is short
// enough for the dragged thing to follow.
#include <vector>

#include "engine/core/math.h"

// Points from `from` to the point of the ground nearest `to` that can be
// reached, each at most about `step` from the one before, all inside the union
// of `ground`. Empty when `from` is not on the ground.
std::vector<engine::Vec2> wayAlong(const std::vector<engine::Rect>& ground, engine::Vec2 from, engine::Vec2 to,
                                   float step);
