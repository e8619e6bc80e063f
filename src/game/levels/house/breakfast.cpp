// The breakfast's forms of step, the egg and the toast.
#include "game/levels/house/breakfast.h"

#include "game/levels/house/house.h"

namespace game {

void Breakfast::addRules(TouchRules& rules) {
  addEggRules(rules);
  addJuiceRules(rules);
}

void Breakfast::addEggRules(TouchRules& rules) {
  // The target is captured by reference and read at each touch, so it must be a member that
  // outlives the rules; a local Obj passed here would dangle. The target is armed while the thing
  // is held and disarmed on release.
  const auto carried = [this, &rules](const char* name, const char* hand, const Obj& target) {
    rules.onPress(named(name), [this, hand, &target](Obj held) {
      level_.playHand(hand);
      arm(target);
      pulse(held, false);
    });
    rules.onRelease(named(name), [this, &target](Obj held) {
      level_.handIndi->hide();
      disarm(target);
      pulse(held, true);
    });
  };
  carried("egg", "handIndiFridgeNew", fryPan);
  carried("oil", "handIndiFridgeNew", fryPan);
  carried("braed1", "handIndiMachine2", machine2);
  carried("bread2", "handIndiMachine2", machine2);
  rules.pin(named("stove"));
  rules.onPress(named("stove"), [this] {
    level_.handIndi->hide();
    // Disarmed at once, before the routine's first wait, so that a second press does not start the
    // stove again.
    disarm(stove);
    level_.start(stoveOn());
  });
  rules.pin(named("toaster"));
  rules.onPress(named("toaster"), [this] {
    level_.handIndi->hide();
    disarm(machine2);
    level_.start(machineOn2());
  });
  rules.onBegin(named("egg"), named("fryPan"), [this] { level_.start(eggMove()); });
  rules.onBegin(named("oil"), named("fryPan"), [this] { level_.start(oilPour()); });
  rules.onBegin(named("braed1"), named("toaster"), [this] { level_.start(breadMOve1()); });
  rules.onBegin(named("bread2"), named("toaster"), [this] { level_.start(breadMOve2()); });
}

Routine Breakfast::offerStep(Obj item) {
  co_await seconds(0.8F);
  offer(item);
}

// Shared by pours: the sound and the stream start 0.1 s in and stop 2.5 s later, and the next step
// starts at 3.1 s. The clip is a view read after a wait, so its text must outlive the call; a
// string literal does.
Routine Breakfast::pourStep(Obj item, List<Obj> off, std::string_view clip, Ref<AudioSource> sound, Next next) {
  armAll(off, false);
  pulse(item, false);
  freeze(item);
  co_await seconds(0.1F);
  level_.tableClips().play(clip);
  sound->play();
  streamOf(item)->play();
  co_await seconds(2.5F);
  streamOf(item)->stop();
  item->child(0)->hide();
  sound->stop();
  co_await seconds(0.5F);
  level_.celebrate();
  // The next routine is created here, not when the pour was set up, so nothing of it runs early.
  level_.start(next());
}

Routine Breakfast::hintStep(float wait, std::string_view clip, Obj machine) {
  co_await seconds(wait);
  level_.playHand(clip);
  arm(machine);
}

// The next step starts after 0.1 + run + settle + last seconds, with the celebration falling
// before the last part. The toaster takes 0.1 + 3.4 + 1.6 + 0.5 = 5.6 s and celebrates at 5.1 s.
Routine Breakfast::machineStep(Machine machine) {
  log::info(machine.log);
  armAll(machine.off, false);
  co_await seconds(0.1F);
  level_.tableClips().play(machine.clip);
  machine.sound->play();
  co_await seconds(machine.run);
  machine.sound->stop();
  co_await seconds(machine.settle);
  level_.celebrate();
  // With last at 0, as for the stove, the next step starts directly after the celebration, 7 s
  // from the beginning.
  if (machine.last > 0) co_await seconds(machine.last);
  level_.start(machine.next());
}

// The egg.

Routine Breakfast::tableCoeme() {
  brushSpider->hide();
  co_await seconds(0.8F);
  resize(girls[0], {1, 1, 0}, 0.4F);
  co_await seconds(1);
  canvasTable->show();
  tween::moveTo(stove, {.position = kPlaces.stove, .time = 0.5F, .ease = Ease::easeInQuad, .local = true});
  level_.start(oilBlink());
}

// Not a coroutine itself: it hands back the one that pourStep makes, which keeps its own copies of
// the list and the next step.
Routine Breakfast::oilPour() {
  return pourStep(oil, {stove, fryPan, oil}, "oilMove", oilSound, [this] { return eggBlink(); });
}

// The egg's contact disarms the pan, the stove and the egg before any wait, so the egg cannot be
// picked up again while its clip plays. The crack sounds 1 s in, and the stove's button is hinted
// after 2.5 s.
Routine Breakfast::eggMove() {
  armAll({fryPan, stove, egg}, false);
  freeze(egg);
  level_.tableClips().play("eggMove");
  co_await seconds(1);
  eggCrackSound->play();
  co_await seconds(1.5F);
  level_.celebrate();
  level_.start(stoveBtnBlink());
}

Routine Breakfast::stoveBtnBlink() {
  // This is a plain function, so the stove is frozen as soon as it is called, before the 0.8 s
  // wait inside hintStep begins.
  freeze(stove);
  return hintStep(0.8F, "handIndiStoveBtn", stove);
}

Routine Breakfast::stoveOn() {
  return machineStep({.log = "stove",
                      .off = {stove, fryPan},
                      .clip = "stoveOn",
                      .sound = stoveSound,
                      .run = 6,
                      .settle = 0.9F,
                      .last = 0,
                      .next = [this] { return eggDone(); }});
}

Routine Breakfast::eggDone() {
  co_await seconds(1);
  canvasTable->show();
  tween::moveTo(oil, {.position = kPlaces.oilGone, .time = 0.5F, .ease = Ease::easeInBounce, .local = true});
  tween::moveTo(egg, {.position = kPlaces.eggGone, .time = 0.5F, .ease = Ease::easeInExpo, .local = true});
  tween::moveTo(stove, {.position = kPlaces.stoveGone, .time = 0.5F, .ease = Ease::easeInQuad, .local = true});
  // The three things take 0.5 s to leave, so the table is clear of them before the toast's step
  // starts.
  co_await seconds(1);
  level_.start(foodCome2());
}

void Breakfast::oilPourFun() {
  level_.start(oilPour());
}
void Breakfast::eggMoveFun() {
  level_.start(eggMove());
}
// Starts the same routine as a press on the stove, but leaves the hand showing; machineFun2
// differs from the toaster's press in the same way.
void Breakfast::stoveFun() {
  level_.start(stoveOn());
}

// The toast.

Routine Breakfast::foodCome2() {
  co_await seconds(0.7F);
  tween::moveTo(plate, {.position = kPlaces.toastPlate, .time = 0.5F, .ease = Ease::easeInBounce, .local = true});
  tween::moveTo(machine2, {.position = kPlaces.toaster, .time = 0.5F, .ease = Ease::easeInQuad, .local = true});
  // Matches the 0.5 s slides, so the first slice is not hinted until the plate and the toaster are
  // in place.
  co_await seconds(0.5F);
  level_.start(breadBlink1());
}

Routine Breakfast::breadStep(Obj slice, std::string_view clip, Next next) {
  // The toaster is both the slices' target and, later, the button. It is disarmed here as a slice
  // goes in, and machineBlink2 arms it again for the press.
  disarm(machine2);
  disarm(slice);
  freeze(slice);
  // The slice itself is hidden at once, and the clip alone shows what follows for the next second.
  slice->hide();
  level_.tableClips().play(clip);
  co_await seconds(1);
  level_.celebrate();
  level_.start(next());
}

// The hint comes 0.8 s after the step starts, and the toaster is armed together with it, so it can
// be pressed from then on.
Routine Breakfast::machineBlink2() {
  return hintStep(0.8F, "handIndiMachine2Btn", machine2);
}

Routine Breakfast::machineOn2() {
  return machineStep({.log = "machine2",
                      .off = {machine2},
                      .clip = "toasterOn",
                      .sound = machineSound2,
                      .run = 3.4F,
                      .settle = 1.6F,
                      .last = 0.5F,
                      .next = [this] { return foodDone2(); }});
}

// The toast's things slide off for 0.5 s, the same time as the wait after them, and the next
// course starts 1.2 s from the beginning.
Routine Breakfast::foodDone2() {
  co_await seconds(0.7F);
  tween::moveTo(plate, {.position = kPlaces.toastPlateGone, .time = 0.5F, .ease = Ease::easeInQuad, .local = true});
  tween::moveTo(machine2, {.position = kPlaces.toasterGone, .time = 0.5F, .ease = Ease::easeInQuad, .local = true});
  co_await seconds(0.5F);
  level_.start(foodCome3());
}

void Breakfast::breadMoveFun1() {
  level_.start(breadMOve1());
}
void Breakfast::breadMoveFun2() {
  level_.start(breadMOve2());
}
void Breakfast::machineFun2() {
  level_.start(machineOn2());
}

}  // namespace game
