// What the benchmarks share. They play the real scenes; docs/performance.md has their budgets and figures.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/catalogue.h"

namespace bench {

// Counts only `work` as the iteration's time. For benchmarks that use manual time.
template <class Work>
void timeOnly(benchmark::State& state, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// These run once for every scene of the catalogue.
void walkthrough(benchmark::State& state, const engine::SceneEntry* scene);
void lateLoads(benchmark::State& state, const engine::SceneEntry* scene);
void sceneChange(benchmark::State& state, const engine::SceneEntry* scene);
void untouchedScreen(benchmark::State& state, const engine::SceneEntry* scene);

}  // namespace bench
