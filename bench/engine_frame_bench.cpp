// One busy frame at 1080x640 drawn through the ENGINE, against raw SDL calls
// of the very same quads:
//   - engine: a scene of 500 sprites (400 frames of one 4x4 sheet, one in ten
//     turned, then 100 single pictures in runs of 20) and a flower emitter of
//     200 blended particles, drawn by the director (node tree → draw context
//     → the offscreen SDL render device);
//   - raw: the quads the engine drew, recorded once, drawn each frame with one
//     SDL_RenderGeometry per run of one texture and blend mode on a software
//     renderer, upright quads on the copy-friendly diagonal (the best raw way).
// Only drawing is timed: the scene is built and the emitter filled beforehand.
// BM_EngineOverRaw alternates the two in one loop and reports their ratio.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_backend.h"
#include "bench/raw_replay.h"
#include "bench/turn_about.h"
#include "engine/app/director.h"
#include "engine/app/engine_session.h"
#include "engine/app/view.h"
#include "engine/assets/sprite_frame_cache.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"

namespace {

using engine::BlendMode;
using engine::TextureId;
using engine::Vertex;

constexpr int kFrameW = 1080, kFrameH = 640;
constexpr int kSheetSize = 512, kSheetCells = 4, kCell = kSheetSize / kSheetCells;
constexpr int kSingles = 5;

// ---------------------------------------------------------------------------
// Pictures, written as PNGs into a folder that serves as the asset root.

SDL_Surface* makePicture(int w, int h, int hue) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool edge = (x % kCell) < 4 || (y % kCell) < 4;  // transparent margins, like sprite art
      px[y * (s->pitch / 4) + x] =
          SDL_MapRGBA(s->format, uint8_t(x * 255 / w), uint8_t(y * 255 / h), uint8_t(hue * 40), edge ? 0 : 255);
    }
  return s;
}

SDL_Surface* makeParticle(int size) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x - size / 2.0f, y - size / 2.0f) / (size / 2.0f);
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, uint8_t(255 * std::max(0.0f, 1 - d)));
    }
  return s;
}

struct PictureFolder {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("tovelark_engine_bench_" + std::to_string(getpid()));
  std::vector<std::string> names;  // relative paths: the sheet, the singles, the particle
  PictureFolder() {
    std::filesystem::create_directories(root);
    auto save = [&](SDL_Surface* s, const std::string& name) {
      IMG_SavePNG(s, (root / name).c_str());
      SDL_FreeSurface(s);
      names.push_back(name);
    };
    save(makePicture(kSheetSize, kSheetSize, 0), "sheet.png");
    for (int i = 0; i < kSingles; ++i) save(makePicture(64, 64, i + 1), "single_" + std::to_string(i) + ".png");
    save(makeParticle(32), "particle.png");
  }
  ~PictureFolder() { std::filesystem::remove_all(root); }
};

// The quads of a recorded frame, as the engine gave them.

struct RecordedQuad {
  TextureId texture;
  BlendMode blend;
  Vertex corners[4];  // top left, top right, bottom right, bottom left
};

// ---------------------------------------------------------------------------
// The engine's scene, built once per benchmark run.

struct EngineFrame {
  PictureFolder pictures;
  bench::BenchBackend* backend = nullptr;
  std::unique_ptr<engine::EngineSession> session;
  std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
  int particles = 0;

