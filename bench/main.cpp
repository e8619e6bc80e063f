/*
 * Registers four benchmarks for every scene of the catalogue, beside those that the BENCHMARK
 * macros register, and then runs what the command line selects. The SDL defaults are in place
 * before any scene opens. An exception or a logged error turns the exit status into a failure.
 */
#include <cstdlib>
#include <iostream>

#include "benchmarks.h"
#include "engine/log.h"
#include "scenes/catalogue.h"

namespace {

void registerForEveryScene(const std::string& name, auto function, int iterations) {
  for (const engine::SceneEntry& scene : scenes::catalogue().scenes) {
    // Only the scene's address is kept until the benchmark runs, so the catalogue's entries must
    // stay where they are.
    benchmark::RegisterBenchmark((name + "/" + scene.id).c_str(), function, &scene)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Unless the environment asks otherwise: no window, no loudspeaker and no graphics card, as on any machine.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  engine::log::setLevel(engine::log::Level::warn);

  registerForEveryScene("walkthrough", bench::walkthrough, 5);
  registerForEveryScene("lateLoads", bench::lateLoads, 1);
  registerForEveryScene("sceneChange", bench::sceneChange, 10);
  registerForEveryScene("untouchedScreen", bench::untouchedScreen, 1);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& error) {
    std::cerr << "benchmarks: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  // A late load is logged, not thrown, so this count is what makes it fail the run.
  return engine::log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
