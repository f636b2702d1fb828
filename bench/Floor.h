#pragma once
// A benchmark measured against its floor: the same work done by hand, with
// no engine in between. Each iteration runs the engine's work (the reported
// time) and then the floor, so that both see the same machine load; the
// counters give the floor's time and the ratio of the two.
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Register the benchmark with ->UseManualTime().
template <class Engine, class Floor>
void AgainstFloor(benchmark::State& state, Engine&& engine, Floor&& floor) {
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, floorSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    engine();
    const auto middle = Clock::now();
    floor();
    const auto end = Clock::now();
    const double spent = std::chrono::duration<double>(middle - start).count();
    state.SetIterationTime(spent);
    engineSeconds += spent;
    floorSeconds += std::chrono::duration<double>(end - middle).count();
  }
  if (state.iterations() == 0 || floorSeconds <= 0) return;
  state.counters["floor_us"] = floorSeconds / static_cast<double>(state.iterations()) * 1e6;
  state.counters["x_floor"] = engineSeconds / floorSeconds;
}

}  // namespace bench