  EngineFrame() {
    auto owned = std::make_unique<bench::BenchBackend>(kFrameW, kFrameH);
    backend = owned.get();
    session =
        std::make_unique<engine::EngineSession>(std::move(owned), engine::EngineSettings{pictures.root.string(), ""});
    engine::Director& director = session->director();
    auto view = std::make_unique<engine::View>("bench", engine::Size(kFrameW, kFrameH));
    view->setDesignResolutionSize(kFrameW, kFrameH, engine::ResolutionPolicy::ExactFit);
    director.setView(std::move(view));

    engine::Texture* sheet = director.getTextureCache().addImage("sheet.png");
    for (int cell = 0; cell < kSheetCells * kSheetCells; ++cell) {
      engine::Rect rect(float(cell % kSheetCells * kCell), float(cell / kSheetCells * kCell), kCell, kCell);
      auto* frame = new engine::SpriteFrame(sheet, rect, "cell_" + std::to_string(cell));
      frames.emplace_back(frame);
      frame->release();  // the RefPtr holds it
    }

    engine::Scene* scene = engine::Scene::create();
    uint32_t seed = 12345;  // a fixed scene: every run draws the same
    auto rnd = [&seed](float lo, float hi) {
      seed = seed * 1664525u + 1013904223u;
      return lo + (hi - lo) * float(seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < 400; ++i) {  // sheet frames; one in ten turned
      auto* s = engine::Sprite::createWithSpriteFrame(frames[i % frames.size()].get());
      float size = rnd(48, 128);
      s->setPosition(rnd(0, kFrameW), rnd(0, kFrameH));
      s->setScale(size / kCell);
      if (i % 10 == 0) s->setRotation(rnd(5, 170));
      scene->addChild(s);
    }
    for (int i = 0; i < 100; ++i) {  // single pictures in runs of 20
      auto* s = engine::Sprite::create(pictures.names[1 + i / 20]);
      s->setPosition(rnd(0, kFrameW), rnd(0, kFrameH));
      s->setScale(rnd(64, 160) / 64);
      scene->addChild(s);
    }
    auto* emitter = engine::ParticleSystem::createFlower(200);
    emitter->setTexture("particle.png");
    emitter->setPosition(kFrameW / 2.f, kFrameH / 2.f);
    scene->addChild(emitter, 1);
    director.runWithScene(scene);

    // Fill the emitter without drawing, then keep it still: only drawing is timed.
    session->advance(6.0);
    particles = emitter->particleCount();
    emitter->unscheduleAllCallbacks();
  }

  void draw() { session->director().drawScene(); }

  std::vector<RecordedQuad> record() {
    bench::RecordingDevice& device = backend->device();
    device.calls.clear();
    device.recording = true;
    draw();
    device.recording = false;
    std::vector<RecordedQuad> quads;
    for (const bench::DrawCall& c : device.calls)
      if (c.kind == bench::DrawCall::Triangles && c.vertices.size() == 4)
        quads.push_back({c.texture, c.blend, {c.vertices[0], c.vertices[1], c.vertices[2], c.vertices[3]}});
    return quads;
  }
};

// ---------------------------------------------------------------------------
// The same quads straight into SDL_RenderGeometry.

struct RawQuad {
  int picture;
  float x, y, w, h, rotation;  // centre and size in frame pixels; radians
  float u0, v0, u1, v1;
  uint8_t r, g, b, a;
  BlendMode blend;
};

class RawFrame {
 public:
  RawFrame(const PictureFolder& pictures, engine::TextureCache& cache, const std::vector<RecordedQuad>& recorded) {
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(frame_);
    std::vector<TextureId> engineIds;
    for (const std::string& name : pictures.names) {
      SDL_Surface* s = IMG_Load((pictures.root / name).c_str());
      textures_.push_back(SDL_CreateTextureFromSurface(renderer_, s));
      SDL_SetTextureScaleMode(textures_.back(), SDL_ScaleModeLinear);
      SDL_FreeSurface(s);
      engineIds.push_back(cache.addImage(name)->id());
    }
    // Back from corners to what raw game code would keep: centre, size, angle.
    for (const RecordedQuad& q : recorded) {
      int picture = int(std::find(engineIds.begin(), engineIds.end(), q.texture) - engineIds.begin());
      const Vertex* c = q.corners;  // top left, top right, bottom right, bottom left
      RawQuad raw{picture,
                  (c[0].x + c[2].x) / 2,
                  (c[0].y + c[2].y) / 2,
                  std::hypot(c[1].x - c[0].x, c[1].y - c[0].y),
                  std::hypot(c[3].x - c[0].x, c[3].y - c[0].y),
                  std::atan2(c[1].y - c[0].y, c[1].x - c[0].x),
                  c[0].u,
                  c[0].v,
                  c[2].u,
                  c[2].v,
                  c[0].r,
                  c[0].g,
                  c[0].b,
                  c[0].a,
                  q.blend};
      if (std::abs(raw.rotation) < 1e-4f) raw.rotation = 0;
      quads_.push_back(raw);
    }
  }
  ~RawFrame() {
    for (auto* t : textures_) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(frame_);
  }

