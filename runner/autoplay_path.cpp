/*
 * Finds a walkable route over a set of rectangles by laying a grid on them and searching it
 * breadth first. The route runs from the exact starting point through cell centres to the
 * reachable cell nearest the target, so it may stop short when the ground does not connect.
 */
#include "runner/autoplay_path.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {
float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

std::vector<engine::Vec2> wayAlong(const std::vector<engine::Rect>& ground, engine::Vec2 from, engine::Vec2 to,
                                   float step) {
  // Written as a negation so that a NaN step is refused too.
  if (ground.empty() || !(step > 0)) return {};
  auto onGround = [&](engine::Vec2 p) {
    return std::any_of(ground.begin(), ground.end(), [&](const engine::Rect& r) { return r.containsPoint(p); });
  };
  if (!onGround(from)) return {};

  // A grid of cells over the ground; a cell is open when its centre is on it.
  float minX = ground[0].minX(), minY = ground[0].minY(), maxX = ground[0].maxX(), maxY = ground[0].maxY();
  for (const engine::Rect& r : ground) {
    minX = std::min(minX, r.minX());
    minY = std::min(minY, r.minY());
    maxX = std::max(maxX, r.maxX());
    maxY = std::max(maxY, r.maxY());
  }
  // Rounded up so the last partial cell is included: a width of 100 with step 6 gives 17 columns.
  // At least one keeps the divisions by `columns` valid.
  int columns = std::max(1, int(std::ceil((maxX - minX) / step)));
  int rows = std::max(1, int(std::ceil((maxY - minY) / step)));
  auto centre = [&](int cell) {
    return engine::Vec2(minX + (float(cell % columns) + 0.5f) * step, minY + (float(cell / columns) + 0.5f) * step);
  };
  std::vector<char> open(size_t(columns) * rows);
  for (int cell = 0; cell < columns * rows; ++cell) open[cell] = onGround(centre(cell));

  // The cell around `from` may have its centre off the ground, so the nearest open cell is used
  // instead.
  int start = -1;
  for (int cell = 0; cell < columns * rows; ++cell)
    if (open[cell] && (start < 0 || distance(centre(cell), from) < distance(centre(start), from))) start = cell;
  if (start < 0) return {};

  // Breadth first from the start; the goal is the reached cell nearest `to`.
  std::vector<int> cameFrom(open.size(), -2);
  // -2 marks a cell not yet seen and -1 the start; other values are the cell before it.
  cameFrom[start] = -1;
  std::deque<int> queue{start};
  int goal = start;
  while (!queue.empty()) {
    int cell = queue.front();
    queue.pop_front();
    // Strictly nearer, so among equally near cells the one reached in fewest steps stays.
    if (distance(centre(cell), to) < distance(centre(goal), to)) goal = cell;
    int x = cell % columns, y = cell / columns;
    const int neighbours[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (const auto& n : neighbours) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= columns || n[1] >= rows) continue;
      int next = n[1] * columns + n[0];
      if (!open[next] || cameFrom[next] != -2) continue;
      // Marked when queued, not when taken out, so no cell is queued twice.
      cameFrom[next] = cell;
      queue.push_back(next);
    }
  }
  std::vector<engine::Vec2> way;
  for (int cell = goal; cell >= 0; cell = cameFrom[cell]) way.push_back(centre(cell));
  // The trail is built backwards, so the start goes last before the reversal. A found way thus has
  // at least two points.
  way.push_back(from);
  std::reverse(way.begin(), way.end());
  return way;
}
