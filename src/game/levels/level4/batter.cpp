// A trolley brings the ingredients. Flour, water, a second powder and milk are poured into the bowl, an egg is cracked
// over it and sugar goes in.
#include "game/levels/level4/level4.h"

namespace game {
namespace {

constexpr Vec3 kBowlPlace{0.65F, -0.59F};
// Added to the trolley's own x, so the items follow wherever the trolley stands: at x 3 they would
// go to 4.1.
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
  for (const auto& [name, tilt] : {std::pair{"powder", -65.0F}, std::pair{"powder2", -65.0F}, std::pair{"jug", 65.0F},
                                   std::pair{"milk", -65.0F}, std::pair{"sugar", 65.0F}}) {
    // The tilt is captured by value because the press comes long after this loop has ended. Each
    // item keeps its own sign: the powders and the milk tip by -65, the jug and the sugar by 65.
    rules_.onPress(named(name), [this, tilt](Obj item) {
      aimAt(item, bowl);
      item->setAngle(tilt);
    });
    // Letting go ends the pouring at whatever point it has reached: the bowl is disarmed, the item
    // stands upright again, and its sound and stream stop.
    rules_.onRelease(named(name), [this](Obj item) {
      handIndi->hide();
      disarm(bowl);
      pulse(item, true);
      item->setAngle(0);
      (item == jug || item == milk ? waterSound : powderound)->stop();
      streamOf(item)->stop();
    });
  }
  rules_.onPress(named("egg"), [this](Obj item) { aimAt(item, bowl); });
  rules_.onRelease(named("egg"), [this](Obj item) {
    handIndi->hide();
    disarm(bowl);
    pulse(item, true);
  });

  rules_.onStay(named("powder"), named("bowl"), [this] { powderPourFun(); });
  rules_.onStay(named("jug"), named("bowl"), [this] { waterPourFun(); });
  rules_.onStay(named("powder2"), named("bowl"), [this] { powderPourFun2(); });
  rules_.onStay(named("milk"), named("bowl"), [this] { milkPourFun(); });
  // The pours need a report for as long as the item is over the bowl, but the egg is cracked by a
  // single touch, so it reacts only to the beginning of the contact.
  rules_.onBegin(named("egg"), named("bowl"), [this] { eggCrackFun(); });
  rules_.onStay(named("sugar"), named("bowl"), [this] { sugarPourFun(); });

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

// Called for each report of a tool over the bowl. It returns true when fill says the pour is
// complete; the coin is paid then, and the callers start the next ingredient only on that answer.
bool level4::pourIntoBowl(Obj tool, Ref<AudioSource> sound, BowlChild layer, Vec3 rest) {
  const bool done = fill({.tool = tool,
                          .target = bowl,
                          .sound = sound,
                          .stream = streamOf(tool),
                          .fadesIn = {bowl->child(layer)},
                          .rest = rest});
  if (done) CoinMove();
  return done;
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
  // shelfX() reads the trolley's position at the moment of the call. The wait above matches the
  // trolley's 0.4 second slide; asked earlier, it would give a place the trolley had not reached
  // yet.
  slide(powder, {shelfX(), kTopShelf});
  slide(powder2, {shelfX(), kBottomShelf});
  slide(jug, {shelfX(), kMiddleShelf});
  co_await seconds(0.1F);
  // The second load waits off to the right until milkCome swaps it with the first.
  slide(milk, kMilkAside);
  slide(sugar, kSugarAside);
  slide(egg, kEggAside);
  co_await seconds(1);
  // Only the first ingredient is offered. Each finished step offers the next, which fixes the
  // order: powder, jug, powder2, milk, egg, sugar.
  offer(powder);
  putALlThingsInChoclatemix->play();
}

void level4::powderPourFun() {
  if (pourIntoBowl(powder, powderound, kFlourLayer, {shelfX(), kTopShelf})) start(jugCome());
}

Routine level4::jugCome() {
  co_await seconds(0.4F);
  co_await seconds(1);
  offer(jug);
}

void level4::waterPourFun() {
  if (pourIntoBowl(jug, waterSound, kWaterLayer, {shelfX(), kMiddleShelf})) start(powderCome2());
}

Routine level4::powderCome2() {
  co_await seconds(0.4F);
  co_await seconds(0.1F);
  offer(powder2);
}

void level4::powderPourFun2() {
  // It is sent to the trolley's shelf, and on to where the trolley stands at rest.
  if (!pourIntoBowl(powder2, powderound, kPowder2Layer, Vec3{shelfX(), kBottomShelf})) return;
  slide(powder2, kPowder2Rest);
  start(milkCome());
}

// Swaps the loads: the three used items go out to an x of about 16, and the milk, sugar and egg
// take their places at shelfX().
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
  // The height 1.97 repeats the one in milkCome, so the milk goes back to the shelf it came from.
  // The sugar's -1.86 is paired in the same way; change both places together.
  if (pourIntoBowl(milk, waterSound, kMilkLayer, {shelfX(), 1.97F})) start(eggCome());
}

Routine level4::eggCome() {
  co_await seconds(0.4F);
  offer(egg);
}

// The egg stays where it was dropped, and pays no coin.
Routine level4::eggCrack() {
  // The sugar is not offered until the egg's clip has been waited for.
  co_await dropByClip(egg, bowl, "eggMove2", eggCrackSound, 1.2F);
  start(sugarCome());
}

Routine level4::sugarCome() {
  co_await seconds(0.8F);
  offer(sugar);
}

void level4::sugarPourFun() {
  if (pourIntoBowl(sugar, powderound, kSugarLayer, {shelfX(), -1.86F})) start(itemsDone());
}

// The items are moved one by one, so sending off the trolley alone would leave them standing. The
// powders and the jug are not here because milkCome has already sent them away.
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
