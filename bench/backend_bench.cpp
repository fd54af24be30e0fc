// One busy frame at 1080x640 on the offscreen (software) renderer: 500 sprite
// quads (400 frames of one sheet, then 100 from 5 single pictures in runs of
// 20) and 200 additive particle quads. The same 700 quads are drawn
//   - through the SDL render device (drawTriangles per quad, batched), and
//   - straight into SDL_RenderGeometry: one call per quad (naive) and one call
//     per run of one texture (best raw), each with both quad diagonals, since
//     SDL's software renderer copies upright rectangles only across the
//     top-left/bottom-right diagonal.
// The scene is described once (BenchScene) so that further variants, such as
// the engine's node tree drawing into a device, can draw the very same quads.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/backend/sdl/sdl_render_device.h"

namespace {

using engine::BlendMode;
using engine::Vertex;

// ---------------------------------------------------------------------------
// The scene: pictures made in memory, and 700 quads that use them.

constexpr int kFrameW = 1080, kFrameH = 640;
constexpr int kSheet = 0, kFirstSingle = 1, kSingles = 5, kParticle = 6, kPictures = 7;
constexpr int kSheetSize = 512, kSheetCells = 4;  // 4x4 frames of 128 px

struct BenchQuad {
  int picture;
  float x, y, w, h;      // centre and size in frame pixels
  float rotation;        // radians
  float u0, v0, u1, v1;  // part of the picture
  uint8_t r, g, b, a;
  BlendMode blend;
};

struct BenchScene {
  std::vector<SDL_Surface*> pictures;  // indexed by the picture numbers above
  std::vector<BenchQuad> quads;        // in drawing order

  BenchScene() {
    pictures.push_back(makePicture(kSheetSize, kSheetSize, 0));
    for (int i = 0; i < kSingles; ++i) pictures.push_back(makePicture(64, 64, i + 1));
    pictures.push_back(makeParticle(32));
    uint32_t seed = 12345;  // a fixed scene: every run draws the same
    auto rnd = [&seed](float lo, float hi) {
      seed = seed * 1664525u + 1013904223u;
      return lo + (hi - lo) * float(seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < 400; ++i) {  // sheet frames; one in ten turned
      int cell = i % (kSheetCells * kSheetCells);
      float c = 1.0f / kSheetCells, u = float(cell % kSheetCells) * c, v = float(cell / kSheetCells) * c;
      float size = rnd(48, 128);
      quads.push_back({kSheet, rnd(0, kFrameW), rnd(0, kFrameH), size, size, i % 10 == 0 ? rnd(0.1f, 3.0f) : 0.0f, u, v,
                       u + c, v + c, 255, 255, 255, 255, BlendMode::Alpha});
    }
    for (int i = 0; i < 100; ++i) {  // single pictures in runs of 20
      float size = rnd(64, 160);
      quads.push_back({kFirstSingle + i / 20, rnd(0, kFrameW), rnd(0, kFrameH), size, size, 0, 0, 0, 1, 1, 255, 255,
                       255, 255, BlendMode::Alpha});
    }
    for (int i = 0; i < 200; ++i) {  // additive particles, tinted and fading
      float size = rnd(16, 48);
      quads.push_back({kParticle, rnd(0, kFrameW), rnd(0, kFrameH), size, size, 0, 0, 0, 1, 1, 255,
                       uint8_t(rnd(100, 255)), uint8_t(rnd(0, 120)), uint8_t(rnd(60, 255)), BlendMode::Additive});
    }
  }
  ~BenchScene() {
    for (auto* p : pictures) SDL_FreeSurface(p);
  }

  // The quad's corners: top left, top right, bottom left, bottom right.
  static void corners(const BenchQuad& q, Vertex out[4]) {
    float cs = std::cos(q.rotation), sn = std::sin(q.rotation);
    const float dx[4] = {-0.5f, 0.5f, -0.5f, 0.5f}, dy[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 4; ++i) {
      float px = dx[i] * q.w, py = dy[i] * q.h;
      out[i] = {q.x + px * cs - py * sn,
                q.y + px * sn + py * cs,
                dx[i] < 0 ? q.u0 : q.u1,
                dy[i] < 0 ? q.v0 : q.v1,
                q.r,
                q.g,
                q.b,
                q.a};
    }
  }

 private:
  static SDL_Surface* makePicture(int w, int h, int hue) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool edge = (x % 128) < 4 || (y % 128) < 4;  // transparent margins, like sprite art
        uint8_t a = edge ? 0 : 255;
        px[y * (s->pitch / 4) + x] =
            SDL_MapRGBA(s->format, uint8_t(x * 255 / w), uint8_t(y * 255 / h), uint8_t(hue * 40), a);
      }
    return s;
  }
  static SDL_Surface* makeParticle(int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        float d = std::hypot(x - size / 2.0f, y - size / 2.0f) / (size / 2.0f);
        px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, uint8_t(255 * std::max(0.0f, 1 - d)));
      }
    return s;
  }
};

