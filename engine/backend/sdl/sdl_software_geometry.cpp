#include "engine/backend/sdl/sdl_software_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine::sdl {
namespace {

// SDL's filler multiplies twice the area at half-pixel precision (8x the
// area) by a texel coordinate in an int; stay well below that.
constexpr double kSafeProduct = double(1u << 30);
constexpr int kMaxSplitDepth = 8;

bool samePlace(const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y; }
bool sameColour(const Vertex& a, const Vertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameVertex(const Vertex& a, const Vertex& b) {
  return samePlace(a, b) && sameColour(a, b) && a.u == b.u && a.v == b.v;
}

// Corners of an upright rectangle: top left, top right, bottom left, bottom right.
enum Corner { TL, TR, BL, BR };

// If triangles t and t+1 make one upright rectangle of one colour, its corners'
// vertex indices; false otherwise.
bool uprightRectangle(const std::vector<Vertex>& v, const int* t, std::array<int, 4>& corners) {
  float x0 = v[t[0]].x, x1 = x0, y0 = v[t[0]].y, y1 = y0;
  for (int i = 1; i < 6; ++i) {
    x0 = std::min(x0, v[t[i]].x);
    x1 = std::max(x1, v[t[i]].x);
    y0 = std::min(y0, v[t[i]].y);
    y1 = std::max(y1, v[t[i]].y);
  }
  if (!(x0 < x1 && y0 < y1)) return false;
  corners = {-1, -1, -1, -1};
  int omitted[2] = {0, 0};  // per triangle, a bit per corner it uses
  for (int i = 0; i < 6; ++i) {
    const Vertex& p = v[t[i]];
    int corner;
    if (p.x == x0 && p.y == y0)
      corner = TL;
    else if (p.x == x1 && p.y == y0)
      corner = TR;
    else if (p.x == x0 && p.y == y1)
      corner = BL;
    else if (p.x == x1 && p.y == y1)
      corner = BR;
    else
      return false;
    if (corners[corner] < 0)
      corners[corner] = t[i];
    else if (!sameVertex(v[corners[corner]], p))
      return false;
    omitted[i / 3] |= 1 << corner;
  }
  // Each triangle uses three corners, and they leave out opposite ones.
  auto leftOut = [](int used) { return 0xF & ~used; };
  int a = leftOut(omitted[0]), b = leftOut(omitted[1]);
  bool opposite = (a | b) == ((1 << TL) | (1 << BR)) || (a | b) == ((1 << TR) | (1 << BL));
  if (!opposite || a == b) return false;
  for (int c : corners)  // a triangle with two vertices on one corner leaves a corner unused
    if (c < 0 || !sameColour(v[c], v[corners[TL]])) return false;
  return true;
}

bool textureUpright(const std::vector<Vertex>& v, const std::array<int, 4>& c) {
  return v[c[TL]].u == v[c[BL]].u && v[c[TR]].u == v[c[BR]].u && v[c[TL]].v == v[c[TR]].v && v[c[BL]].v == v[c[BR]].v;
}

Vertex midpoint(const Vertex& a, const Vertex& b) {
  auto mix = [](uint8_t p, uint8_t q) { return uint8_t((int(p) + int(q) + 1) / 2); };
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.u + b.u) / 2, (a.v + b.v) / 2,
          mix(a.r, b.r),   mix(a.g, b.g),   mix(a.b, b.b),   mix(a.a, b.a)};
}

bool tooBig(const Vertex& a, const Vertex& b, const Vertex& c, int texW, int texH) {
  double area8 = 4.0 * std::fabs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y));
  double texel = 0;
  for (const Vertex* p : {&a, &b, &c})
    texel = std::max({texel, std::fabs(double(p->u)) * texW, std::fabs(double(p->v)) * texH});
  return area8 * (texel + 1) >= kSafeProduct;
}

// Emits triangle (a, b, c), split into four by its edge midpoints while too big.
void emitTriangle(std::vector<Vertex>& v, std::vector<int>& out, int a, int b, int c, int texW, int texH, int depth) {
  if (depth >= kMaxSplitDepth || !tooBig(v[a], v[b], v[c], texW, texH)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  int ab = int(v.size());
  v.push_back(midpoint(v[a], v[b]));
  v.push_back(midpoint(v[b], v[c]));
  v.push_back(midpoint(v[c], v[a]));
  int bc = ab + 1, ca = ab + 2;
  emitTriangle(v, out, a, ab, ca, texW, texH, depth + 1);
  emitTriangle(v, out, ab, b, bc, texW, texH, depth + 1);
  emitTriangle(v, out, ca, bc, c, texW, texH, depth + 1);
  emitTriangle(v, out, ab, bc, ca, texW, texH, depth + 1);
}

}  // namespace

void prepareSoftwareGeometry(std::vector<Vertex>& vertices, std::vector<int>& indices, std::vector<int>& spare,
                             int textureWidth, int textureHeight, BlendMode blend) {
  const bool textured = textureWidth > 0 && textureHeight > 0;
  const bool fillsBlendRight = blend == BlendMode::Alpha;
  std::vector<int>& out = spare;
  out.clear();
  out.reserve(indices.size());
  const size_t triangles = indices.size() / 3;
  for (size_t t = 0; t < triangles; ++t) {
    const int* tri = &indices[t * 3];
    std::array<int, 4> c;
    if (t + 1 < triangles && uprightRectangle(vertices, tri, c)) {
      if (textured ? textureUpright(vertices, c) : fillsBlendRight) {
        out.insert(out.end(), {c[TL], c[TR], c[BR], c[TL], c[BR], c[BL]});  // SDL's fast copy
      } else if (textured) {  // SDL's triangles, on the diagonal it does not copy
        emitTriangle(vertices, out, c[TL], c[TR], c[BL], textureWidth, textureHeight, 0);
        emitTriangle(vertices, out, c[BL], c[TR], c[BR], textureWidth, textureHeight, 0);
      } else {
        out.insert(out.end(), {c[TL], c[TR], c[BL], c[BL], c[TR], c[BR]});
      }
      ++t;
      continue;
    }
    if (textured)
      emitTriangle(vertices, out, tri[0], tri[1], tri[2], textureWidth, textureHeight, 0);
    else
      out.insert(out.end(), tri, tri + 3);
  }
  indices.swap(out);
}

}  // namespace engine::sdl
