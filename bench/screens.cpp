// Drawing without a graphics card: what each screen costs while nobody touches it. The frame is 1280 × 720, as in the
// window, but nothing is sent to one; bench/idle_screens.py measures the window.
#include <ctime>

#include "benchmarks.h"
#include "engine/engine.h"
#include "platform/cpu_rasterizer.h"
#include "platform/renderer.h"
#include "play/rig.h"
#include "scenes/catalogue.h"

namespace bench {
namespace {

// Passes all on to the software rasterizer, and counts the pixels that are drawn again.
class CountingRasterizer final : public platform::Rasterizer {
 public:
  double pixels = 0;

  std::unique_ptr<platform::Texture> upload(platform::Bitmap bitmap) override { return cpu_.upload(std::move(bitmap)); }
  bool uploadsOnAnyThread() const override { return cpu_.uploadsOnAnyThread(); }
  std::unique_ptr<platform::Texture> halve(const platform::Texture& texture) override { return cpu_.halve(texture); }
  void begin(int width, int height, engine::Color background) override {
    pixels += static_cast<double>(width) * height;
    cpu_.begin(width, height, background);
  }
  bool keepsFrame() const override { return cpu_.keepsFrame(); }
  void clear(const engine::Rect& area, engine::Color background) override {
    pixels += static_cast<double>(area.size().x) * area.size().y;
    cpu_.clear(area, background);
  }
  bool keepsUnderlay() const override { return cpu_.keepsUnderlay(); }
  void drawUnderlay(engine::Color background, std::span<const platform::Step> steps) override {
    cpu_.drawUnderlay(background, steps);
  }
  void restore(const engine::Rect& area) override {
    pixels += static_cast<double>(area.size().x) * area.size().y;
    cpu_.restore(area);
  }
  void draw(const platform::Patch& patch, const engine::Rect& clip) override { cpu_.draw(patch, clip); }
  void drawMasked(const platform::Patch& patch, const engine::Rect& clip, engine::Masking masking,
                  std::span<const platform::Patch> masks) override {
    cpu_.drawMasked(patch, clip, masking, masks);
  }
  void drawInOrder(const engine::Rect& area, std::span<const platform::Step> steps) override {
    cpu_.drawInOrder(area, steps);
  }
  engine::ScreenShot read() override { return cpu_.read(); }
  void present() override { cpu_.present(); }

 private:
  platform::CpuRasterizer cpu_;
};

constexpr float kSettle = 8;
constexpr float kUntouched = 10;

// The CPU time of this thread, which other work on a busy machine does not lengthen as much as the time on the clock.
double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

// The scene opened as from the hub, left to settle, then ten seconds of its frames: their logic and draw list
// (`step`), and their drawing (`draw`), in thousandths of a core, counted in CPU time; and the pixels drawn again a
// frame.
void untouchedScreen(benchmark::State& state, const engine::SceneEntry* scene) {
  CountingRasterizer rasterizer;
  platform::Renderer renderer(rasterizer);
  double stepping = 0;
  double drawing = 0;
  bool measuring = false;
  const auto clock = [](double& total, auto work) {
    const double start = cpuSeconds();
    work();
    total += cpuSeconds() - start;
  };
  for (auto _ : state) {
    play::Rig rig(scenes::catalogue(), *scene, {.afterEachFrame = [&](engine::World& world) {
                    if (measuring)
                      clock(drawing, [&] { renderer.draw(world); });
                    else
                      renderer.draw(world);
                  }});
    for (int frame = 0; frame < play::framesIn(kSettle); ++frame) rig.step();
    measuring = true;
    rasterizer.pixels = 0;
    const double start = cpuSeconds();
    for (int frame = 0; frame < play::framesIn(kUntouched); ++frame) rig.step();
    const double total = cpuSeconds() - start;
    stepping = total - drawing;
    state.SetIterationTime(total);
  }
  const double frames = play::framesIn(kUntouched);
  state.counters["step"] = 1000 * stepping / kUntouched;
  state.counters["draw"] = 1000 * drawing / kUntouched;
  state.counters["pixels"] = rasterizer.pixels / frames;
}

}  // namespace bench
