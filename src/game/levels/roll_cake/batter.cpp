// The chocolate, two powders, water, milk and sugar are poured into the bowl on the stove, one after the other: the
// chocolate from its own bowl, the rest as the batter stage, each tool coming to the child by the beats below.
#include <algorithm>

#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

using Batter = BatterStage;

constexpr Vec3 kChocolateBowlPlace{5.17F, 0.05F};
constexpr BatterStage::Places kPlaces = level3::kBatterPlaces;
constexpr Vec3 kEggBelow{3.44F, -11.83F};
constexpr Vec3 kSugarBelow{-5.81F, -11.58F};
constexpr Vec3 kFlourBelow{-3.59F, -11.7F};

constexpr float kLetDownFrom = 0.375F;  // of the height it is carried at: the last of the way is straight down

void rideUp(Obj thing, Vec3 place) {
  tween::moveTo(thing, {.position = place, .time = kSlideTime, .ease = Ease::easeOutCubic, .local = true});
}

}  // namespace

void carryHome(Obj tool, Vec3 rest, float over, float time) {
  const Vec3 from = tool->localPosition();
  const float high = std::max(from.y, rest.y + over);
  tween::moveTo(
      tool,
      {.position = rest,
       .path = {{from.x, high, from.z}, {rest.x, high, rest.z}, {rest.x, rest.y + over * kLetDownFrom, rest.z}, rest},
       .time = time,
       .ease = Ease::linear,
       .local = true});
}

// The tools are all on their plates already; only the egg and the sugar come up, as the cocoa, the flour and the milk
// go, so that the sugar comes home to the counter's left end with nothing in its way. The egg takes the cocoa's plate
// and the sugar the milk's: each rises only once the one it replaces has sunk out of sight, never through it.
constexpr float kOnceSunk = 0.3F;
const BatterStage::Entrances level3::kBatterEntrances{
    .jug = {{0.4F, {}}, {1, {}}},
    .powder2 = {{0.4F, {}}, {0.1F, {}}},
    .milk = {{0.4F, {}}, {0.1F, {}}},
    .egg = {{0.4F,
             {{&Batter::powder, {3.63F, -11.67F}},
              {&Batter::powder2, kFlourBelow},
              {&Batter::milk, {-5.9F, -11.14F}},
              {&Batter::sugar, kPlaces.sugar, false, kOnceSunk},
              {&Batter::egg, kPlaces.egg, false, kOnceSunk}}},
            {0.1F, {}},
            {1, {}}},
    .sugar = {{0.8F, {}}},
};

void level3::addBatterRules() {
  batter.links.cheer = [this] { isToolDone = true; };
  batter.links.offered = [this] { isToolDone = false; };
  batter.links.putBack = [](Obj tool, Vec3 rest) { carryHome(tool, rest); };
  batter.links.afterSugar = [this] { return itemsDone(); };
  rules_.onPress(named("bowl2"), [this](Obj item) {
    playHand("handIndiBowl");
    arm(batter.bowl);
    pulse(item, false);
    item->setAngle(65);
  });
  rules_.onRelease(named("bowl2"), [this](Obj item) {
    stopAiming(batter.bowl);
    pulse(item, true);
    item->setAngle(0);
    streamOf(item, 1)->stop();
    powderound->stop();
  });
  batter.addRules(rules_);
  rules_.onStay(named("bowl2"), named("bowl"), [this] { choclatePour(); });
}

bool level3::pourIntoBowl(Obj tool, Ref<AudioSource> sound, int streamChild, BowlChild layer, Vec3 rest) {
  const bool done = fill({.tool = tool,
                          .target = batter.bowl,
                          .sound = sound,
                          .stream = streamOf(tool, streamChild),
                          .fadesIn = {batter.bowl->child(layer)},
                          .rest = rest});
  if (done) {
    isToolDone = true;
    CoinMove();
  }
  return done;
}

Routine level3::stoveCome() {
  table->hide();
  bgmixing->show();
  slide(bowl2, kChocolateBowlPlace);
  slide(batter.bowl, kFirstSetPlaces.bowlOnStove);
  slide(stove, kFirstSetPlaces.stove);
  co_await seconds(1);
  offer(bowl2);
  stoveCook->play();
  isToolDone = false;
}

void level3::choclatePour() {
  if (pourIntoBowl(bowl2, powderound, 1, kChocolateLayer, kChocolateBowlPlace)) start(itemsCome());
}

Routine level3::itemsCome() {
  // The chocolate's bowl goes off to the right, high over the counter and under the coins, rather than down through
  // the tools coming up.
  slide(bowl2, {12.5F, 2.0F});
  // Each tool rides up on its plate, so that no plate is seen on its own below the counter. They come up quickly
  // and slow as they reach the counter, so that they are soon wholly in view rather than cut by the screen's edge.
  rideUp(batter.board, {0.05F, -2.08F});
  rideUp(batter.powder, kPlaces.powder);
  rideUp(batter.powder2, kPlaces.powder2);
  rideUp(batter.milk, kPlaces.milk);
  rideUp(batter.jug, kPlaces.jug);
  slide(batter.sugar, kSugarBelow);
  slide(batter.egg, kEggBelow);
  co_await seconds(1.5F);
  offer(batter.powder);
  putALlThingsInChoclatemix->play();
  isToolDone = false;
}

Routine level3::itemsDone() {
  co_await seconds(1);
  slide(batter.powder2, kFlourBelow);
  co_await seconds(0.1F);
  slide(batter.jug, {5.86F, -11.72F});
  co_await seconds(0.1F);
  slide(batter.sugar, kSugarBelow);
  slide(batter.egg, kEggBelow);
  co_await seconds(0.1F);
  slide(batter.board, kFirstSetPlaces.platesGone);
  co_await seconds(0.5F);
  start(stoveBtnAni());
}

}  // namespace game
