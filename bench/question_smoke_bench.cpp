// QuestionSmoke/<frame>: the first frames of activity 2's colour question on
// the software renderer: a smoke over the whole frame starts to fade in.
// Each iteration is the question's first three frames on a fresh visit of
// the activity, nothing made for the smoke yet. Reports the median and the
// slowest of those frames, and the slowest first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "activities/game02_scene.h"
#include "bench/bench_game.h"
#include "engine/scene/node.h"

namespace {

constexpr int kFramesTimed = 3;

Game02Scene* runningColourQuestion(bench::BenchGame& game) {
  engine::Node* scene = game.session().screen();
  return scene && !scene->getChildren().empty() ? dynamic_cast<Game02Scene*>(scene->getChildren()[0]) : nullptr;
}

void BM_QuestionSmoke(benchmark::State& state, int frameWidth, int frameHeight) {
  using Clock = std::chrono::steady_clock;
  bench::BenchGame game(frameWidth, frameHeight);
  std::vector<double> frames;
  double firstWorst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game.goNowhere();
    game.frames(2);
    game.go("activity2", 1);
    Game02Scene* activity = runningColourQuestion(game);
    if (!activity) {
      state.SkipWithError("activity 2 did not start");
      return;
    }
    activity->fn_nextQuestion();
    double total = 0;
    for (int i = 0; i < kFramesTimed; ++i) {
      auto t0 = Clock::now();
      game.session().frame();
      double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
      frames.push_back(seconds);
      total += seconds;
      if (i == 0) firstWorst = std::max(firstWorst, seconds);
    }
    state.SetIterationTime(total);
    state.ResumeTiming();
  }
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["max_ms"] = frames.back() * 1e3;
    state.counters["first_max_ms"] = firstWorst * 1e3;
  }
}

#define QUESTION_SMOKE_BENCH(name, ...) \
  BENCHMARK_CAPTURE(BM_QuestionSmoke, name, __VA_ARGS__)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8)
QUESTION_SMOKE_BENCH(1280x720, 1280, 720);
QUESTION_SMOKE_BENCH(2048x1536, 2048, 1536);

}  // namespace
