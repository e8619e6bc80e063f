// Scene changes in the game's own shell, which loads the pictures and sounds and draws the first frame.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "benchmarks.h"
#include "platform/files.h"
#include "platform/recording.h"
#include "platform/shell.h"
#include "scenes/catalogue.h"

namespace bench {
namespace {

constexpr int kChanges = 200;
constexpr double kMiB = 1024 * 1024;

class Game {
 public:
  void show(const engine::SceneEntry& scene) {
    world_.open(scene);
    shell_.watch(world_);
  }

  // Its last frame is shown, as the game shows every frame: what the shell does once a scene is in happens there.
  void playASecond() {
    for (int frame = 0; frame < engine::kFramesPerSecond; ++frame) world_.step();
    shell_.watch(world_);
  }

  void finishLoading() { shell_.finishLoading(); }

 private:
  platform::Shell shell_;
  engine::World world_{{.catalogue = &scenes::catalogue(), .device = &shell_}};
};

double residentMiB() {
  double allPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

double allocatedMiB() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
}

// The heap's free room that it keeps from the system: what a scene let go, in gaps too small or too scattered for
// the next one's pictures.
double spareMiB() {
  return static_cast<double>(mallinfo2().fordblks) / kMiB;
}

// Goes round the catalogue twice to warm up, and then on. Memory is read in the same scene before and after; last,
// once the heap has handed its free pages back, which tells growth that is kept (allocated) from spare room.
void memoryOverSceneChanges(benchmark::State& state) {
  const auto& scenes = scenes::catalogue().scenes;
  Game game;
  const auto goRound = [&](std::size_t changes) {
    for (std::size_t left = changes; left-- > 0;) {
      game.show(scenes[left % scenes.size()]);
      game.playASecond();
    }
  };
  goRound(2 * scenes.size());
  game.finishLoading();
  state.counters["residentMiBBefore"] = residentMiB();
  state.counters["allocatedMiBBefore"] = allocatedMiB();
  state.counters["spareMiBBefore"] = spareMiB();
  for (auto _ : state) goRound(state.range());
  game.finishLoading();
  state.counters["residentMiBAfter"] = residentMiB();
  state.counters["allocatedMiBAfter"] = allocatedMiB();
  state.counters["spareMiBAfter"] = spareMiB();
  malloc_trim(0);
  state.counters["residentMiBTrimmed"] = residentMiB();
}
BENCHMARK(memoryOverSceneChanges)->Arg(kChanges)->Iterations(1)->Unit(benchmark::kSecond);

// What a voice costs the frame that starts it, when its sound is decoded as it plays: a spoken prompt of a second and
// a half opens its decoder and reads its first stretch.
void streamedVoiceStart(benchmark::State& state) {
  const auto file = platform::readFile(platform::assetPath("sound/voice/pick_a_fruit.ogg"));
  if (!file) return state.SkipWithError("no sounds");
  const auto recording = platform::Recording::stream(*file);
  for (auto _ : state) {
    platform::Recording::Reader reader(*recording);
    benchmark::DoNotOptimize(reader.at(0));
  }
}
BENCHMARK(streamedVoiceStart)->Unit(benchmark::kMicrosecond);

}  // namespace

// From an empty scene, so that only what the persistent objects use is loaded already.
void sceneChange(benchmark::State& state, const engine::SceneEntry* scene) {
  const engine::SceneEntry empty{.id = "empty", .build = [] {}};
  Game game;
  game.show(empty);
  double slowest = 0;
  for (auto _ : state) {
    game.show(empty);
    game.playASecond();
    slowest = std::max(slowest, timeOnly(state, [&] { game.show(*scene); }));
  }
  state.counters["slowestMs"] = slowest * 1000;
}

// In a process of its own, started for each iteration, which reports the seconds that its first scene took.
void firstScene(benchmark::State& state, const engine::SceneEntry* scene) {
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string command = self.string() + " " + std::string(kFirstScene) + " " + scene->id;
  for (auto _ : state) {
    const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
    double seconds = -1;
    if (!child || std::fscanf(child.get(), "%lf", &seconds) != 1 || seconds < 0) {
      state.SkipWithError("the process for the first scene failed");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

int showFirstScene(std::string_view id) {
  const engine::SceneEntry* scene = scenes::catalogue().byId(std::string(id));
  if (!scene) return EXIT_FAILURE;
  Game game;
  const auto start = std::chrono::steady_clock::now();
  game.show(*scene);
  std::cout << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << '\n';
  return EXIT_SUCCESS;
}

}  // namespace bench
