#include "engine/app/page_turn_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTilt = 0.35f;  // the lower corner leads, as when a page is turned by hand

// Brightness round the cylinder: full at the fold, darkest towards the back,
// then easing into the back's shade, so that no edge shows where they meet.
float cylinderShade(float angle) {
  constexpr float kEaseFrom = kPi * 5 / 6;
  auto turning = [](float a) { return 0.65f + 0.35f * std::cos(a * 0.5f); };
  if (angle <= kEaseFrom) return turning(angle);
  float w = std::min(1.f, (angle - kEaseFrom) / (kPi - kEaseFrom));
  return turning(kEaseFrom) + (CurlMesh::kBackShade - turning(kEaseFrom)) * w;
}

// The page point (x, y) bent over a fold at `fold` (this row's) of radius `r`.
CurlVertex bent(float x, float y, float fold, float r) {
  CurlVertex c{{x, y}, {x, y}};
  float t = x - fold;  // how far past the fold
  if (t <= 0) return c;
  if (t < kPi * r)
    c.position.x = fold + r * std::sin(t / r);
  else
    c.position.x = fold - (t - kPi * r);
  return c;
}

// A row's columns: the end of the flat part that the back leaves in sight,
// the cylinder's near half from the fold to its top, its far half from the
// top down to the back, and the page's right edge.
enum Column { kFlatShown, kNearHalf };
}  // namespace

CurlMesh buildPageCurl(Size page, int rows, int cylinderColumns, float progress) {
  CurlMesh mesh;
  if (!(page.width > 0 && page.height > 0) || rows < 1 || cylinderColumns < 2) return mesh;
  const float width = page.width, r = page.width * 0.08f, halfTurn = kPi * r;
  const int k = cylinderColumns - cylinderColumns % 2, half = k / 2;  // even: the halves mirror each other
  const int farHalf = kNearHalf + half + 1, rightEdge = farHalf + half + 1, columns = rightEdge + 1;
  float travel = width + kTilt * page.height + 2 * halfTurn;
  float fold = width + kTilt * page.height - progress * travel;
  // The fold line is straight: x at the bottom edge and at the top one.
  float foldBottom = fold - kTilt * page.height * (1 - progress), foldTop = fold - kTilt * page.height * progress;

  std::vector<bool> backLies(rows + 1);  // the row reaches past the cylinder: part of its back lies flat
  mesh.uncoveredFrom = width;
  for (int j = 0; j <= rows; ++j) {
    float y = page.height * float(j) / float(rows), f = foldBottom + (foldTop - foldBottom) * float(j) / float(rows);
    float reach = width - f;  // how far past the fold the page goes
    backLies[j] = reach >= halfTurn;
    CurlVertex edge = bent(width, y, f, r);
    // The flat part shows up to where the flipped page edge lies on it.
    float flatShown = backLies[j] ? std::max(0.f, std::min(edge.position.x, f)) : std::clamp(f, 0.f, width);
    mesh.vertices.push_back({{flatShown, y}, {flatShown, y}});
    // The near half shows only up to where the far half, which lies over
    // it, ends: the page edge's mirror point, or the page edge itself.
    float nearShown = reach >= halfTurn / 2 ? halfTurn - reach : reach;
    float onPage = std::max(0.f, -f);  // left of this the page has no point
    // Column i, moved onto the page and to no further past the fold than `upTo`.
    auto column = [&](int i, float upTo) {
      float t = halfTurn * float(i) / float(k);
      float moved = std::clamp(t, std::min(onPage, reach), std::min(std::max(onPage, upTo), reach));
      if (moved == reach) return edge;
      if (moved == nearShown) return CurlVertex{edge.position, {f + moved, y}};  // exactly on the far half's end
      if (moved != t) return bent(f + moved, y, f, r);
      // Computed from the nearer end, so that mirrored columns land on the same pixels.
      float a = kPi * float(std::min(i, k - i)) / float(k);
      return CurlVertex{{f + r * std::sin(a), y}, {f + t, y}};
    };
    for (int i = 0; i <= half; ++i) mesh.vertices.push_back(column(i, nearShown));
    for (int i = half; i <= k; ++i) mesh.vertices.push_back(column(i, reach));
    mesh.vertices.push_back(edge);
    float furthest = edge.position.x;
    for (size_t i = mesh.vertices.size() - size_t(columns); i < mesh.vertices.size(); ++i)
      furthest = std::max(furthest, mesh.vertices[i].position.x);
    mesh.uncoveredFrom = std::min(mesh.uncoveredFrom, furthest);
  }

  auto at = [&](int j, int column) { return j * columns + column; };
  auto collapsed = [&](int a, int b) { return mesh.vertices[a].page.x == mesh.vertices[b].page.x; };
  // The quad between two columns of band j (rows j and j + 1), unless it has
  // no width; shaded when `shade` is below 1.
  auto quad = [&](int j, int left, int right, float shade) {
    int a = at(j, left), b = at(j, right), c = at(j + 1, right), d = at(j + 1, left);
    if (collapsed(a, b) && collapsed(d, c)) return;
    mesh.page.insert(mesh.page.end(), {a, b, c, a, c, d});
    if (shade < 1) {
      mesh.shadows.push_back({{a, b, c}, shade});
      mesh.shadows.push_back({{a, c, d}, shade});
    }
  };
  auto flatPoint = [&](float x, float y) {
    mesh.vertices.push_back({{x, y}, {x, y}});
    return int(mesh.vertices.size()) - 1;
  };
  for (int j = 0; j < rows; ++j) {
    // What the back leaves of the flat part: an upright rectangle, then the sliver beside it.
    float y0 = page.height * float(j) / float(rows), y1 = page.height * float(j + 1) / float(rows);
    int shown0 = at(j, kFlatShown), shown1 = at(j + 1, kFlatShown);
    float x0 = mesh.vertices[shown0].page.x, x1 = mesh.vertices[shown1].page.x, upright = std::min(x0, x1);
    if (upright > 0) {
      int a = flatPoint(0, y0), b = flatPoint(upright, y0), c = flatPoint(upright, y1), d = flatPoint(0, y1);
      mesh.page.insert(mesh.page.end(), {a, b, c, a, c, d});
    }
    if (std::max(x0, x1) > upright) {
      int a = flatPoint(upright, y0), d = flatPoint(upright, y1);
      mesh.page.insert(mesh.page.end(), {a, shown0, shown1, a, shown1, d});
    }
    // The flat part under the back is left out only where the back covers it all.
    if (!(backLies[j] && backLies[j + 1])) quad(j, kFlatShown, kNearHalf, 1);
  }
  for (int i = 0; i < k; ++i) {
    int left = i < half ? kNearHalf + i : farHalf + i - half;
    float shade = cylinderShade(kPi * (float(i) + 0.5f) / float(k));
    for (int j = 0; j < rows; ++j) quad(j, left, left + 1, shade);
  }
  for (int j = 0; j < rows; ++j)
    if (backLies[j] || backLies[j + 1]) quad(j, rightEdge - 1, rightEdge, CurlMesh::kBackShade);
  return mesh;
}

}  // namespace engine
