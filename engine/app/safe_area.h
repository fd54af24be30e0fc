#pragma once
// Controls kept clear of a display cutout (a punch-hole camera at a corner of
// a phone's screen). A screen names its controls in groups that move
// together (prev with home beside it); for each side of the visible area
// whose safe inset a group's box reaches into, the group moves inward by
// that inset. Nothing else on screen moves. The groups are placed again
// whenever the insets or the frame change.
#include <vector>

#include "engine/app/view.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace engine {

// How far a box (design units, in the visible area) moves to stay clear of
// the insets (design units, from the visible area's edges).
Vec2 safeAreaShift(const Rect& box, Size visible, const Insets& insets);

class SafeAreaKeeper {
 public:
  SafeAreaKeeper();
  ~SafeAreaKeeper();
  SafeAreaKeeper(const SafeAreaKeeper&) = delete;
  SafeAreaKeeper& operator=(const SafeAreaKeeper&) = delete;

  // Controls that move together, where they are now: their laid-out places.
  // Their parents sit at the design origin, unscaled (a screen's menus).
  // They are placed for the current insets at once.
  void keep(const std::vector<Node*>& nodes);
  // Every group again from its laid-out places, for the view's insets now.
  void apply();
  // Every keeper alive: the director calls it when the insets or the frame change.
  static void applyAll();

 private:
  struct Group {
    std::vector<RefPtr<Node>> nodes;
    std::vector<Vec2> laidOut;
    Rect box;  // the group's box where it was laid out
  };
  void place(Group& group);
  std::vector<Group> groups_;
};

}  // namespace engine
