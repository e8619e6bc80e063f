// The coin counter of the recipe levels, as the window shows it.
#include <gmock/gmock.h>

#include <limits>

#include "art/kitchen.h"
#include "platform/cpu_rasterizer.h"
#include "platform/lettering.h"
#include "play/rig.h"
#include "scenes/catalogue.h"

namespace play {
namespace {

using namespace engine;

// Takes in all four corners, so it does not matter which of them comes first or whether the quad
// is turned.
Rect boundsOf(const std::array<Vec2, 4>& corners) {
  return Rect::enclosing(std::vector<Vec2>(corners.begin(), corners.end()));
}

TEST(CoinCounter, FitsItsPlateAtAnyTotal) {
  const auto& catalogue = scenes::catalogue();
  platform::CpuRasterizer rasterizer;
  platform::Lettering lettering(rasterizer);
  // The lowest int is the longest text here, with its sign and ten digits.
  for (const int total : {0, 42, 999999, 1234567, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    const std::string shown = std::to_string(total);
    Rig::Options options;
    // The total has to be in the preferences before the rig is built from them.
    options.preferences.setInt("TotalCoins", total);
    Rig rig(catalogue, *catalogue.byId("sweets/cupcake"), options);
    rig.step();

    const DrawList& list = rig.world().draw();
    std::optional<Rect> plate;
    std::optional<Rect> coin;
    std::optional<Rect> letters;
    for (const DrawItem& item : list.items) {
      if (item.quad.sprite == Sprite(art::kitchen::coinPlate)) plate = boundsOf(item.quad.corners);
      if (item.quad.sprite == Sprite(art::kitchen::coin)) coin = boundsOf(item.quad.corners);
      // A negative index marks an item without text. The counter is found by its exact digits, so
      // a total written in another way, with separators for instance, would leave the letters
      // unset and stop the test at the assertion below.
      if (item.text < 0 || list.texts[item.text].text != shown) continue;
      for (const platform::Patch& patch : lettering.set(list.texts[item.text], item.quad, item.color)) {
        const Rect bounds = boundsOf(patch.corners);
        // The first patch starts the box and each further one widens it, until it encloses the
        // whole number.
        letters = letters ? Rect::enclosing(std::vector{letters->min, letters->max, bounds.min, bounds.max}) : bounds;
      }
    }
    ASSERT_TRUE(plate && coin && letters) << shown;
    // Right of the coin, and clear of the plate's round end. The letters' pictures have a pixel of room all round.
    const Rect inside = Rect{{coin->max.x, plate->min.y}, {plate->max.x - plate->size().y / 4, plate->max.y}}.grown(2);
    // The box's right side lies a quarter of the plate's height in from the plate's end, and every
    // side is then moved out by 2.
    EXPECT_GE(letters->min.x, inside.min.x) << shown;
    EXPECT_LE(letters->max.x, inside.max.x) << shown;
    EXPECT_GE(letters->min.y, inside.min.y) << shown;
    EXPECT_LE(letters->max.y, inside.max.y) << shown;
    // Still large enough to read.
    EXPECT_GT(letters->size().y, plate->size().y / 4) << shown;
  }
}

}  // namespace
}  // namespace play
