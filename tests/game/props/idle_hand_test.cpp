#include "game/recipe/idle_hand.h"

#include "game/frame/motion_helpers.h"
#include "scenes/props/hand.h"
#include "scenes/props/item.h"
#include "support/world_test.h"

namespace scenes {
namespace {

struct Pressed final : Touchable {};

class IdleHandTest : public WorldTest {
 protected:
  IdleHandTest() {
    sounds = group(kStage, {.name = "sounds"});
    idle = props::idleHand(sounds)->get<game::IdleHand>();
    hand = idle->hand;
  }

  // Something that a step has offered: armed, pressable and pulsing.
  static Obj offered(Vec2 at, int order = 0) {
    const Obj thing = group(kStage, {.at = at, .order = order});
    thing->add<BoxShape>();
    thing->add<Pressed>();
    props::addPulse(thing);
    thing->enable<ScaleHelper2>();
    return thing;
  }

  // Where the fingertip of the shown hand presses, or nothing if it is hidden.
  std::optional<Vec2> pressing() const {
    if (!hand->shown()) return {};
    return hand->position().xy() - idle->aboveFingertip;
  }

  Obj sounds;
  Ref<game::IdleHand> idle;
  Obj hand;
};

TEST_F(IdleHandTest, ComesAfterSixQuietSecondsToTheFirstCallingThingInDrawOrderAndLeavesAtATouch) {
  offered({3, 0}, 5);
  const Obj first = offered({-2, 1}, 1);  // later in the tree, but drawn first
  offered({-4, -2}, 0)->disable<ScaleHelper2>();

  run(5.8F);
  EXPECT_FALSE(pressing());
  run(0.5F);
  ASSERT_TRUE(pressing());
  EXPECT_TRUE(isNear(*pressing(), first->position(), 0.01F));

  first->setPosition({-1, -1});  // it follows what it presses
  run(0.3F);
  EXPECT_TRUE(isNear(*pressing(), Vec3{-1, -1}, 0.01F));

  press({5, 4});
  EXPECT_FALSE(pressing());
  run(3);  // a held finger is a touch all along
  EXPECT_FALSE(pressing());
  release({5, 4});
  run(5.5F);
  EXPECT_FALSE(pressing());
  run(0.7F);
  EXPECT_TRUE(pressing());

  first->disable<ScaleHelper2>();
  run(0.3F);
  EXPECT_TRUE(isNear(*pressing(), Vec3{3, 0}, 0.01F));
}

TEST_F(IdleHandTest, StaysAwayFromAStepsOwnHintAndFromWhatAPanelCovers) {
  const Obj thing = offered({0, 0});
  const Obj stepHand = props::pointingHand(kStage, "handIndi");
  stepHand->setPosition({2, 2});
  stepHand->show();
  run(7);
  EXPECT_FALSE(pressing());

  stepHand->hide();
  run(0.3F);
  EXPECT_TRUE(pressing());
  stepHand->show();
  run(0.3F);
  EXPECT_FALSE(pressing());
  stepHand->setPosition({0, -20});  // a hint parked off stage is no hint
  run(0.3F);
  EXPECT_TRUE(pressing());

  const Obj panel = canvas("panel", Layer::panel);
  veil(panel, {});
  run(0.3F);
  EXPECT_FALSE(pressing());
  panel->hide();
  run(0.3F);
  EXPECT_TRUE(pressing());

  thing->setPosition({0, 9});  // out of view
  run(0.3F);
  EXPECT_FALSE(pressing());
}

TEST_F(IdleHandTest, PressesWithASoftSoundOncePerComing) {
  offered({0, 0});
  const auto sound = sounds->child(0)->get<AudioSource>();
  run(6.2F);
  EXPECT_FALSE(sound->isPlaying());
  run(0.4F);
  EXPECT_TRUE(sound->isPlaying());
  run(5);
  EXPECT_FALSE(sound->isPlaying());
}

}  // namespace
}  // namespace scenes
