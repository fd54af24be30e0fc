// ScreenFrame/<screen>: one full frame of a real screen at rest at 1280x720
// on the software renderer, drawn through the engine (the director's whole
// draw: node tree, draw context, device) and as raw SDL calls of the same
// triangles (see raw_replay.h), turn about in one loop. Also the C++ heap
// allocations one engine frame makes, and how far the two pictures differ.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_game.h"
#include "bench/raw_replay.h"
#include "bench/turn_about.h"
#include "engine/app/director.h"

namespace {

void BM_ScreenFrame(benchmark::State& state, std::string screen) {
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

  uint64_t allocations = 0;
  bench::timeTurnAbout(
      state,
      [&] {
        uint64_t before = bench::allocationsSoFar();
        game.director().drawScene();
        allocations = bench::allocationsSoFar() - before;
      },
      [&] { raw.draw(); });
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
