/*
 * Finds one scale for a whole layout by trying scales downward from 1 and taking the first at
 * which every box fits, then moves and shrinks nodes by it. Boxes have to be measured before the
 * fit is applied, because applying it changes the nodes they come from.
 */
#include "app/screen_fit.h"

#include "engine/app/director.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace {
constexpr float kStep = 0.005f;     // the scales tried, from 1 down
constexpr float kSmallest = 0.25f;  // below this nothing is readable or touchable any more

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  // The comparisons are strict, so boxes that only share an edge do not overlap.
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

engine::Rect scaled(const engine::Rect& r, engine::Vec2 c, float s) {
  // With the centre at 100 and s = 0.5, an origin at 60 moves to 80.
  engine::Vec2 o = c + (r.origin - c) * s;
  return {o.x, o.y, r.size.width * s, r.size.height * s};
}
}  // namespace

void ScreenFit::apply(engine::Node* node) const {
  if (!node || scale == 1) return;
  node->setPosition(place(node->getPosition()));
  // The node's present scale is multiplied, so applying a fit twice shrinks it twice.
  node->setScale(node->getScaleX() * scale, node->getScaleY() * scale);
}

ScreenFit fitOnScreen(const std::vector<engine::Rect>& boxes, engine::Vec2 centre,
                      const std::vector<engine::Rect>& keepClear) {
  auto& director = engine::Director::getInstance();
  const engine::View* view = director.getView();
  if (!view || view->getResolutionPolicy() != engine::ResolutionPolicy::NoBorder) return {centre, 1};
  engine::Size visible = director.getVisibleSize();
  auto fits = [&](float s) {
    for (const engine::Rect& box : boxes) {
      engine::Rect r = scaled(box, centre, s);
      if (r.minX() < 0 || r.minY() < 0 || r.maxX() > visible.width || r.maxY() > visible.height) return false;
      for (const engine::Rect& clear : keepClear)
        if (overlaps(r, clear)) return false;
    }
    return true;
  };
  // Going downward makes the first fit the largest of the scales tried, less than one step below
  // the true limit.
  for (float s = 1; s >= kSmallest; s -= kStep)
    if (fits(s)) return {centre, s};
  engine::log("screen fit: nothing fits a %gx%g screen; drawn at %g", visible.width, visible.height, kSmallest);
  return {centre, kSmallest};
}

std::vector<engine::Rect> shownBoxes(const std::vector<engine::Node*>& nodes) {
  std::vector<engine::Rect> boxes;
  for (engine::Node* node : nodes)
    if (node && node->isVisible()) boxes.push_back(node->getBoundingBox());
  return boxes;
}
