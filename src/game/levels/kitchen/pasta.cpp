/*
 * Runs the pasta dish as a relay of short coroutines: one brings something in and offers it, the
 * player's touch starts the next. The pot takes the pastes and the dry portions, is heated and
 * stirred, then makes way for the vegetables; later the pan takes the seasonings and the cooked
 * portions. The pours run in Pours, which comes back here through `steps`. Both series of portions
 * are counted in its `pastaCount`, so that counter must stand at zero when either begins.
 */
#include "game/levels/kitchen/pasta.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/kitchen/routing.h"

namespace game::kitchen {
namespace {

// The next of a series comes to its place and is offered; it is the one in play from then on.
Routine offerNext(Obj* inPlay, Obj next, Vec3 place, float lead) {
  // `inPlay` is written only after this wait, so it must point at something that outlives the
  // coroutine, here a field of Pours. Until then it still names the previous item.
  co_await seconds(lead);
  *inPlay = next;
  slide(next, place);
  co_await seconds(0.4F);
  offer(next);
}

// The holder of the portions comes, or stays where it came to, and its next portion is offered.
Routine holderCome(Obj holder, Vec3 place, Obj portion) {
  co_await seconds(0.4F);
  slide(holder, place);
  offer(portion);
}

}  // namespace

Routine dropPortion(levelFries& level, Obj portion, Obj target, Obj place) {
  // Disarmed before the first wait: the caller's count moves on only when the drop is over, so
  // another contact meanwhile would drop the same portion again.
  disarm(target);
  retire(portion);
  co_await seconds(0.1F);
  level.dragSound->play();
  // Two stages, 0.3 s to 2 units above the place and 0.2 s down to half a unit above it, before
  // the place's own picture replaces the portion.
  slideInWorld(portion, place->position() + Vec3{0, 2}, 0.3F);
  co_await seconds(0.3F);
  slideInWorld(portion, place->position() + Vec3{0, 0.5F}, 0.2F);
  co_await seconds(0.2F);
  portion->hide();
  place->show();
  co_await seconds(0.3F);
  level.burst();
  SoundManager23::cheer();
  level.completion->play();
}

// The lambdas keep `this`, which holds because a Pasta can't be copied. The controller declares
// `steps` ahead of its families, so the slots exist by now.
Pasta::Pasta(levelFries& level) : level_(level) {
  level.steps.bowl5Come = [this] { return bowl5Come(); };
  level.steps.pastMCome = [this] { return pastMCome(); };
  level.steps.bowlPCome = [this] { return bowlPCome(); };
  level.steps.saltZCome = [this] { return saltZCome(); };
  level.steps.bowlZCome = [this] { return bowlZCome(); };
  level.steps.mixerCome3 = [this] { return mixerCome3(); };
  level.steps.stoveDone2 = [this] { return stoveDone2(); };
  addRules(level.rules());
}

void Pasta::addRules(TouchRules& rules) {
  rules.onPress(named("pastaB"), [this](Obj portion) {
    level_.hintAt(level_.pours.bowl5, {-0.4F, 1.9F});
    arm(level_.pours.bowl5);
    pulse(portion, false);
    tilt(portion, 65);
    setOrder(portion, kCarriedOrder);
  });
  rules.onRelease(named("pastaB"), [this](Obj portion) {
    level_.handIndi->hide();
    disarm(level_.pours.bowl5);
    pulse(portion, true);
    tilt(portion, 0);
    setOrder(portion, kRestingOrder);
  });
  rules.onBegin(named("pastaB"), named("bowl5"), [this] { pastaBMoveFun(); });
  rules.onPress(named("stove2"), [this] { stoveOn2(); });
  rules.pin(named("stove2"));
  // The cooked pasta, and the sandwich's meat, go into the pan alike.
  for (const char* name : {"pastaZ", "meatZ"}) {
    rules.onPress(named(name), [this](Obj portion) {
      level_.hintAt(level_.fryPan, {-0.4F, 0.22F});
      arm(level_.fryPan);
      pulse(portion, false);
      tilt(portion, 65);
      setOrder(portion, kCarriedOrder);
    });
    rules.onRelease(named(name), [this](Obj portion) {
      level_.handIndi->hide();
      disarm(level_.fryPan);
      pulse(portion, true);
      tilt(portion, 0);
      setOrder(portion, kRestingOrder);
    });
  }
  // A stay row reports for as long as the contact lasts, unlike the begin row of "pastaB", so it
  // relies on dropPortion disarming the pan.
  rules.onStay(named("pastaZ"), named("fryPan"), [this] { pastaZMoveFun(); });
}

Routine Pasta::bowl5Come() {
  slide(level_.pours.bowl5, kPlaces.pot);
  slide(stove2, kPlaces.stove2);
  co_await seconds(0.1F);
  level_.start(pastMCome());
}

Routine Pasta::pastMCome() {
  Pours& pours = level_.pours;
  // The paste is picked at the call, not after the lead. Pours raises `pasteCount` first and comes
  // back only while it is below kPastes, which keeps the index in range.
  return offerNext(&pours.pasteM, pours.paste[pours.pasteCount], kPlaces.paste, 0.5F);
}

Routine Pasta::bowlPCome() {
  return holderCome(pastaBowls, kPlaces.pastaBowls, pastaB[level_.pours.pastaCount]);
}

void Pasta::pastaBMoveFun() {
  level_.start(pastaBMove());
}

Routine Pasta::pastaBMove() {
  int& count = level_.pours.pastaCount;
  const Obj pot = level_.pours.bowl5;
  // The pot's first children are the paste layers, so dry portions 0, 1 and 2 show as children 3,
  // 4 and 5.
  co_await dropPortion(level_, pastaB[count], pot, pot->child(count + kDryInPot));
  ++count;
  if (count > kDryPortions - 1) {
    // Back to zero for the cooked portions, which use the same counter.
    count = 0;
    slide(pastaBowls, kPlaces.pastaBowlsGone);
    level_.start(stoveBtnAni2());
  } else {
    level_.start(bowlPCome());
  }
}

Routine Pasta::stoveBtnAni2() {
  co_await seconds(0.4F);
  level_.pointAt(stove2->child(kKnob), 1);
  co_await seconds(1);
  // The stove takes a tap only now, 1.4 s after the last portion is in.
  arm(stove2);
  freeze(stove2);
}

void Pasta::stoveOn2() {
  level_.handIndi->hide();
  // One tap is enough: a second would bring the mixer in again.
  disarm(stove2);
  freeze(stove2);
  streamOf(stove2, kFlame)->play();
  level_.frying.stoveSound->play();
  stove2->child(kKnob)->setScale(kKnobOn);
  level_.start(mixerCome3());
}

Routine Pasta::mixerCome3() {
  const Obj mixer = level_.stirring.mixer3;
  slide(mixer, kPlaces.mixer3);
  co_await seconds(0.5F);
  offer(mixer);
}

Routine Pasta::stoveDone2() {
  co_await seconds(0.9F);
  slide(level_.pours.bowl5, kPlaces.potGone);
  slide(stove2, kPlaces.stove2Gone);
  co_await seconds(0.5F);
  // The vegetables belong to Knife, which leads the pasta on to `stoveCome` when they are cut.
  level_.start(level_.steps.knifeCome3());
}

Routine Pasta::saltZCome() {
  Pours& pours = level_.pours;
  return offerNext(&pours.saltZ, pours.saltsZ[pours.saltsZCount], kPlaces.saltZ, 0.8F);
}

Routine Pasta::bowlZCome() {
  return holderCome(pastaBowlsZ, kPlaces.pastaBowlsZ, pastaZ[level_.pours.pastaCount]);
}

void Pasta::pastaZMoveFun() {
  level_.start(pastaZMove());
}

Routine Pasta::pastaZMove() {
  int& count = level_.pours.pastaCount;
  // Children 4 to 6 of the pan are the seasonings, so cooked portions 0 and 1 show as children 7
  // and 8.
  co_await dropPortion(level_, pastaZ[count], level_.fryPan, level_.fryPan->child(count + kCookedInPan));
  ++count;
  if (count > kCookedPortions - 1) {
    slide(pastaBowlsZ, kPlaces.pastaBowlsZGone);
    level_.start(level_.steps.stoveBtnAni());
  } else {
    level_.start(bowlZCome());
  }
}

}  // namespace game::kitchen
