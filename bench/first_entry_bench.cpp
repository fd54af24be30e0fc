// FirstEntry/<screen>/<cold|prepared>: the main thread's time to enter a
// screen for the first time: building its scene (where its pictures are
// loaded), asking for the change and the frame that starts it, without that
// frame's drawing. Cold: from an empty scene with nothing loaded. Prepared:
// from the screen it is reached from in play, after two seconds there (of
// game time and of the machine's: the worker that decodes ahead keeps real
// time, however fast the virtual clock runs), so that whatever is made
// ready ahead of time is ready. The counters say what the entry still made
// on the main thread: pictures decoded, texts rendered; and `next_ms`, the
// slowest of the half second of frames after it (without drawing), where
// what the change let go of is freed a little each frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/bench_game.h"
#include "engine/app/director.h"
#include "engine/assets/sprite_frame_cache.h"
#include "engine/assets/texture_cache.h"

namespace {

void BM_FirstEntry(benchmark::State& state, std::string screen, bool prepared) {
  bench::BenchGame game;
  const bench::BenchScreen& target = bench::benchScreen(screen);
  size_t decoded = 0, texts = 0;
  double slowestNext = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.goNowhere();
    game.director().getSpriteFrameCache().removeSpriteFrames();
    game.director().getTextureCache().removeAll();
    if (prepared) {
      const auto start = std::chrono::steady_clock::now();
      game.go(target.before, 2);
      while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) game.frames(1);
    }
    game.device().setDrawing(false);
    const size_t decodedBefore = game.device().decodedOnMainThread(), textsBefore = game.device().textsRendered;
    state.ResumeTiming();
    game.director().replaceScene(target.make());
    game.session().frame();
    state.PauseTiming();
    decoded += game.device().decodedOnMainThread() - decodedBefore;
    texts += game.device().textsRendered - textsBefore;
    double slowest = 0;
    for (int i = 0; i < 30; ++i) {
      const auto start = std::chrono::steady_clock::now();
      game.session().frame();
      slowest = std::max(slowest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    slowestNext += slowest;
    game.device().setDrawing(true);
    state.ResumeTiming();
  }
  state.counters["decoded"] = double(decoded) / double(state.iterations());
  state.counters["texts"] = double(texts) / double(state.iterations());
  state.counters["next_ms"] = slowestNext / double(state.iterations());
}

const bool registered = [] {
  for (const bench::BenchScreen& s : bench::benchScreens()) {
    if (s.name == "gate" || s.name == "startrail") continue;  // not screens of their own
    for (bool prepared : {false, true})
      benchmark::RegisterBenchmark(("FirstEntry/" + s.name + (prepared ? "/prepared" : "/cold")).c_str(), BM_FirstEntry,
                                   s.name, prepared)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(8);
  }
  return true;
}();

}  // namespace
