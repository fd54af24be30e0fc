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
  auto toPage = [&](int a, int b, int c) { mesh.page.insert(mesh.page.end(), {a, b, c}); };
  auto flatPoint = [&](float x, float y) {
    mesh.vertices.push_back({{x, y}, {x, y}});
    return int(mesh.vertices.size()) - 1;
  };
  // The quad from l0 to r0 (on one row) and l1 to r1 (on the next), left to
  // right where it shows, as an upright rectangle with a sliver on either
  // side: a renderer copies or fills the rectangle and leaves only slivers
  // to its triangle filler. New corners lie flat, as on the flat part.
  auto uprightPieces = [&](int l0, int r0, int r1, int l1, auto &&emit) {
    // Copies: the new corners below grow the vertices, which may move them.
    const CurlVertex p0 = mesh.vertices[l0], q0 = mesh.vertices[r0];
    const CurlVertex p1 = mesh.vertices[l1], q1 = mesh.vertices[r1];
    float left = std::max(p0.position.x, p1.position.x), right = std::min(q0.position.x, q1.position.x);
    float y0 = p0.position.y, y1 = p1.position.y;
    if (!(right > left)) {
      emit(l0, r0, r1);
      emit(l0, r1, l1);
      return;
    }
    int a = flatPoint(left, y0), b = flatPoint(right, y0), c = flatPoint(right, y1), d = flatPoint(left, y1);
    emit(a, b, c);
    emit(a, c, d);
    if (p0.position.x < p1.position.x) emit(l0, a, d);
    if (p0.position.x > p1.position.x) emit(l0, d, l1);
    if (q0.position.x > q1.position.x) emit(b, r0, r1);
    if (q0.position.x < q1.position.x) emit(r0, r1, c);
  };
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
  for (int j = 0; j < rows; ++j) {
    // What the back leaves of the flat part, from the page's left edge.
    float y0 = page.height * float(j) / float(rows), y1 = page.height * float(j + 1) / float(rows);
    int shown0 = at(j, kFlatShown), shown1 = at(j + 1, kFlatShown);
    if (std::max(mesh.vertices[shown0].page.x, mesh.vertices[shown1].page.x) > 0)
      uprightPieces(flatPoint(0, y0), shown0, shown1, flatPoint(0, y1), toPage);
    // The flat part under the back is left out only where the back covers it all.
    if (!(backLies[j] && backLies[j + 1])) quad(j, kFlatShown, kNearHalf, 1);
  }
  for (int i = 0; i < k; ++i) {
    int left = i < half ? kNearHalf + i : farHalf + i - half;
    float shade = cylinderShade(kPi * (float(i) + 0.5f) / float(k));
    for (int j = 0; j < rows; ++j) quad(j, left, left + 1, shade);
  }
  // The back: drawn as quads (its picture is mirrored, which no copy does),
  // shaded in upright pieces. Its left side is the page's flipped edge.
  auto toShadow = [&](int a, int b, int c) { mesh.shadows.push_back({{a, b, c}, CurlMesh::kBackShade}); };
  for (int j = 0; j < rows; ++j) {
    int fold0 = at(j, rightEdge - 1), edge0 = at(j, rightEdge), fold1 = at(j + 1, rightEdge - 1),
        edge1 = at(j + 1, rightEdge);
    if (!(backLies[j] || backLies[j + 1]) || (collapsed(fold0, edge0) && collapsed(fold1, edge1))) continue;
    mesh.page.insert(mesh.page.end(), {fold0, edge0, edge1, fold0, edge1, fold1});
    uprightPieces(edge0, fold0, fold1, edge1, toShadow);
  }
  return mesh;
}

}  // namespace engine
