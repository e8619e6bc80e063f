// A trolley brings the ingredients. Flour, water, a second powder and milk are poured into the bowl, an egg is cracked
// over it and sugar goes in.
#include "game/levels/donuts/donuts.h"

namespace game {
namespace {

constexpr Vec3 kBowlPlace{0.65F, -0.59F};
constexpr float kPouringTilt = 65;  // the other way round for some of them
constexpr float kShelfFromTrolley = 1.1F;
constexpr float kTopShelf = 1.8F;
constexpr float kMiddleShelf = -0.2F;
constexpr float kBottomShelf = -2.05F;
constexpr Vec3 kPowder2Rest{6.14F, kBottomShelf};
// Off the right edge, where the trolley's other load waits.
constexpr Vec3 kMilkAside{16.13F, 1.67F};
constexpr Vec3 kSugarAside{16.15F, -2.16F};
constexpr Vec3 kEggAside{16.25F, -0.33F};

}  // namespace

void level4::addBatterRules() {
  addPourers(*this, rules_, bowl, "bowl",
             {{.name = "powder", .tilt = -kPouringTilt, .pours = [this] { powderPourFun(); }},
              {.name = "powder2", .tilt = -kPouringTilt, .pours = [this] { powderPourFun2(); }},
              {.name = "jug", .tilt = kPouringTilt, .liquid = true, .pours = [this] { waterPourFun(); }},
              {.name = "milk", .tilt = -kPouringTilt, .liquid = true, .pours = [this] { milkPourFun(); }},
              {.name = "sugar", .tilt = kPouringTilt, .pours = [this] { sugarPourFun(); }},
              {.name = "egg", .carried = true, .pours = [this] { eggCrackFun(); }}},
             {.show = [this](Obj) { pointAt(bowl, 1); }});

  // The machine's handle, which stays where it is.
  rules_.pin(named("handle"));
  rules_.onPress(named("handle"), [this] {
    handIndi->hide();
    machineWorkingFun();
  });
  rules_.onRelease(named("handle"), [this] {
    handIndi->show();
    machineWorkingStopFun();
  });
}

float level4::shelfX() const {
  return platesItems->position().x + kShelfFromTrolley;
}

Routine level4::bowlCome() {
  slide(bowl, kBowlPlace);
  co_await seconds(0.3F);
  start(itemsCome());
}

Routine level4::itemsCome() {
  co_await seconds(0.2F);
  slide(bowl, kBowlPlace);
  slide(platesItems, plateItemPos->position() + Vec3{0, -0.05F}, 0.4F);
  co_await seconds(0.4F);
  slide(powder, {shelfX(), kTopShelf});
  slide(powder2, {shelfX(), kBottomShelf});
  slide(jug, {shelfX(), kMiddleShelf});
  co_await seconds(0.1F);
  slide(milk, kMilkAside);
  slide(sugar, kSugarAside);
  slide(egg, kEggAside);
  co_await seconds(1);
  offer(powder);
  putALlThingsInChoclatemix->play();
}

void level4::powderPourFun() {
  if (pourInto(*this, {powder, streamOf(powder), bowl, kFlourLayer, powderound, {shelfX(), kTopShelf}}))
    start(jugCome());
}

Routine level4::jugCome() {
  co_await seconds(0.4F);
  co_await seconds(1);
  offer(jug);
}

void level4::waterPourFun() {
  if (pourInto(*this, {jug, streamOf(jug), bowl, kWaterLayer, waterSound, {shelfX(), kMiddleShelf}}))
    start(powderCome2());
}

Routine level4::powderCome2() {
  co_await seconds(0.4F);
  co_await seconds(0.1F);
  offer(powder2);
}

void level4::powderPourFun2() {
  // It is sent to the trolley's shelf, and on to where the trolley stands at rest.
  if (!pourInto(*this, {powder2, streamOf(powder2), bowl, kPowder2Layer, powderound, Vec3{shelfX(), kBottomShelf}}))
    return;
  slide(powder2, kPowder2Rest);
  start(milkCome());
}

Routine level4::milkCome() {
  co_await seconds(1.2F);
  slide(powder, {16.17F, kTopShelf});
  slide(powder2, {16.14F, kBottomShelf});
  slide(jug, {16.23F, kMiddleShelf});
  slide(milk, {shelfX(), 1.97F});
  slide(sugar, {shelfX(), -1.86F});
  slide(egg, {shelfX(), -0.03F});
  co_await seconds(0.1F);
  offer(milk);
}

void level4::milkPourFun() {
  if (pourInto(*this, {milk, streamOf(milk), bowl, kMilkLayer, waterSound, {shelfX(), 1.97F}})) start(eggCome());
}

Routine level4::eggCome() {
  co_await seconds(0.4F);
  offer(egg);
}

// The egg stays where it was dropped, and pays no coin.
Routine level4::eggCrack() {
  co_await dropByClip(egg, bowl, "eggMove2", eggCrackSound, 1.2F);
  start(sugarCome());
}

Routine level4::sugarCome() {
  co_await seconds(0.8F);
  offer(sugar);
}

void level4::sugarPourFun() {
  if (pourInto(*this, {sugar, streamOf(sugar), bowl, kSugarLayer, powderound, {shelfX(), -1.86F}})) start(itemsDone());
}

Routine level4::itemsDone() {
  co_await seconds(1);
  slide(milk, kMilkAside);
  slide(sugar, kSugarAside);
  slide(egg, kEggAside);
  slide(platesItems, {16.12F, 0.09F});
  co_await seconds(0.5F);
  start(machineIndi());
}

}  // namespace game
