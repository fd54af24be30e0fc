// FirstEntry/<screen>/<cold|prepared>: the main thread's time to enter a
// screen for the first time: building its scene (where its pictures are
// loaded), asking for the change and the frame that starts it, without that
// frame's drawing. Cold: from an empty scene with nothing loaded. Prepared:
// from the screen it is reached from in play, after two seconds there, so
// that whatever is made ready ahead of time is ready.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "engine/app/director.h"
#include "engine/assets/sprite_frame_cache.h"
#include "engine/assets/texture_cache.h"

namespace {

void BM_FirstEntry(benchmark::State& state, std::string screen, bool prepared) {
  bench::BenchGame game;
  const bench::BenchScreen& target = bench::benchScreen(screen);
  for (auto _ : state) {
    state.PauseTiming();
    game.goNowhere();
    game.director().getSpriteFrameCache().removeSpriteFrames();
    game.director().getTextureCache().removeAll();
    if (prepared) game.go(target.before, 2);
    game.device().setDrawing(false);
    state.ResumeTiming();
    game.director().replaceScene(target.make());
    game.session().frame();
    state.PauseTiming();
    game.device().setDrawing(true);
    state.ResumeTiming();
  }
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
