// CelebrationFrame[_<frame>]: the frames of activity 1's celebration on the
// software renderer, at 1280x720 and at 2048x1536: a hundred stars that grow
// to four times their size, wait and fade (two seconds), then again. Each a
// whole frame of the game. Reports the median and the slowest frame.
#include <benchmark/benchmark.h>

#include "activities/activity_scene.h"
#include "bench/bench_game.h"
#include "bench/game_frame_times.h"
#include "engine/scene/node.h"

namespace {

ActivityScene* runningActivity(bench::BenchGame& game) {
  engine::Node* scene = game.session().screen();
  return scene && !scene->getChildren().empty() ? dynamic_cast<ActivityScene*>(scene->getChildren()[0]) : nullptr;
}

void BM_CelebrationFrame(benchmark::State& state, int frameWidth, int frameHeight) {
  bench::BenchGame game(frameWidth, frameHeight);
  game.go("activity1");
  ActivityScene* activity = runningActivity(game);
  if (!activity) {
    state.SkipWithError("activity 1 did not start");
    return;
  }
  int bursts = 0;
  bench::timeGameFrames(state, game, [&] {
    if (activity->celebration()) return;
    ++bursts;
    activity->fn_stars();
  });
  state.counters["bursts"] = bursts;
}

#define CELEBRATION_BENCH(name, ...) \
  BENCHMARK_CAPTURE(BM_CelebrationFrame, name, __VA_ARGS__)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3)
CELEBRATION_BENCH(1280x720, 1280, 720);
CELEBRATION_BENCH(2048x1536, 2048, 1536);

}  // namespace
