// The egg cracks into the bowl; the stove is lit with a tap on its knob, the whisk turns it all into a glossy batter,
// and the batter is poured into the tin.
#include <algorithm>

#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

// Leads the batter from the egg to the tin by arming one tool or target after another. The egg's
// drop starts eggCrack, which goes on to the sugar; later stoveBtnAni offers the knob, and the tap
// on it lights the flame and brings the whisk. granderRub then raises the shared fillValue for as
// long as the whisk touches the bowl, and its last call leads through stoveDone to the pour.
// mixPour2 fills the tin and hands on to the fridge.
constexpr Vec3 kWhiskPlace{0.31F, 0.53F};
constexpr int kWhiskRestingOrder = 47;
constexpr float kWhisking = 0.005F;
constexpr float kCarriedBowlScale = 0.7F;
constexpr float kBowlScale = 0.9F;

}  // namespace

void level3::addWhiskingRules() {
  rules_.onPress(named("egg"), [this](Obj item) {
    playHand("handIndiBowl");
    arm(batter.bowl);
    pulse(item, false);
  });
  rules_.onRelease(named("egg"), [this](Obj item) {
    stopAiming(batter.bowl);
    pulse(item, true);
  });
  rules_.onBegin(named("egg"), named("bowl"), [this] { eggCrackFun(); });

  rules_.pin(named("stove"));
  rules_.onPress(named("stove"), [this] { stoveOn(); });

  rules_.onPress(named("grander"), [this](Obj whisk) {
    arrow->show();
    handIndi->hide();
    handIndi->get<Animation>()->play("handIndiBowl");
    arm(batter.bowl);
    pulse(whisk, false);
    whisk->setAngle(0);
  });
  rules_.onRelease(named("grander"), [this](Obj whisk) {
    arrow->hide();
    stopAiming(batter.bowl);
    pulse(whisk, true);
    mixParticle->stop();
    mixSound->stop();
    stopTweens(bowlItems);
  });
  rules_.onStay(named("grander"), named("bowl"), [this] {
    arrow->hide();
    granderRub();
  });

  rules_.onPress(named("bowl"), [this](Obj item) {
    handIndi->hide();
    // The tin takes the pour only while the bowl is held: it is armed here and disarmed on
    // release.
    arm(bowl3);
    pulse(item, false);
    item->setScale(kCarriedBowlScale);
    item->setOrder(69);
    // The batter is drawn one order above its bowl, or the bowl at 69 would cover it.
    item->child(kBatterLayer)->setOrder(70);
  });
  rules_.onRelease(named("bowl"), [this](Obj item) {
    playHand("handIndiChocBowl");
    disarm(bowl3);
    pulse(item, false);
    item->setAngle(0);
    item->setScale(kBowlScale);
    streamOf(item, kBatterStream)->stop();
    waterSound->stop();
  });
  rules_.onStay(named("bowl"), named("bowl3"), [this] { mixPour2(); });
}

void level3::eggCrackFun() {
  start(eggCrack());
}

Routine level3::eggCrack() {
  // With the bowl disarmed and the egg retired, the same drop cannot crack a second egg during the
  // waits.
  disarm(batter.bowl);
  retire(batter.egg);
  co_await seconds(0.1F);
  tableClips().play("eggMove2");
  co_await seconds(1);
  eggCrackSound->play();
  co_await seconds(0.7F);
  co_await seconds(0.5F);
  celebrate();
  start(batter.sugarCome());
}

Routine level3::stoveBtnAni() {
  co_await seconds(0.4F);
  handIndi->show();
  handIndi->setAngle(-16);
  handIndi->setPosition(stove->child(kKnob)->position() + Vec3{0, 1});
  co_await seconds(1);
  // The knob can be tapped only now, 1.4 seconds in, when the hand has been pointing at it for a
  // second.
  arm(stove);
  freeze(stove);
  isToolDone = false;
}

