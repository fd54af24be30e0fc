// ScreenFrame/<screen>: one full frame of a real screen at rest at 1280x720
// on the software renderer, drawn through the engine (the director's whole
// draw: node tree, draw context, device) and as raw SDL calls of the same
// triangles (see raw_replay.h), turn about in one loop. Also the C++ heap
// allocations one engine frame makes, and how far the two pictures differ.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "bench/raw_replay.h"
#include "engine/app/director.h"

namespace {

void BM_ScreenFrame(benchmark::State& state, std::string screen) {
  using Clock = std::chrono::steady_clock;
  bench::BenchGame game;
  game.go(screen);
  game.director().drawScene();  // anything made on first use is made now
  bench::RecordingDevice& device = game.device();
  device.calls.clear();
  device.recording = true;
  game.director().drawScene();
  device.recording = false;
  bench::RawReplay raw(device.calls, device.sources, bench::kFrameWidth, bench::kFrameHeight);
  raw.draw();
  SDL_Surface* engineFrame = device.copyFramePixels();
  long differing = bench::differingPixels(engineFrame, raw.pixels());
  SDL_FreeSurface(engineFrame);

  double engineSeconds = 0, rawSeconds = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    uint64_t before = bench::allocationsSoFar();
    game.director().drawScene();
    allocations = bench::allocationsSoFar() - before;
    auto t1 = Clock::now();
    raw.draw();
    auto t2 = Clock::now();
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = double(std::max<int64_t>(1, state.iterations()));
  state.counters["engine_ms"] = engineSeconds / n * 1e3;
  state.counters["raw_ms"] = rawSeconds / n * 1e3;
  state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
  state.counters["allocs"] = double(allocations);
  state.counters["raw_submissions"] = raw.submissions();
  state.counters["differing_pixels"] = double(differing);
}

const bool registered = [] {
  for (const bench::BenchScreen& s : bench::benchScreens())
    benchmark::RegisterBenchmark(("ScreenFrame/" + s.name).c_str(), BM_ScreenFrame, s.name)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
  return true;
}();

}  // namespace
