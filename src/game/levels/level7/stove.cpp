// Chocolate and oil melt on the stove, a spoon stirs them, and another carries two spoonfuls into the cone.
#include "game/levels/level7/level7.h"

namespace game {
namespace {

constexpr float kStoveHandAbove = 1.7F;
constexpr Vec3 kToolPlace{4.35F, -0.28F};
// Ten units straight below kToolPlace, so a used tool leaves downwards.
constexpr Vec3 kToolGone{4.35F, -10.28F};
constexpr Vec3 kChipsPlace{-0.63F, -0.1F};
constexpr Vec3 kCarrierPlace{-0.94F, 1.38F};
constexpr float kSpoonAtRest = -36;

}  // namespace

void level7::addStoveRules() {
  for (const char* name : {"powder3", "oil"}) {
    rules_.onPress(named(name), [this](Obj tool) {
      aimAt(tool, stove, kStoveHandAbove);
      tool->setAngle(65);
    });
    rules_.onRelease(named(name), [this](Obj tool) {
      stopAiming(tool, stove);
      tool->setAngle(0);
      (tool == oil ? waterSound : powderound)->stop();
      streamOf(tool)->stop();
    });
  }
  rules_.onStay(named("powder3"), named("stove"), [this] { powder3PourFun(); });
  rules_.onStay(named("oil"), named("stove"), [this] { oilPourFun(); });
  rules_.onPress(named("stove"), [this] { stoveOn(); });

  rules_.onPress(named("spoonD"), [this](Obj spoon) {
    pointAt(stove, kStoveHandAbove);
    // The part that touches the chocolate is the spoon's first child. It is armed only while the
    // spoon is held, so a spoon lying near the stove doesn't stir.
    arm(spoon->child(0));
    pulse(spoon, false);
    spoon->setAngle(0);
  });
  rules_.onRelease(named("spoonD"), [this](Obj spoon) {
    handIndi->hide();
    disarm(spoon->child(0));
    pulse(spoon, true);
    rubSound->stop();
    spoon->setAngle(kSpoonAtRest);
    tween::stop(choclateChip);
    // A shake stopped halfway leaves the chocolate off its place, so it is put back by hand.
    choclateChip->setLocalPosition(kChipsPlace);
  });
  rules_.onStay(named("spoonDCollider"), tagged(kPanTag), [this](Obj /*tip*/, Obj pan) { spoonDRUb(pan); });

  rules_.onPress(named("spoonD2"), [this](Obj spoon) {
    pointAt(Cone, 1.8F);
    handIndi->setPosition(handIndi->position() + Vec3{-0.4F, 0});
    arm(Cone);
    pulse(spoon, false);
  });
  rules_.onRelease(named("spoonD2"), [this](Obj spoon) { stopAiming(spoon, Cone); });
  // Reacts to the start of the contact only, as one touch delivers a whole spoonful.
  rules_.onBegin(named("spoonD2"), named("cone"), [this] { spoond2MoveFun(); });
}

Routine level7::stoveCome() {
  co_await seconds(0.8F);
  choclateChipPos = choclateChip->localPosition();
  slide(stove, {-1.69F, -0.53F});
  co_await seconds(0.6F);
  start(powder3ome());
}

// The shared entrance for the powder and the oil: the tool is offered only after it has had half a
// second to slide in.
Routine level7::toolToStove(Obj tool) {
  co_await seconds(0.5F);
  slide(tool, kToolPlace);
  co_await seconds(0.5F);
  offer(tool);
}

Routine level7::powder3ome() {
  // Hands on the routine made by toolToStove without being a coroutine itself, so there is nothing
  // to await here. oilCome does the same.
  return toolToStove(powder3);
}

Routine level7::oilCome() {
  return toolToStove(oil);
}

// Returns true once fill reports the pour complete, and pays the coin then. The rest place is
// kToolGone, so unlike level4's items a used tool does not go back to a shelf.
bool level7::pourOnStove(Obj tool, Ref<AudioSource> sound, Obj layer) {
  const bool done = fill(
      {.tool = tool, .target = stove, .sound = sound, .stream = streamOf(tool), .fadesIn = {layer}, .rest = kToolGone});
  if (done) CoinMove();
  return done;
}

void level7::powder3PourFun() {
  if (pourOnStove(powder3, powderound, choclateChip)) start(oilCome());
}

// The oil pours without the bar.
void level7::oilPourFun() {
  const bool done = pourOnStove(oil, waterSound, choclateChip->child(0));
  // Runs at each report, before the result is looked at, so the bar is kept out of sight during
  // the whole pour and not just at its end.
  statusSlider->object()->hide();
  if (done) start(stoveBtnAni());
}

Routine level7::stoveBtnAni() {
  co_await seconds(0.4F);
  pointAt(stove->child(kSwitch), 1);
  co_await seconds(1);
  arm(stove);
  freeze(stove);
}

void level7::stoveOn() {
  handIndi->hide();
  // Disarmed at once, so that a second press can't start spoonDCome again.
  disarm(stove);
  freeze(stove);
  streamOf(stove, kFlame)->play();
  stoveSound->play();
  stove->child(kSwitch)->setScale(0.7F);
  start(spoonDCome());
}

Routine level7::spoonDCome() {
  co_await seconds(0.5F);
  slide(spoonD, {4.17F, -0.25F});
  co_await seconds(0.5F);
  offer(spoonD);
  arm(choclateChip);
}

// Called for each report of the spoon on the pan. Until fill says the chocolate has melted, it
// only nudges the pan and returns; everything below the check belongs to the finish.
void level7::spoonDRUb(Obj Collision) {
  tween::shakePosition(Collision, {.y = 0.04F, .time = 0.4F, .ease = Ease::easeInCubic});
  if (!fill({.tool = spoonD, .target = choclateChip, .sound = rubSound, .rate = 0.008F, .fadesIn = {meltedLayer()}})) {
    return;
  }
  // The finish comes while the spoon is still in the hand, so the tip is disarmed and the
  // chocolate put back here without waiting for the release rule. The burner goes off in the same
  // step: the switch returns to scale 1 from the 0.7 that stoveOn gave it.
  disarm(spoonD->child(0));
  spoonD->hide();
  spoonD2->show();
  tween::stop(choclateChip);
  choclateChip->setLocalPosition(kChipsPlace);
  spoonD->setAngle(kSpoonAtRest);
  stove->child(kSwitch)->setScale(1);
  streamOf(stove, kFlame)->stop();
  stoveSound->stop();
  CoinMove();
  start(spoonD2Come());
}

Routine level7::spoonD2Come() {
  co_await seconds(0.5F);
  slide(Cone, {4.95F, -0.75F}, 0.7F);
  // The spoon's load is shown again here because spoond2Move hides it after tipping it out; this
  // entrance serves both trips.
  spoonD2->child(0)->show();
  slide(spoonD2, kCarrierPlace);
  co_await seconds(0.5F);
  spoonD2->show();
  offer(spoonD2);
}

Routine level7::spoond2Move() {
  // Cone and spoon are taken out of play before the first wait, so one delivery can't be counted
  // as two.
  disarm(Cone);
  retire(spoonD2);
  co_await seconds(0.1F);
  dragSound->play();
  slide(spoonD2, {5.03F, 1.55F}, 0.3F);
  co_await seconds(0.4F);
  spoonD2->child(0)->hide();
  const Obj filling = Cone->child(kConeFilling);
  filling->show();
  // The filling is set above its place and slides down from 1.71 to 0.85. Setting the start each
  // time lets the second spoonful fall like the first.
  filling->setLocalPosition({0.06F, 1.71F});
  slide(filling, {0.06F, 0.85F});
  co_await seconds(0.5F);
  slide(spoonD2, kCarrierPlace);
  co_await seconds(0.3F);
  celebrate();
  // The first delivery finds 0, sets 1 and sends the spoon round again; the second finds 1 and
  // moves on to the cone. That makes exactly two spoonfuls if the count starts at 0.
  if (spoonD2Count == 0) {
    spoonD2Count = 1;
    start(spoonD2Come());
  } else {
    start(coneCome());
  }
}

}  // namespace game
