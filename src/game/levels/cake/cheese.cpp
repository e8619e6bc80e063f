// The cheese: its plate slides to where the batter's tools wait, and the cheese, carried over the bowl, drops in.
#include "game/levels/cake/cake_level.h"

namespace game {
namespace {

constexpr Vec3 kToolPlace{4.41F, 0.32F};
constexpr Vec3 kToolParked{4.41F, -10.32F};

}  // namespace

void CakeLevel::addCheeseRules() {
  rules_.onPress(named("cheez"), [this](Obj cheese) {
    playHand("handIndiBowl");
    arm(bowl);
    pulse(cheese, false);
  });
  rules_.onRelease(named("cheez"), [this](Obj cheese) { stopAiming(cheese, bowl); });
  rules_.onStay(named("cheez"), named("bowl"), [this] { cheezMoveFun(); });
}

Routine CakeLevel::plateCheezCome() {
  co_await seconds(0.4F);
  slide(jug, kToolParked);
  co_await seconds(0.1F);
  slide(plateCheez, kToolPlace);
  offer(cheez);
}

// Every contact starts one, but the first switches both shapes off at once, so one drop starts one.
Routine CakeLevel::cheezMove() {
  disarm(bowl);
  retire(cheez);
  co_await seconds(0.1F);
  const Obj inBowl = bowl->child(kCheeseInBowl);
  co_await lowerOnto(cheez, inBowl);
  inBowl->show();
  co_await seconds(0.3F);
  celebrate();
  cheerStep();
  start(milkCome());
}

Routine CakeLevel::lowerOnto(Obj item, Obj place) {
  dragSound->play();
  slideInWorld(item, place->position() + Vec3{0, 2}, 0.3F);
  co_await seconds(0.3F);
  slideInWorld(item, place->position() + Vec3{0, 0.5F}, 0.2F);
  co_await seconds(0.2F);
  item->hide();
}

}  // namespace game
