#pragma once
// Whole frames of the game as a benchmark's iterations (manual time), with
// their median and slowest frame as the counters median_ms and max_ms.
// `beforeFrame` runs untimed before each one (it starts what is measured).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_game.h"

namespace bench {

template <class BeforeFrame>
void timeGameFrames(benchmark::State& state, BenchGame& game, BeforeFrame beforeFrame) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> frames;
  for (auto _ : state) {
    beforeFrame();
    auto t0 = Clock::now();
    game.session().frame();
    double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(seconds);
    frames.push_back(seconds);
  }
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["max_ms"] = frames.back() * 1e3;
  }
}

}  // namespace bench
