// One frame of the cupcake level: its logic, its draw list, and its drawing.
#include <optional>

#include "benchmarks.h"
#include "engine/engine.h"
#include "platform/cpu_rasterizer.h"
#include "platform/renderer.h"
#include "play/walkthroughs/cupcake.h"
#include "scenes/catalogue.h"

namespace bench {
namespace {

using benchmark::Counter;
using engine::world;

constexpr int kPouredFrames = 10'000;

struct CupcakeLevel {
  play::Rig rig{scenes::catalogue(), *scenes::catalogue().byId("sweets/cupcake"), {}};
  play::Player child{rig};
};

int particlesInTheAir() {
  int count = 0;
  for (const engine::Obj object : world().findAll([](engine::Object&) { return true; })) {
    if (const auto system = object->get<engine::ParticleSystem>()) count += system->particleCount();
  }
  return count;
}

// Calls `frame` once an iteration while flour falls into the bowl. When the bag is empty, the level starts anew.
void whilePouring(benchmark::State& state, auto frame) {
  std::optional<CupcakeLevel> level;
  double particles = 0;
  for (auto _ : state) {
    if (!level || level->child.coins() > 0) {
      play::Player& child = level.emplace().child;
      child.press("powder");
      child.carryTo("bowl");
      child.wait(0.5F);
      child.expect(particlesInTheAir() > 0, "a stream of flour");
    }
    frame();
    particles += particlesInTheAir();
  }
  state.counters["particles"] = Counter(particles, Counter::kAvgIterations);
}

void pouringLogic(benchmark::State& state) {
  whilePouring(state, [&] { timeOnly(state, [] { world().step(); }); });
}
BENCHMARK(pouringLogic)->Iterations(kPouredFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

void pouringDrawList(benchmark::State& state) {
  whilePouring(state, [&] {
    world().step();
    timeOnly(state, [] { world().draw(); });
  });
}
BENCHMARK(pouringDrawList)->Iterations(kPouredFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

void stampTheCupcake(play::Player& child, int stamps) {
  play::makeCupcakes(child);
  child.tap("categories/3");
  child.tap("grid3/0");
  const engine::Obj area = child.waitUntilPressable("scope");
  const auto before = std::ssize(area->children());
  engine::Random random(1);
  for (int i = 0; i < stamps; ++i) {
    child.press(play::at(random.between(-0.9F, 1.1F), random.between(-0.3F, 0.5F)));
  }
  child.release();
  child.wait(3);
  child.expect(std::ssize(area->children()) == before + stamps, "a stamp for every press");
}

void logicAndDrawListWithStamps(benchmark::State& state) {
  CupcakeLevel level;
  stampTheCupcake(level.child, static_cast<int>(state.range()));
  for (auto _ : state) {
    world().step();
    world().draw();
  }
  state.counters["quads"] = static_cast<double>(world().draw().items.size());
}
BENCHMARK(logicAndDrawListWithStamps)->Arg(0)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A frame drawn whole without a graphics card, as after an expose, a resize or a scene change, at 1280 × 720.
void wholeFrameWithStamps(benchmark::State& state) {
  CupcakeLevel level;
  stampTheCupcake(level.child, static_cast<int>(state.range()));
  platform::CpuRasterizer rasterizer;
  platform::Renderer renderer(rasterizer);
  renderer.draw(world());
  for (auto _ : state) {
    renderer.redrawAll();
    renderer.draw(world());
  }
}
BENCHMARK(wholeFrameWithStamps)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

// A frame of each layer cake at its busiest stage on the counter: nine or six things pulse and twinkle on the way to
// the shelf, with the dresser and its outlines drawn behind them.
void cakeShelfFrame(benchmark::State& state, const char* scene) {
  play::Rig rig{scenes::catalogue(), *scenes::catalogue().byId(scene), {}};
  play::Player child{rig};
  child.wait(1.5F);
  for (auto _ : state) {
    world().step();
    world().draw();
  }
  state.counters["quads"] = static_cast<double>(world().draw().items.size());
}
BENCHMARK_CAPTURE(cakeShelfFrame, dollCake, "sweets/doll-cake")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cakeShelfFrame, coveredCake, "sweets/covered-cake")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
