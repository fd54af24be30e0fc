#pragma once
// On the no-border rows of the display table the screen shows only part of
// the design area, and a layout made for the whole of it may reach past the
// visible edges or under the corner buttons. A screen fits such a layout by
// one scale about a centre: the largest, at most 1, at which every box that
// must be seen lies wholly on screen and clear of every box to keep clear.
// Where the whole design area shows (exact fit) the layouts stay as made: 1.
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Node;
}

struct ScreenFit {
  engine::Vec2 centre;
  float scale = 1;
  // A point of the layout as made, where the fitted layout puts it.
  engine::Vec2 place(engine::Vec2 p) const { return centre + (p - centre) * scale; }
  // The node moved to its fitted place and drawn `scale` times its size.
  void apply(engine::Node* node) const;
  template <class Nodes>
  void applyToAll(const Nodes& nodes) const {
    for (engine::Node* node : nodes) apply(node);
  }
};

// `boxes` are in the screen's own coordinates (origin at the lower left, the
// visible area from there to the visible size).
ScreenFit fitOnScreen(const std::vector<engine::Rect>& boxes, engine::Vec2 centre,
                      const std::vector<engine::Rect>& keepClear = {});
// The boxes of the shown nodes among `nodes`, in their parent's coordinates.
std::vector<engine::Rect> shownBoxes(const std::vector<engine::Node*>& nodes);
