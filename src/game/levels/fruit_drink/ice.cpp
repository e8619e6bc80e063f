// The fridge opens and its ice tray is emptied into the ice bowl; the hammer crushes the ice, which goes into the jug,
// and the juicer is held until the juice is made.
#include "game/levels/fruit_drink/fruit_drink.h"

namespace game {
namespace {

// The door is opened by scale alone: the negative x mirrors it, and 0.65 narrows it.
constexpr Vec3 kDoorOpen{-0.65F, 1, 0};
constexpr Vec3 kDoorShut{1, 1, 0};
constexpr Vec3 kHammerAway{-0.48F, -10.74F};  // lower than it went, while the ice is poured

}  // namespace

void level8::addIceRules() {
  aimRows(named("trayIce"), bowlIce, 0.7F);
  rules_.onBegin(named("trayIce"), named("bowlIce"), [this] { trayIcemoveFun(); });

  // The links are set while the level is being constructed, so they look up bowlIce and its
  // children when they run, not here.
  ice.links.anvil = [this] {
    return IceStage::Anvil{.hint = bowlIce, .target = bowlIce, .shakes = bowlIce->child(kIceBlock)};
  };
  ice.links.crushed = [this] {
    const Obj crushed = bowlIce->child(kCrushedIce);
    crushed->show();
    slide(crushed, {0.05F, 0.2F}, 0.3F);
    // The block slides out of the bowl as the crushed ice slides in; bowlIceBlink hides it half a
    // second into its own run, after this 0.3 s slide.
    slide(bowlIce->child(kIceBlock), {0.17F, -11.21F}, 0.3F);
  };
  ice.links.afterCrushing = [this] { return bowlIceBlink(); };
  ice.addRules(rules_);
  rules_.onStay(named("bowlIce"), named("jugJuicer"), [this] { icePour(); });

  rules_.onHold(
      named("juicer"),
      [this] {
        handIndi->show();
        juicerWorkingFun();
      },
      [this] {
        handIndi->show();
        juicerWorkingStopFun();
      });
}

void level8::setFridgeOpen(bool open) const {
  doorSound->play();
  resize(fridge->child(kFridgeDoorChild), open ? kDoorOpen : kDoorShut);
}

// The door opens 0.7 s after the fridge sets out, and the tray can be taken 2 s from the start.
Routine level8::fridgeCome() {
  co_await seconds(0.8F);
  slide(bowlIce, {0.26F, -1.3F});
  slide(fridge, kStepPlaces.fridge);
  co_await seconds(0.7F);
  setFridgeOpen(true);
  co_await seconds(0.5F);
  offer(trayIce);
}

Routine level8::tryaIceMoveOut() {
  drop(trayIce, bowlIce);
  dragSound->play();
  // Hiding the tray and showing the block happen with no wait between them, so the ice seems to
  // pass from one to the other.
  trayIce->hide();
  bowlIce->child(kIceBlock)->show();
  co_await seconds(0.5F);
  celebrate();
  co_await seconds(0.5F);
  // The door is given half a second to shut before the fridge leaves; the hammer follows 0.3 s
  // later, 1.8 s from the start.
  setFridgeOpen(false);
  co_await seconds(0.5F);
  slide(fridge, kStepPlaces.fridgeGone);
  co_await seconds(0.3F);
  start(hammerBlink());
}

Routine level8::hammerBlink() {
  return bringIn(ice.hammer, kIcePlaces.hammer, 0.5F, 0.5F);
}

// The bowl shrinks to 0.4 of its size before it is offered for pouring; the 0.5 s wait outlasts
// the 0.3 s resize.
Routine level8::bowlIceBlink() {
  co_await seconds(0.5F);
  bowlIce->child(kIceBlock)->hide();
  resize(bowlIce, {0.4F, 0.4F, 0}, 0.3F);
  slide(ice.hammer, kHammerAway);
  co_await seconds(0.5F);
  offer(bowlIce);
}

// The contact rule may call this repeatedly while the bowl is over the jug; the juicer's hint
// starts only on a call where pourIn returns true.
void level8::icePour() {
  if (juicing().pourIn(bowlIce, streamOf(bowlIce, kIceStream), powderound, Juicing::kIceLayer, {-2.75F, -10.75F})) {
    start(juicerIndi());
  }
}

Routine level8::juicerIndi() {
  co_await seconds(0.5F);
  pointAt(bakery.juices.juicer, 1);
  offer(bakery.juices.juicer);
}

void level8::juicerWorkingFun() {
  juicing().press();
}

void level8::juicerWorkingStopFun() {
  juicing().release();
}

Routine level8::juicerDone() {
  return Juicing::finish(juicing(), [this] {
    bakery.shelf.itemDropCount = 0;
    return glassCome();
  });
}

}  // namespace game
