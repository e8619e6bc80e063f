// Powder, water, a second powder, milk, an egg and sugar go into the bowl, and the grater makes one mixture of them:
// the batter stage, with its tools on a board. The grater stirs twice in this level, so its touches are the level's.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

using Batter = BatterStage;

constexpr int kRestingOrder = 51;
constexpr float kRestingTilt = -51;
constexpr int kFirstLayers = 7;  // of the bowl's items, for the first grater
constexpr int kAllLayers = 13;
constexpr float kOffTheRight = 10;  // how far right of its place a tool waits, and goes

constexpr Vec3 offTheRight(Vec3 place) {
  return place + Vec3{kOffTheRight, 0};
}

}  // namespace

// The board brings the flour, the jug and the second powder, which stand in a row on the counter behind the bowl. Each
// tool that has poured goes off to the right along the counter, and the next comes in from there to the place left
// free: the milk to the jug's, the egg to the flour's and the sugar to the second powder's. Once the sugar is in, the
// board goes off to the right and the grater comes up beside the bowl.
const BatterStage::Entrances level5::kBatterEntrances{
    .bowl = {{0,
              {{&Batter::bowl, kBatterPlaces.bowl},
               {&Batter::board, kBoardPlace},
               {&Batter::powder, kBatterPlaces.powder},
               {&Batter::powder2, kBatterPlaces.powder2},
               {&Batter::jug, kBatterPlaces.jug}}},
             {1, {}}},
    .jug = {{0.4F, {{&Batter::powder, offTheRight(kBatterPlaces.powder)}}}, {0.1F, {}}, {1, {}}},
    .powder2 = {{0.4F, {{&Batter::jug, offTheRight(kBatterPlaces.jug)}}}, {0.1F, {}}},
    .milk = {{0.4F, {{&Batter::powder2, offTheRight(kBatterPlaces.powder2)}, {&Batter::milk, kBatterPlaces.milk}}},
             {0.1F, {}}},
    .egg = {{0.4F,
             {{&Batter::milk, offTheRight(kBatterPlaces.milk)},
              {&Batter::sugar, kBatterPlaces.sugar},
              {&Batter::egg, kBatterPlaces.egg}}},
            {1, {}}},
    .sugar = {{0.5F, {}}, {0.1F, {}}},
    .whisk = {{1.2F,
               {{&Batter::board, {13.54F, 0.23F}},
                {&Batter::powder, offTheRight(kBatterPlaces.powder)},
                {&Batter::powder2, offTheRight(kBatterPlaces.powder2)},
                {&Batter::milk, offTheRight(kBatterPlaces.milk)},
                {&Batter::egg, offTheRight(kBatterPlaces.egg)},
                {&Batter::jug, offTheRight(kBatterPlaces.jug)},
                {&Batter::sugar, offTheRight(kBatterPlaces.sugar)},
                {&Batter::grander, kBatterPlaces.whisk}}},
              {1, {}}},
};

void level5::addBatterRules() {
  batter.links.afterWhisk = [this] {
    mixAllThing->play();
    return machines.iceCreamMachineComes();
  };
  batter.addRules(rules_);

  rules_.onPress(named("grander"), [this](Obj grater) {
    arrow->show();
    playHand(BatterStage::kBowlHint);
    handIndi->hide();
    arm(batter.bowlCollider);
    pulse(grater, false);
    grater->setAngle(0);
  });
  rules_.onRelease(named("grander"), [this](Obj grater) {
    arrow->hide();
    handIndi->hide();
    disarm(batter.bowlCollider);
    pulse(grater, true);
    grater->setAngle(kRestingTilt);
    grater->setOrder(kRestingOrder);
    batter.mixParticle->stop();
    tableClips().stop();
    batter.granderSOund->stop();
    for (int i = granderTurn2 ? kFirstLayers : 0; i < (granderTurn2 ? kAllLayers : kFirstLayers); ++i) {
      tween::stop(batter.bowlItems[i]);
    }
    disarm(batter.bowl);
  });
  rules_.onStay(named("grander"), named("bowlCollider"), [this] {
    arrow->hide();
    if (granderTurn2) {
      sideSteps.granderRub2();
    } else {
      batter.granderRub();
    }
  });
}

// The crushed ice slides off along the counter to the right, out of the way of the batter, and waits there to come
// back for the glass; once it has gone, the batter's bowl and its things come in.
Routine level5::bowlCome() {
  constexpr float kAside = 0.6F;
  slide(bowlIce2, {13.5F, Wrapper::kWrapperPlaces.bowlIce2.y}, kAside);
  co_await seconds(kAside);
  co_await batter.bowlCome();
}

}  // namespace game
