/*
 * Checks which gesture the idle hand mimes for a waiting item, given the rows its level has
 * declared. The fixture builds a bare level, its pointing hand and an idle hand tied to that
 * level; a test then puts an item and a target on stage, adds rows through the level's rules, and
 * lets quiet time pass until the hand appears. What it mimes is judged both by the gesture it
 * reports and by where its fingertip goes. The second test covers how it trades places with the
 * step's own hand.
 */
#include "game/recipe/hand_gesture.h"

#include <cmath>

#include "game/frame/motion_helpers.h"
#include "game/recipe/drag_tool.h"
#include "game/recipe/idle_hand.h"
#include "game/recipe/recipe_level.h"
#include "scenes/props/hand.h"
#include "scenes/props/item.h"
#include "scenes/props/staging.h"
#include "support/world_test.h"

namespace scenes {
namespace {

class Counter final : public game::RecipeLevel {
 public:
  Counter() : RecipeLevel(Frame{}) { instance = this; }
  void onStart() override {}
  inline static Counter* instance = nullptr;
};
using CounterTool = game::DragToolOf<Counter>;
using CounterCollider = game::ColliderOf<Counter>;

enum class Kind : std::uint8_t { carried, dropped, held, rubbed, poured, streams, button };

struct Case {
  Kind kind;
  game::Gesture expected;
};

class HandGestureTest : public WorldTest, public testing::WithParamInterface<Case> {
 protected:
  HandGestureTest() {
    const Obj home = group(kStage, {.name = "counter"});
    level = home->add<Counter>();
    level->handIndi = props::pointingHand(kStage, "handIndi");
    // The idle hand is given the level, since the gesture it shows depends on that level's rows.
    idle = props::idleHand(group(kStage, {.name = "sounds"}), level)->get<game::IdleHand>();
  }

  // An item waiting for its step: pressable, pulsing, with a picture to carry.
  static Obj offered(std::string name, Vec2 at) {
    const Obj item = sprite(kStage, kSquare, {.name = std::move(name), .at = at});
    item->add<BoxShape>();
    props::draggable<CounterTool, CounterCollider>(item);
    item->enable<ScaleHelper2>();
    return item;
  }
  // A target as it waits, its shape switched off until an item is picked up for it.
  static Obj target(std::string name, Vec2 at) {
    const Obj thing = group(kStage, {.name = std::move(name), .at = at});
    thing->add<BoxShape>()->setEnabled(false);
    return thing;
  }

  // Every place the fingertip visits in one round of its gesture.
  std::vector<Vec2> oneRound() {
    std::vector<Vec2> visits;
    // Five seconds of frames are sampled, enough for a full round of the gestures tested; frames
    // in which the hand is hidden add no point.
    for (int i = 0; i < 5 * kFramesPerSecond; ++i) {
      frames();
      if (idle->hand->shown()) visits.push_back(idle->fingertip());
    }
    return visits;
  }

