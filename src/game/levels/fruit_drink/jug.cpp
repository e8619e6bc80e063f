// The juicer comes, the plate of cut fruit is tipped into its jug, and powder, water and sugar are poured after it.
#include "game/levels/fruit_drink/fruit_drink.h"

namespace game {
namespace {

constexpr float kIceHandTilt = -42;

}  // namespace

void level8::addJugRules() {
  filling.addRules(rules_, jugJuicer, {.name = "bowlIce", .tilt = JugFilling::kPouringTilt, .streamChild = kIceStream},
                   // The hand is placed over the jug, but not shown.
                   [this](Obj item) {
                     handIndi->setAngle(item == bowlIce ? kIceHandTilt : kHandTilt);
                     handIndi->setPosition(bakery.juices.juicer->position() + Vec3{0, 2.8F});
                   });
  rules_.onStay(named("plate2"), named("jugJuicer"), [this] { filling.fruitMoveFun(); });
}

}  // namespace game
