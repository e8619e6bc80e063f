// What the benchmarks share. They play the real scenes; docs/performance.md has their budgets and figures.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

#include "engine/catalogue.h"

namespace bench {

// Counts only `work` as the iteration's time, and returns it in seconds. For benchmarks that use manual time.
template <class Work>
double timeOnly(benchmark::State& state, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.SetIterationTime(seconds);
  return seconds;
}

// These run once for every scene of the catalogue.
void walkthrough(benchmark::State& state, const engine::SceneEntry* scene);
void lateLoads(benchmark::State& state, const engine::SceneEntry* scene);
void sceneChange(benchmark::State& state, const engine::SceneEntry* scene);
void untouchedScreen(benchmark::State& state, const engine::SceneEntry* scene);
void firstScene(benchmark::State& state, const engine::SceneEntry* scene);

// The argument with which the benchmarks' own program, started again, shows one scene and prints how long it took.
inline constexpr std::string_view kFirstScene = "--first-scene";
int showFirstScene(std::string_view id);

}  // namespace bench
