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

}  // namespace

// The board brings the flour, the second powder, the milk and the jug, which stand on the counter behind the bowl; the
// egg and the sugar take the milk's and the second powder's places; then everything goes off to the right and the
// grater comes up beside the bowl.
const BatterStage::Entrances level5::kBatterEntrances{
    .bowl = {{0,
              {{&Batter::bowl, kBatterPlaces.bowl},
               {&Batter::board, kBoardPlace},
               {&Batter::powder, kBatterPlaces.powder},
               {&Batter::powder2, kBatterPlaces.powder2},
               {&Batter::milk, kBatterPlaces.milk},
               {&Batter::jug, kBatterPlaces.jug}}},
             {1, {}}},
    .jug = {{0.4F, {}}, {0.1F, {}}, {1, {}}},
    .powder2 = {{0.4F, {}}, {0.1F, {}}},
    .milk = {{0.4F, {}}, {0.1F, {}}},
    .egg = {{0.4F,
             {{&Batter::milk, {15.6F, -0.32F}},
              {&Batter::powder2, {17.28F, 0.14F}},
              {&Batter::sugar, kBatterPlaces.sugar},
              {&Batter::egg, kBatterPlaces.egg}}},
            {1, {}}},
    .sugar = {{0.5F, {}}, {0.1F, {}}},
    .whisk = {{1.2F,
               {{&Batter::board, {13.54F, 0.23F}},
                {&Batter::powder, {12.3F, 0.1F}},
                {&Batter::powder2, {17.28F, 0.14F}},
                {&Batter::milk, {15.6F, -0.32F}},
                {&Batter::egg, {15.6F, -0.36F}},
                {&Batter::jug, {14.1F, -0.18F}},
                {&Batter::sugar, {13.67F, 0.18F}},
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

Routine level5::bowlCome() {
  slide(bowlIce2, {3.92F, -10.9F});
  return batter.bowlCome();
}

}  // namespace game
