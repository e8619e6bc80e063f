// A rack of jam jars comes in, and any jar glazes any donut, as often as the child likes, until the tick.
#include <array>

#include "game/levels/donuts/donuts.h"

namespace game {
namespace {

constexpr Vec3 kTrayAside{-2.75F, -1.23F};
constexpr float kJarTilt = 150;

}  // namespace

Piping level4::glazing() {
  return {.level = *this,
          .rack = hanger,
          .tools = creams,
          .creams = creamSprite,
          .rests = creamPos,
          .targets = creamBowl,
          .tick = tickBtn3,
          .nozzleChild = kJarNozzle,
          .layerChild = kGlaze,
          .tilt = kJarTilt,
          .orders = {.offered = 90, .held = 95, .putDown = 89, .finished = 41}};
}

void level4::addGlazingRules() {
  rules_.onPress(tagged(kJarTag), [this](Obj jar) {
    jarCounter = jar->number();
    pointAt(bowl3, 1);
    heartbeat(jar, false);
    jar->setOrder(glazing().orders.held);
    jar->setAngle(kJarTilt);
    arm(jar->child(kJarNozzle));
  });
  rules_.onRelease(tagged(kJarTag), [this](Obj jar) { glazing().putDown(jar); });
  rules_.onStay(named("jamCollider"), tagged(kDonutTag),
                [this](Obj nozzle, Obj donut) { creamPour(nozzle->parent(), donut); });
}

Routine level4::jamCome() {
  co_await seconds(0.5F);
  slide(bowl3, kTrayAside);
  slide(hanger, kStepPlaces.rack);
  co_await seconds(0.8F);
  glazing().offerAll();
}

// A jar that has finished its glaze is on its way home, and glazes nothing more.
void level4::creamPour(Obj jar, Obj donut) {
  if (isPlaced(jar)) return;
  colorCounter = jar->number();
  donutCounter = donut->number();
  const std::array looks{&creamSprite, &creamSprite2, &creamSprite3, &creamSprite4, &creamSprite5, &creamSprite6};
  const Sprite look =
      donutCounter >= 0 && donutCounter < std::ssize(looks) ? (*looks[donutCounter])[colorCounter] : Sprite{};
  if (glazing().pipe(jarCounter, donut, look)) start(&level4::jamCome);
}

// Once only: it also ends the offer that a glaze just finished would make again.
void level4::tickPress3() {
  if (!glazing().finish({26.38F, 0.17F})) return;
  stop(&level4::jamCome);
  slide(bowl3, kStepPlaces.served);
  start(decoration.decGridCome());
}

}  // namespace game
