#include "scenes/playroom/picnic/arm.h"

#include "support/world_test.h"

namespace scenes::picnic {
namespace {

using ArmTest = WorldTest;

Vec2 handOf(const Arm& arm) {
  return arm.fore->toWorld()(Vec2{arm.foreLength, 0});
}

// Sent to a place in reach, the hand gets there, with the elbow the lower of its two ways and what it holds beside
// it; sent out of reach, the arm stretches as far as it goes that way.
TEST_F(ArmTest, TheHandGoesWhereItIsSentWithTheElbowLowAndCarriesWhatItHolds) {
  const Obj body = group(kStage, {.name = "body", .at = {2, 1}});
  const auto arm = body->add<Arm>();
  arm->upper = group(body, {.name = "upper", .at = {0.5F, -1}});
  arm->fore = group(arm->upper, {.name = "fore", .at = {0.6F, 0}});
  arm->upperLength = 0.6F;
  arm->foreLength = 0.7F;
  const Obj food = group(kStage, {.name = "food"});
  arm->reach({1.4F, -0.5F}, 0);
  arm->hold(food, {0.1F, 0.3F});

  struct Case {
    Vec2 sent;
    Vec2 reached;  // in the world
  };
  for (const auto& [sent, reached] : {Case{{1.4F, -0.5F}, {3.4F, 0.5F}},   // waving, beside the head
                                      Case{{0.9F, -0.8F}, {2.9F, 0.2F}},   // at the mouth, the arm folded
                                      Case{{0.5F, -3}, {2.5F, -1.3F}}}) {  // too far: straight down
    arm->reach(sent, 0.3F);
    frames(30);
    const Vec2 hand = handOf(*arm);
    EXPECT_NEAR(hand.x, reached.x, 0.02F) << sent.x << ", " << sent.y;
    EXPECT_NEAR(hand.y, reached.y, 0.02F) << sent.x << ", " << sent.y;
    const Vec2 elbow = arm->fore->position().xy();
    const Vec2 shoulder = arm->upper->position().xy();
    // The other way the elbow could go is its mirror across the line from shoulder to hand.
    const Vec2 line = hand - shoulder;
    const Vec2 off = elbow - shoulder;
    const float along = ((off.x * line.x) + (off.y * line.y)) / ((line.x * line.x) + (line.y * line.y));
    const float mirroredY = shoulder.y + (2 * along * line.y) - off.y;
    EXPECT_LE(elbow.y, mirroredY + 0.001F) << sent.x << ", " << sent.y;
    EXPECT_NEAR(food->position().x, hand.x + 0.1F, 0.001F);
    EXPECT_NEAR(food->position().y, hand.y + 0.3F, 0.001F);
  }

  arm->letGo();
  arm->reach({1.4F, -0.5F}, 0.3F);
  const Vec3 left = food->position();
  frames(30);
  EXPECT_EQ(food->position(), left);
}

}  // namespace
}  // namespace scenes::picnic
