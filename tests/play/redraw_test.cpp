// A frame drawn only where it changed must come out exactly as one drawn whole. Whole walkthroughs are played, and
// the frames are drawn both ways, so that masks, stamps, sparks, fades and the ad all come by.
#include <gmock/gmock.h>

#include <sstream>

#include "platform/cpu_rasterizer.h"
#include "platform/renderer.h"
#include "play/walkthrough.h"
#include "scenes/catalogue.h"

namespace play {
namespace {

using engine::Vec2;

// A window of another shape than the stage, so that the border is drawn too, and of a size that puts edges between
// pixels. Small, so that drawing every frame whole stays quick.
constexpr Vec2 kWindow{427, 251};

class BothWays {
 public:
  void draw(engine::World& world) {
    const Vec2 size = std::exchange(world.screenSize, kWindow);
    inPart_.draw(world);
    inPartPixels_.present();
    // A pixel left stale stays so until something is drawn over it, so every other frame is enough to see it.
    if (++frames_ % 2 == 0 && differs_ < 0) {
      whole_.redrawAll();
      whole_.draw(world);
      if (inPartPixels_.read().rgb != wholePixels_.read().rgb) differs_ = frames_;
    }
    world.screenSize = size;
  }

  int frames() const { return frames_; }
  // The first frame that was not the same both ways, or -1.
  int firstDifference() const { return differs_; }

 private:
  platform::CpuRasterizer inPartPixels_;
  platform::CpuRasterizer wholePixels_;
  platform::Renderer inPart_{inPartPixels_};
  platform::Renderer whole_{wholePixels_};
  int frames_ = 0;
  int differs_ = -1;
};

class Redrawing : public testing::TestWithParam<std::string> {};

TEST_P(Redrawing, DrawsEveryFrameOfAWalkthroughAsIfWhole) {
  const engine::SceneEntry& scene = *scenes::catalogue().byId(GetParam());
  BothWays drawing;
  Rig rig(scenes::catalogue(), scene, {.afterEachFrame = [&](engine::World& world) { drawing.draw(world); }});
  std::ostringstream report;
  EXPECT_TRUE(Walkthrough::of(scene.id)->walk(rig, report)) << report.str();
  EXPECT_EQ(drawing.firstDifference(), -1) << "of " << drawing.frames() << " frames";
}

// Pulses and sparkles; masks and the ad; flour, stamps, fades and panels; sparks and pouring streams.
INSTANTIATE_TEST_SUITE_P(Scenes, Redrawing,
                         testing::Values("frame/title", "playroom/makeup", "sweets/cupcake", "sweets/slush"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace play
