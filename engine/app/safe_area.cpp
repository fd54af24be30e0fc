/*
 * Shifts groups of nodes inward by the safe insets, and can do so again when those change. keep()
 * records a group's united box and laid-out positions; place() derives one shift from that box and
 * the view and applies it to the whole group. Living keepers list themselves, and applyAll() walks
 * that list.
 */
#include "engine/app/safe_area.h"

#include <algorithm>

#include "engine/app/director.h"

namespace engine {
namespace {

std::vector<SafeAreaKeeper*>& liveKeepers() {
  static std::vector<SafeAreaKeeper*> keepers;
  return keepers;
}

Rect unite(const Rect& a, const Rect& b) {
  float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
  float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

Vec2 safeAreaShift(const Rect& box, Size visible, const Insets& insets) {
  Vec2 shift{0, 0};
  // The whole inset is added, not just the overlap: with a left inset of 40, a box starting at 10
  // ends up at 50. A box reaching into both sides moves by the difference.
  if (box.minX() < insets.left) shift.x += insets.left;
  if (box.maxX() > visible.width - insets.right) shift.x -= insets.right;
  if (box.minY() < insets.bottom) shift.y += insets.bottom;
  if (box.maxY() > visible.height - insets.top) shift.y -= insets.top;
  return shift;
}

SafeAreaKeeper::SafeAreaKeeper() { liveKeepers().push_back(this); }

SafeAreaKeeper::~SafeAreaKeeper() {
  auto& keepers = liveKeepers();
  keepers.erase(std::remove(keepers.begin(), keepers.end(), this), keepers.end());
}

void SafeAreaKeeper::keep(const std::vector<Node*>& nodes) {
  Group group;
  for (Node* node : nodes) {
    if (!node) continue;
    group.box = group.nodes.empty() ? node->getBoundingBox() : unite(group.box, node->getBoundingBox());
    group.nodes.emplace_back(node);
    group.laidOut.push_back(node->getPosition());
  }
  if (group.nodes.empty()) return;
  groups_.push_back(std::move(group));
  place(groups_.back());
}

void SafeAreaKeeper::apply() {
  for (Group& group : groups_) place(group);
}

void SafeAreaKeeper::place(Group& group) {
  Director* director = Director::getInstanceOrNull();
  View* view = director ? director->getView() : nullptr;
  Vec2 shift = view ? safeAreaShift(group.box, view->getVisibleSize(), view->getSafeInsets()) : Vec2{0, 0};
  // Counted from the laid-out places, not the current ones, so repeated calls don't add up and a
  // zero shift brings the nodes back.
  for (size_t i = 0; i < group.nodes.size(); ++i)
    group.nodes[i]->setPosition(group.laidOut[i].x + shift.x, group.laidOut[i].y + shift.y);
}

void SafeAreaKeeper::applyAll() {
  for (SafeAreaKeeper* keeper : liveKeepers()) keeper->apply();
}

}  // namespace engine