  void draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (size_t k = 0; k < quads_.size(); ++k) {
      append(quads_[k]);
      bool runEnds = k + 1 == quads_.size() || quads_[k + 1].picture != quads_[k].picture ||
                     quads_[k + 1].blend != quads_[k].blend;
      if (!runEnds) continue;
      SDL_Texture* t = textures_[quads_[k].picture];
      SDL_SetTextureBlendMode(t, quads_[k].blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer_, t, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
      ++calls;
      vertices_.clear();
      indices_.clear();
    }
    SDL_RenderFlush(renderer_);
  }
  size_t quads() const { return quads_.size(); }
  const SDL_Surface* pixels() const { return frame_; }
  int calls = 0;

 private:
  void append(const RawQuad& q) {
    static constexpr int kUpright[6] = {0, 1, 3, 0, 3, 2};  // top-left/bottom-right diagonal: a copy
    static constexpr int kTurned[6] = {0, 1, 2, 2, 1, 3};
    float cs = std::cos(q.rotation), sn = std::sin(q.rotation);
    const float dx[4] = {-0.5f, 0.5f, -0.5f, 0.5f}, dy[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
    int base = int(vertices_.size());
    for (int i = 0; i < 4; ++i) {
      float px = dx[i] * q.w, py = dy[i] * q.h;
      vertices_.push_back({{q.x + px * cs - py * sn, q.y + px * sn + py * cs},
                           {q.r, q.g, q.b, q.a},
                           {dx[i] < 0 ? q.u0 : q.u1, dy[i] < 0 ? q.v0 : q.v1}});
    }
    const int* order = q.rotation == 0 ? kUpright : kTurned;
    for (int i = 0; i < 6; ++i) indices_.push_back(base + order[i]);
  }

  SDL_Surface* frame_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> textures_;
  std::vector<RawQuad> quads_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// Pixels whose colour differs by more than a rounding step: both sides must draw the same.
long differingPixels(engine::sdl::SdlRenderDevice& device, const SDL_Surface* raw) {
  SDL_Surface* engineFrame = device.copyFramePixels();
  long differing = bench::differingPixels(engineFrame, raw);
  SDL_FreeSurface(engineFrame);
  return differing;
}

void BM_EngineFrame(benchmark::State& state) {
  EngineFrame engineFrame;
  uint64_t before = 0, submissions = 0;
  for (auto _ : state) {
    before = engineFrame.backend->device().submissionCount();
    engineFrame.draw();
    submissions = engineFrame.backend->device().submissionCount() - before;
  }
  state.counters["submissions"] = double(submissions);
  state.counters["particles"] = engineFrame.particles;
}

void BM_RawFrame(benchmark::State& state) {
  EngineFrame engineFrame;  // only for the quads it draws
  RawFrame raw(engineFrame.pictures, engineFrame.session->director().getTextureCache(), engineFrame.record());
  for (auto _ : state) {
    raw.calls = 0;
    raw.draw();
  }
  state.counters["submissions"] = raw.calls;
  state.counters["quads"] = double(raw.quads());
}

// Both in one loop, turn about, so that drifts of the machine hit both alike.
void BM_EngineOverRaw(benchmark::State& state) {
  EngineFrame engineFrame;
  RawFrame raw(engineFrame.pictures, engineFrame.session->director().getTextureCache(), engineFrame.record());
  raw.draw();
  engineFrame.draw();
  long differing = differingPixels(engineFrame.backend->device(), raw.pixels());
  if (differing < 0 || differing > kFrameW * kFrameH / 1000)  // a few seam pixels may round apart
    state.SkipWithError(("the engine and raw frames differ in " + std::to_string(differing) + " pixels").c_str());
  bench::timeTurnAbout(
      state, [&] { engineFrame.draw(); }, [&] { raw.draw(); });
  state.counters["differing_pixels"] = double(differing);
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineOverRaw)->Unit(benchmark::kMillisecond);

}  // namespace
