#pragma once
// Two ways of drawing the same frame, timed turn about in one loop so that
// drifts of the machine hit both alike: reports engine_ms, raw_ms and ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace bench {

template <class Engine, class Raw>
void timeTurnAbout(benchmark::State& state, Engine&& engine, Raw&& raw) {
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    engine();
    auto t1 = Clock::now();
    raw();
    auto t2 = Clock::now();
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    rawSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = double(std::max<int64_t>(1, state.iterations()));
  state.counters["engine_ms"] = engineSeconds / n * 1e3;
  state.counters["raw_ms"] = rawSeconds / n * 1e3;
  state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
}

}  // namespace bench