  Ref<Counter> level;
  Ref<game::IdleHand> idle;
};

bool passesNear(const std::vector<Vec2>& visits, Vec2 spot, float within = 0.05F) {
  return std::ranges::any_of(visits, [&](Vec2 at) { return isNear(at, spot, within); });
}

TEST_P(HandGestureTest, ShowsWhatTheRowsAskOfTheCallingThing) {
  auto& rules = level->rules();
  const Vec2 from{-4, -1};
  const Vec2 to{3, 1};
  const Obj item = offered("item", from);
  target("goal", to);
  switch (GetParam().kind) {
    case Kind::carried:
      rules.onBegin(named("item"), named("goal"), [] {});
      break;
    case Kind::dropped:  // a row for another step, whose target is not on stage, changes nothing
      rules.onStay(named("item"), named("elsewhere"), [] {});
      rules.onBegin(named("item"), named("goal"), [] {});
      break;
    case Kind::held:
      // Press and release rows together on a pinned item make a hold; with the press row alone, as
      // in the button case, the same item asks for a press.
      rules.pin(named("item"));
      rules.onPress(named("item"), [] {});
      rules.onRelease(named("item"), [] {});
      break;
    case Kind::rubbed:
      rules.onStay(named("item"), named("goal"), [] {});
      break;
    case Kind::poured:
      // Without this the same onStay row would make a rub, as in the case above. The pourer
      // declaration below has the same effect, but is made on the item instead of in the rules.
      rules.holdOver(named("item"));
      rules.onStay(named("item"), named("goal"), [] {});
      break;
    case Kind::streams:
      props::declare(item, props::StagingKind::pourer);
      rules.onStay(named("item"), named("goal"), [] {});
      break;
    case Kind::button:
      rules.pin(named("item"));
      rules.onPress(named("item"), [] {});
      break;
  }

  // Just past the six quiet seconds the idle hand waits for when no step hand is showing.
  run(6.1F);
  ASSERT_TRUE(idle->hand->shown());
  EXPECT_EQ(idle->showing(), GetParam().expected);
  const std::vector<Vec2> visits = oneRound();
  EXPECT_TRUE(passesNear(visits, from));
  const bool travels = GetParam().expected == game::Gesture::drag || GetParam().expected == game::Gesture::rub;
  EXPECT_EQ(passesNear(visits, to), travels);
  // A rub goes round and about on the target, off the way there; a drag rests on it; a press or a hold stays put.
  const Vec2 way = (to - from) / std::hypot(to.x - from.x, to.y - from.y);
  // The cross product of the offset with the unit vector of the way is the distance from the
  // straight line. Here the way is (7, 2) / 7.28, about (0.96, 0.27), so a fingertip 0.2 straight
  // above the start is 0.19 off the line and counts as straying, while a point on the line gives
  // 0.
  const bool strays = std::ranges::any_of(visits, [&](Vec2 at) {
    const Vec2 off = at - from;
    return std::abs(off.x * way.y - off.y * way.x) > 0.15F;
  });
  EXPECT_EQ(strays, GetParam().expected == game::Gesture::rub);
  // The real item stays where it waits, calling; only its faint copy is carried.
  EXPECT_TRUE(isNear(item->position(), from, 0.001F));
  press({6, 4});
  EXPECT_FALSE(idle->hand->shown());
  release({6, 4});
}

INSTANTIATE_TEST_SUITE_P(Rows, HandGestureTest,
                         testing::Values(Case{Kind::carried, game::Gesture::drag},
                                         Case{Kind::dropped, game::Gesture::drag},
                                         Case{Kind::held, game::Gesture::hold}, Case{Kind::rubbed, game::Gesture::rub},
                                         Case{Kind::poured, game::Gesture::drag},
                                         Case{Kind::streams, game::Gesture::drag},
                                         Case{Kind::button, game::Gesture::press}));

TEST_F(HandGestureTest, TakesThePlaceOfAStepsPointingHandForAGestureButNotForAPress) {
  const Obj item = offered("item", {-4, -1});
  target("goal", {3, 1});
  level->rules().onBegin(named("item"), named("goal"), [] {});
  level->handIndi->setPosition({3, 2});
  level->handIndi->show();
  const auto stepHand = level->handIndi->get<game::Hint>();

  // With the step's hand on show the wait is far shorter than six seconds: still hidden after 1
  // second, there by 1.5.
  run(1);
  EXPECT_FALSE(idle->hand->shown());
  run(0.5F);
  ASSERT_TRUE(idle->hand->shown());
  EXPECT_EQ(idle->showing(), game::Gesture::drag);
  EXPECT_TRUE(stepHand->givingWay);
  run(1);
  EXPECT_GT(idle->hand->find("carried")->childCount(), 0);

  tap({6, 4});
  EXPECT_FALSE(idle->hand->shown());
  EXPECT_FALSE(stepHand->givingWay);
  EXPECT_TRUE(level->handIndi->shown());

  level->rules().pin(named("item"));  // now a button: the step's hand says enough
  // Eight seconds outlast both the short wait and the six-second one, so the hand is staying away
  // and not merely late.
  run(8);
  EXPECT_FALSE(idle->hand->shown());
  EXPECT_TRUE(item->shown());
}

}  // namespace
}  // namespace scenes