void level3::stoveOn() {
  handIndi->hide();
  disarm(stove);
  freeze(stove);
  streamOf(stove, kFlame)->play();
  stoveSound->play();
  // The smaller knob marks the lit stove; granderRub sets it back to 1 when the flame stops.
  stove->child(kKnob)->setScale(0.7F);
  start(granderCome());
}

Routine level3::granderCome() {
  co_await seconds(0.4F);
  slide(grander, kWhiskPlace);
  co_await seconds(1);
  offer(grander);
  isToolDone = false;
}

// The layers after the batter's own, the juices of a bowl that jars have poured into, those that show.
List<Obj> level3::juicesOnTheBatter() const {
  List<Obj> juices;
  for (int i = kBowlItems; i < bowlItems.count(); ++i) {
    if (bowlItems[i]->alpha() > 0) juices.push_back(bowlItems[i]);
  }
  return juices;
}

// Runs for as long as the whisk stays in the bowl, and closes the step itself once enough is
// whisked. Juices fade but never brighten: one at alpha 0.3 keeps it until fillValue passes 0.7.
void level3::granderRub() {
  mixSound->keepPlaying();
  mixParticle->play();
  // Each call covers 0.005 of what is left, so whisking slows as it goes: from an empty bar 0.005,
  // then 0.009975, and 0.9 after about 460 calls.
  fillValue += (1 - fillValue) * kWhisking;
  showBar(fillValue);
  for (int i = 0; i < kBowlItems; ++i) {
    rattle(bowlItems[i], {0, 0.16F}, 0.4F);
    // The batter's layer appears as the ingredients fade: at a fillValue of 0.25 it has alpha 0.25
    // and they have 0.75.
    bowlItems[i]->setAlpha(i == kBatterLayer ? fillValue : 1 - fillValue);
  }
  // Juice poured on the batter before this whisking is whisked into it too.
  for (const Obj juice : juicesOnTheBatter()) juice->setAlpha(std::min(std::min(juice->alpha(), 1.0F), 1 - fillValue));
  // The steps shrink towards 1 without a useful end, so 0.9 counts as done.
  if (fillValue < 0.9F) return;

  isToolDone = true;
  disarm(batter.bowl);
  retire(grander);
  grander->setOrder(kWhiskRestingOrder);
  grander->setAngle(0);
  slide(grander, {0.31F, -10.53F});
  clearBar();
  stopTweens(bowlItems);
  // At 0.9 the ingredients still show at about 0.1, so the layers are set to their end values
  // here.
  for (int i = 0; i < kBowlItems; ++i) bowlItems[i]->setAlpha(i == kBatterLayer ? kOpaque : 0);
  for (const Obj juice : juicesOnTheBatter()) juice->setAlpha(0);
  celebrate();
  mixSound->stop();
  streamOf(stove, kFlame)->stop();
  stoveSound->stop();
  stove->child(kKnob)->setScale(1);
  mixParticle->stop();
  CoinMove();
  start(stoveDone());
}

// Gives the bowl its second use: it was the whisk's target, and is now armed and unfrozen as the
// tool that pours into the tin.
Routine level3::stoveDone() {
  co_await seconds(1);
  slide(bowl3, kFirstSetPlaces.tinAside);
  playHand("handIndiChocBowl");
  arm(batter.bowl);
  pulse(batter.bowl, false);
  freeze(batter.bowl, false);
}

void level3::mixPour2() {
  const bool done = fill({.tool = batter.bowl,
                          .target = bowl3,
                          .sound = waterSound,
                          .stream = streamOf(batter.bowl, kBatterStream),
                          .fadesIn = {bowl3->child(0)},
                          // the bowl is seen to empty as the tin fills
                          .fadesOut = {bowlItems[kBatterLayer]},
                          .rest = kFirstSetPlaces.bowlOnStove});
  if (!done) return;
  isToolDone = true;
  // The pour can end with the bowl still in the hand at 0.7, so its size is restored here as well
  // as on release.
  batter.bowl->setScale(kBowlScale);
  CoinMove();
  start(fridgeCome3());
}

}  // namespace game
