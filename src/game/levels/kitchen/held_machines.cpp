/*
 * Connects the touches on three held buttons to their machines, and each frame turns the holding
 * into progress on the level's bar. A press or release goes through a Hold built afresh from the
 * machine's flag, button, sound and particles, so the flags here are the state that lasts between
 * touches. update() then passes each flag to heldTick, and when that reports the bar full, the
 * matching step is started from the kitchen's table.
 */
#include "game/levels/kitchen/held_machines.h"

#include "game/levels/kitchen/kitchen.h"
#include "game/recipe/verbs.h"

namespace game::kitchen {

HeldMachines::HeldMachines(levelFries& kitchen) : kitchen_(kitchen) {
  TouchRules& rules = kitchen.rules();
  rules.onPress(named("tap"), [this] { nullWorking(); });
  rules.onPress(named("juicer"), [this] { juicerWorkingFun(); });
  rules.onPress(named("btnFridge"), [this] { fridgeWorkingFun(); });
  rules.onRelease(named("tap"), [this] { nullWorkingStop(); });
  rules.onRelease(named("juicer"), [this] { juicerWorkingStopFun(); });
  rules.onRelease(named("btnFridge"), [this] { fridgeWorkingStopFun(); });
}

Hold HeldMachines::tapHold() {
  return {
      .level = kitchen_, .working = isNullWorking, .button = tap, .sound = kitchen_.waterSound, .particles = waterFall};
}

// The button is also the thing that shakes here, while the fridge below shakes its body and not
// its button.
Hold HeldMachines::juicerHold() {
  return {.level = kitchen_,
          .working = isJuicerWorking,
          .button = juicer,
          .sound = juicerSound,
          .particles = mixParticleJuicer,
          .shaken = {juicer}};
}

Hold HeldMachines::fridgeHold() {
  return {.level = kitchen_,
          .working = isfridgeWorking,
          .button = btnFridge,
          .sound = fridgeSound,
          .particles = fridgeParticle,
          .shaken = {fridge}};
}

// The potato is shaken apart from the Hold, so a release leaves the shaking alone and wash() ends
// it. itemCount must already be the index of the potato under the tap.
void HeldMachines::nullWorking() {
  tapHold().press();
  tween::shakePosition(kitchen_.potatos[kitchen_.itemCount],
                       {.x = kPotatoShake.x, .y = kPotatoShake.y, .time = kPotatoShakeTime, .loop = Loop::pingPong});
}

void HeldMachines::nullWorkingStop() {
  tapHold().release();
}

void HeldMachines::juicerWorkingFun() {
  juicerHold().pressShaking(juicer);
}

void HeldMachines::juicerWorkingStopFun() {
  juicerHold().release();
}

void HeldMachines::fridgeWorkingFun() {
  fridgeHold().pressShaking(fridge);
}

void HeldMachines::fridgeWorkingStopFun() {
  fridgeHold().release();
}

void HeldMachines::update() {
  wash();
  juice();
  if (kitchen_.dish() == levelFries::Dish::potatoEgg) cool();
}

// The dirt fades as the bar was before the frame's step; the done step clears the flag as it starts.
void HeldMachines::wash() {
  // At 0.006 a frame an empty bar passes 0.97 after about 162 held frames, however many holds they
  // are spread over.
  if (!isNullWorking) return;
  const Obj potato = kitchen_.potatos[kitchen_.itemCount];
  if (!heldTick(kitchen_, isNullWorking, kWashRate, {}, {potato->child(kDirtChild)})) return;
  stopTweens({potato});
  // The bar is shared, so it is emptied before the next potato or machine counts on it.
  kitchen_.clearBar();
  if (kitchen_.dish() == levelFries::Dish::fries) kitchen_.start(kitchen_.steps.nullDone());
  if (kitchen_.dish() == levelFries::Dish::potatoEgg) kitchen_.start(kitchen_.steps.nullDone2());
}

// The juice follows the bar as it is after the frame's step.
void HeldMachines::juice() {
  if (!isJuicerWorking) return;
  // The same child as Juices::kJuice, which juicerCome2 makes transparent again for the second
  // juice; the two numbers must stay equal.
  const Obj layer = kitchen_.jugJuicer->child(kJuiceChild);
  if (heldTick(kitchen_, isJuicerWorking, kJuiceRate, {})) {
    // The bar ends a little short of 1, so the layer is made fully opaque by hand. The return
    // matters too: juicerDone empties the bar, and the last line would then read that value and
    // fade the juice out.
    layer->setAlpha(kOpaque);
    kitchen_.start(kitchen_.steps.juicerDone());
    return;
  }
  layer->setAlpha(kitchen_.statusSlider->value());
}

void HeldMachines::cool() {
  if (heldTick(kitchen_, isfridgeWorking, kCoolRate, {})) kitchen_.start(kitchen_.steps.fridgeDone());
}

}  // namespace game::kitchen
