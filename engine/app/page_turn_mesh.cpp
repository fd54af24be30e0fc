#include "engine/app/page_turn_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/app/director.h"
#include "engine/scene/draw_context.h"
#include "engine/scene/layer.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTilt = 0.35f;  // the lower corner leads, as when a page is turned by hand
}  // namespace

CurlMesh buildPageCurl(Size page, int columns, int rows, float progress) {
  CurlMesh mesh;
  mesh.columns = columns;
  mesh.rows = rows;
  float radius = page.width * 0.08f;
  float travel = page.width + kTilt * page.height + 2 * radius * kPi;
  float fold = page.width + kTilt * page.height - progress * travel;
  // The fold line is straight: its leftmost point is at the top or the bottom edge.
  float foldTop = fold - kTilt * page.height * progress, foldBottom = fold - kTilt * page.height * (1 - progress);
  mesh.flatUntil = std::max(
      0.f, std::floor(std::min(foldTop, foldBottom) / (page.width / float(columns))) * (page.width / float(columns)));
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) {
      Vec2 p(page.width * float(i) / float(columns), page.height * float(j) / float(rows));
      float foldX = fold - kTilt * (page.height - p.y) * (1 - progress) - kTilt * p.y * progress;
      float d = p.x - foldX;
      CurlPoint c{p, p, 0, 1};
      if (d > 0) {
        if (d < kPi * radius) {
          float a = d / radius;
          c.position.x = foldX + radius * std::sin(a);
          c.height = radius * (1 - std::cos(a));
          c.shade = 0.65f + 0.35f * std::cos(a * 0.5f);
        } else {
          c.position.x = foldX - (d - kPi * radius);
          c.height = 2 * radius;
          c.shade = 0.8f;  // the back of the page
        }
      }
      mesh.points.push_back(c);
    }
  std::vector<std::pair<float, int>> cells;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      int k = j * (columns + 1) + i;
      float h = mesh.points[k].height + mesh.points[k + 1].height + mesh.points[k + columns + 1].height +
                mesh.points[k + columns + 2].height;
      cells.emplace_back(h, j * columns + i);
    }
  std::stable_sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [h, cell] : cells) mesh.cellsBackToFront.push_back(cell);
  return mesh;
}

TextureId drawPageTurn(DrawContext& context, Scene* outScene, Scene* inScene, float progress, bool backwards,
                       TextureId pageAlreadyIn) {
  Scene* under = backwards ? outScene : inScene;
  Scene* page = backwards ? inScene : outScene;
  float curl = backwards ? 1 - progress : progress;
  auto& director = Director::getInstance();
  TextureId target = page ? director.transitionTarget() : 0;
  // The page is what the frame shows: with no border the design area may
  // reach past the frame, and the picture of the page holds only the frame.
  Size win = director.getVisibleSize();
  CurlMesh mesh = buildPageCurl(win, 24, 8, curl);
  if (under) {
    // Where the page lies flat it hides what is under it: draw only the rest.
    bool hidden = target != 0 && mesh.flatUntil > 0;
    if (hidden) context.pushClip(Affine(), Rect(mesh.flatUntil, 0, win.width - mesh.flatUntil, win.height));
    under->visit(context, Affine(), 255);
    if (hidden) context.popClip();
  }
  if (!target) return 0;
  RenderDevice& device = context.device();
  Size frame = director.getFrameSize();
  // The target starts each use cleared; the page's screen covers all of it.
  if (backwards || pageAlreadyIn != target) {
    device.setRenderTarget(target);
    page->visit(context, Affine(), 255);
    device.setRenderTarget(0);
  }

  std::vector<Vertex> vertices;
  vertices.reserve(mesh.points.size());
  for (const CurlPoint& c : mesh.points) {
    // On whole pixels: the flat part goes as a copy, whose edges fall on
    // whole pixels, so the cells beside it must meet it there, or a pixel
    // column between the two shows what lies under the page.
    Vec2 exact = context.toFramePixels(c.position);
    Vec2 at(std::round(exact.x), std::round(exact.y));
    Vec2 src = context.toFramePixels(c.page);
    auto shade = static_cast<uint8_t>(255 * c.shade);
    // Clamped: the visible size times the scale may miss the frame by a rounding.
    float u = std::clamp(src.x / frame.width, 0.f, 1.f), v = std::clamp(src.y / frame.height, 0.f, 1.f);
    vertices.push_back({at.x, at.y, u, v, shade, shade, shade, 255});
  }
  // The flat part left of `flatUntil` goes as one rectangle, so that no seams
  // open between its cells; the cells right of it follow, back to front.
  std::vector<int> indices;
  const int flatColumns = int(std::lround(mesh.flatUntil / (win.width / float(mesh.columns))));
  if (flatColumns > 0) {
    int top = mesh.rows * (mesh.columns + 1);
    int q[6] = {0, flatColumns, top + flatColumns, 0, top + flatColumns, top};
    indices.insert(indices.end(), q, q + 6);
  }
  for (int cell : mesh.cellsBackToFront) {
    int i = cell % mesh.columns, j = cell / mesh.columns;
    if (i < flatColumns) continue;
    int k = j * (mesh.columns + 1) + i;
    int q[6] = {k, k + 1, k + mesh.columns + 2, k, k + mesh.columns + 2, k + mesh.columns + 1};
    indices.insert(indices.end(), q, q + 6);
  }
  device.drawTriangles(target, BlendMode::Alpha, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
  return backwards ? 0 : target;
}

}  // namespace engine
