// PageTurnFrame/<direction>[_<frame>]: the frames of a real page turn between
// two activities on the software renderer, at 1280x720 and at 2048x1536 (the
// largest frame of the display table), each a whole frame of the game
// (actions, timers, drawing). Forwards activity 1 turns away over
// activity 2; backwards activity 2 turns back in over activity 1; then the
// other way round, turn about. The frame
// that asks for the turn (which builds the next screen) is not counted: that
// is FirstEntry's. Reports the median and the slowest frame.
#include <benchmark/benchmark.h>

#include "app/screens.h"
#include "bench/bench_game.h"
#include "bench/game_frame_times.h"
#include "engine/app/director.h"
#include "engine/app/transition.h"

namespace {

void BM_PageTurnFrame(benchmark::State& state, bool backwards, int frameWidth, int frameHeight) {
  bench::BenchGame game(frameWidth, frameHeight);
  game.go("activity1");
  int turns = 0;
  bench::timeGameFrames(state, game, [&] {
    if (game.director().isTransitioning()) return;
    // A new turn: from whichever activity runs, to a fresh scene of the other.
    ++turns;
    int to = turns % 2 == 1 ? 2 : 1;
    game.director().replaceScene(engine::TransitionPageTurn::create(1, newActivityScene(to), backwards));
    game.frames(1);  // the turn starts
  });
  state.counters["turns"] = turns;
}

#define PAGE_TURN_BENCH(name, ...) \
  BENCHMARK_CAPTURE(BM_PageTurnFrame, name, __VA_ARGS__)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2)
PAGE_TURN_BENCH(forward, false, 1280, 720);
PAGE_TURN_BENCH(backward, true, 1280, 720);
PAGE_TURN_BENCH(forward_2048x1536, false, 2048, 1536);
PAGE_TURN_BENCH(backward_2048x1536, true, 2048, 1536);

}  // namespace
