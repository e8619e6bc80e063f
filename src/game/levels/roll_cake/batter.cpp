// The chocolate, two powders, water, milk and sugar are poured into the bowl on the stove, one after the other.
#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

constexpr Vec3 kChocolateBowlPlace{5.17F, 0.05F};
constexpr Vec3 kPowderPlace{3.63F, -1.67F};
constexpr Vec3 kJugPlace{5.86F, -1.72F};
constexpr Vec3 kPowder2Place{-3.59F, -1.7F};
constexpr Vec3 kMilkPlace{-5.9F, -1.14F};
constexpr Vec3 kSugarPlace{-5.81F, -1.58F};
constexpr Vec3 kEggBelow{3.44F, -11.83F};
constexpr Vec3 kSugarBelow{-5.81F, -11.58F};

}  // namespace

void level3::addBatterRules() {
  struct Pour {
    const char* name;
    float tilt;
    int stream;
    bool liquid;
  };
  for (const Pour pour : {Pour{"bowl2", 65, 1, false}, Pour{"powder", -65, 0, false}, Pour{"jug", 65, 0, true},
                          Pour{"powder2", -65, 0, false}, Pour{"milk", -65, 0, true}, Pour{"sugar", 65, 0, false}}) {
    rules_.onPress(named(pour.name), [this, pour](Obj item) {
      playHand("handIndiBowl");
      arm(bowl);
      pulse(item, false);
      item->setAngle(pour.tilt);
    });
    rules_.onRelease(named(pour.name), [this, pour](Obj item) {
      stopAiming(bowl);
      pulse(item, true);
      item->setAngle(0);
      streamOf(item, pour.stream)->stop();
      (pour.liquid ? waterSound : powderound)->stop();
    });
  }
  rules_.onStay(named("bowl2"), named("bowl"), [this] { choclatePour(); });
  rules_.onStay(named("powder"), named("bowl"), [this] { powderPourFun(); });
  rules_.onStay(named("jug"), named("bowl"), [this] { waterPourFun(); });
  rules_.onStay(named("powder2"), named("bowl"), [this] { powderPourFun2(); });
  rules_.onStay(named("milk"), named("bowl"), [this] { milkPourFun(); });
  rules_.onStay(named("sugar"), named("bowl"), [this] { sugarPourFun(); });
}

bool level3::pourIntoBowl(Obj tool, Ref<AudioSource> sound, int streamChild, BowlChild layer, Vec3 rest) {
  const bool done = fill({.tool = tool,
                          .target = bowl,
                          .sound = sound,
                          .stream = streamOf(tool, streamChild),
                          .fadesIn = {bowl->child(layer)},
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
  slide(bowl, {-0.09F, 0.03F});
  slide(stove, {0, -0.52F});
  co_await seconds(1);
  offer(bowl2);
  stoveCook->play();
  isToolDone = false;
}

void level3::choclatePour() {
  if (pourIntoBowl(bowl2, powderound, 1, kChocolateLayer, kChocolateBowlPlace)) start(itemsCome());
}

Routine level3::itemsCome() {
  slide(bowl2, {5.17F, -10.05F});
  slide(platesItems, {0.05F, -2.08F});
  co_await seconds(0.3F);
  slide(powder, kPowderPlace);
  co_await seconds(0.1F);
  slide(powder2, kPowder2Place);
  co_await seconds(0.1F);
  slide(milk, kMilkPlace);
  co_await seconds(0.1F);
  slide(jug, kJugPlace);
  co_await seconds(0.1F);
  slide(sugar, kSugarBelow);
  slide(egg, kEggBelow);
  co_await seconds(1);
  offer(powder);
  putALlThingsInChoclatemix->play();
  isToolDone = false;
}

void level3::powderPourFun() {
  if (pourIntoBowl(powder, powderound, 0, kPowderLayer, kPowderPlace)) start(jugCome());
}

Routine level3::jugCome() {
  co_await seconds(0.4F);
  co_await seconds(1);
  offer(jug);
  isToolDone = false;
}

void level3::waterPourFun() {
  if (pourIntoBowl(jug, waterSound, 0, kWaterLayer, kJugPlace)) start(powderCome2());
}

Routine level3::powderCome2() {
  co_await seconds(0.4F);
  co_await seconds(0.1F);
  offer(powder2);
  isToolDone = false;
}

void level3::powderPourFun2() {
  if (pourIntoBowl(powder2, powderound, 0, kPowder2Layer, kPowder2Place)) start(milkCome());
}

Routine level3::milkCome() {
  co_await seconds(0.4F);
  co_await seconds(0.1F);
  offer(milk);
  isToolDone = false;
}

void level3::milkPourFun() {
  if (pourIntoBowl(milk, waterSound, 0, kMilkLayer, kMilkPlace)) start(eggCome());
}

Routine level3::sugarCome() {
  co_await seconds(0.8F);
  offer(sugar);
  isToolDone = false;
}

void level3::sugarPourFun() {
  if (pourIntoBowl(sugar, powderound, 0, kSugarLayer, kSugarPlace)) start(itemsDone());
}

Routine level3::itemsDone() {
  co_await seconds(1);
  slide(powder2, {-3.59F, -11.7F});
  co_await seconds(0.1F);
  slide(jug, {5.86F, -11.72F});
  co_await seconds(0.1F);
  slide(sugar, kSugarBelow);
  slide(egg, kEggBelow);
  co_await seconds(0.1F);
  slide(platesItems, {0.05F, -12.08F});
  co_await seconds(0.5F);
  start(stoveBtnAni());
}

}  // namespace game