const BenchScene& scene() {
  static BenchScene s;
  return s;
}

constexpr int kNaturalOrder[6] = {0, 1, 2, 2, 1, 3};  // diagonal top right to bottom left
constexpr int kCopyOrder[6] = {0, 1, 3, 0, 3, 2};     // diagonal top left to bottom right

// ---------------------------------------------------------------------------
// (a) Through the SDL render device.

void BM_Device(benchmark::State& state) {
  auto device = engine::sdl::makeOffscreenRenderDevice();
  std::vector<engine::TextureId> ids;
  for (auto* p : scene().pictures) ids.push_back(device->createTexture(p).id);
  uint64_t submissions = 0;
  for (auto _ : state) {
    uint64_t before = device->submissionCount();
    device->beginFrame(kFrameW, kFrameH);
    Vertex v[4];
    for (const auto& q : scene().quads) {
      BenchScene::corners(q, v);
      device->drawTriangles(ids[q.picture], q.blend, v, 4, kNaturalOrder, 6);
    }
    device->endFrame();  // submits the last batch and finishes the drawing
    submissions = device->submissionCount() - before;
  }
  state.counters["submissions"] = double(submissions);
  state.counters["quads"] = double(scene().quads.size());
}

// ---------------------------------------------------------------------------
// (b) Straight into SDL_RenderGeometry on a software renderer of the frame size.

struct RawRenderer {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
  std::vector<SDL_Texture*> textures;
  RawRenderer() {
    for (auto* p : scene().pictures) textures.push_back(SDL_CreateTextureFromSurface(renderer, p));
  }
  ~RawRenderer() {
    for (auto* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
  }
  void begin() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  void submit(const BenchQuad& q, const std::vector<SDL_Vertex>& v, const std::vector<int>& i) {
    SDL_Texture* t = textures[q.picture];
    SDL_SetTextureBlendMode(t, q.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, t, v.data(), int(v.size()), i.data(), int(i.size()));
  }
};

void appendQuad(const BenchQuad& q, const int order[6], std::vector<SDL_Vertex>& v, std::vector<int>& i) {
  Vertex c[4];
  BenchScene::corners(q, c);
  int base = int(v.size());
  for (const auto& p : c) v.push_back({{p.x, p.y}, {p.r, p.g, p.b, p.a}, {p.u, p.v}});
  for (int k = 0; k < 6; ++k) i.push_back(base + order[k]);
}

// range(0): 1 = one call per run of one texture and blend, 0 = one call per quad.
// range(1): 1 = the copy-friendly diagonal, 0 = the natural one.
void BM_RawGeometry(benchmark::State& state) {
  const bool perRun = state.range(0) == 1;
  const int* order = state.range(1) == 1 ? kCopyOrder : kNaturalOrder;
  RawRenderer raw;
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  int calls = 0;
  for (auto _ : state) {
    calls = 0;
    raw.begin();
    const auto& quads = scene().quads;
    for (size_t k = 0; k < quads.size(); ++k) {
      appendQuad(quads[k], order, v, idx);
      bool runEnds = !perRun || k + 1 == quads.size() || quads[k + 1].picture != quads[k].picture ||
                     quads[k + 1].blend != quads[k].blend;
      if (runEnds) {
        raw.submit(quads[k], v, idx);
        ++calls;
        v.clear();
        idx.clear();
      }
    }
    SDL_RenderFlush(raw.renderer);
  }
  state.counters["submissions"] = calls;
  state.counters["quads"] = double(scene().quads.size());
}

BENCHMARK(BM_Device)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGeometry)
    ->ArgNames({"per_run", "copy_diagonal"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
