#include "scenes/playroom/dressup/fitting_room.h"

#include "art/outfit.h"
#include "support/world_test.h"

namespace scenes::dressup {
namespace {

using FittingRoomTest = WorldTest;

// The bunny suit reaches higher, with its ears, and lower, with its feet, than the fox suit that replaces it.
TEST_F(FittingRoomTest, TheOldLookIsWipedAwayAsTheNewOneFillsInAndIsGoneOnceItIsWhole) {
  const Obj model = group(canvas("screen"), {.name = "model"});
  const Obj old = modelImage(model, art::outfit::costume[0], {});
  const Obj fox = modelImage(model, art::outfit::costume[3], {});
  wipedAwayBy(old, fox);
  const auto shown = [&] { return old->get<Image>()->fill; };

  for (const auto& [filled, least, most] : {std::tuple{0.F, 0.99F, 1.F}, {0.5F, 0.3F, 0.7F}, {0.95F, 0, 0.2F}}) {
    fox->get<Image>()->fill = filled;
    frames();
    EXPECT_GE(shown(), least) << filled;
    EXPECT_LE(shown(), most) << filled;
  }
  fox->get<Image>()->fill = 1;
  frames();
  EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace scenes::dressup
