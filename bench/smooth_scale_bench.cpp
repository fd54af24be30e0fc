// SmoothScale/ours|sdl: a background (1136x768) scaled smoothly to cover a
// 2048x1536 frame, as the software renderer draws it on a screen's first
// frames: by our scaler (in bands on threads) and by SDL's.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/backend/sdl/smooth_scale.h"

namespace {

void BM_SmoothScale(benchmark::State& state, bool ours) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1136, 768, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, 2154, 1843, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<Uint32*>(picture->pixels);
  for (int i = 0; i < picture->w * picture->h; ++i) pixels[i] = Uint32(i) * 2654435761u;
  SDL_Rect whole{0, 0, picture->w, picture->h};
  for (auto _ : state) {
    if (ours)
      engine::sdl::scaleSmoothly(picture, whole, scaled);
    else
      SDL_SoftStretchLinear(picture, &whole, scaled, nullptr);
    benchmark::DoNotOptimize(scaled->pixels);
  }
  SDL_FreeSurface(picture);
  SDL_FreeSurface(scaled);
}

BENCHMARK_CAPTURE(BM_SmoothScale, ours, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SmoothScale, sdl, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
