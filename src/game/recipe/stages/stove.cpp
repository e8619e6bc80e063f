// Chocolate melts on the stove, a spoon stirs it, and another carries two spoonfuls into the cone. The chocolate is a
// jar poured into the pan, or a bar grated over the crusher; oil goes in after it either way.
#include "game/recipe/stages/stove.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr float kStoveHandAbove = 1.7F;
constexpr Vec3 kStoveGone{-1.69F, -10.53F};  // every level's stove leaves this way
constexpr Vec3 kSpoonGone{5.03F, -11.55F};
constexpr Vec3 kToolPlace{4.35F, -0.28F};
constexpr Vec3 kToolGone{4.35F, -10.28F};
constexpr Vec3 kBarPlace{3.57F, -0.25F};
constexpr float kSpoonAtRest = -36;
constexpr float kGratedAway = 0.005F;  // of the bar's size, at each stroke

// The spoon that rests in the pan leans its handle on the rim; over the cone's mouth it leans the other way, its bowl
// lowest, and the chocolate slides out of it.
constexpr float kSpoonInPan = -20;
constexpr float kSpoonTipped = 55;
constexpr Vec2 kBowlInPan{0.35F, 0.12F};
constexpr Vec2 kBowlOverCone{0, 1.95F};  // just over the cone's mouth, from the cone

// Where the spoon's middle is, for its bowl to be at `bowl` while it is turned `angle` degrees.
Vec3 spoonFor(Vec3 bowl, float angle) {
  const float turn = angle * std::numbers::pi_v<float> / 180;
  // The bowl hangs straight below the middle of the upright spoon, and turns with it.
  const Vec2 offset{StoveStage::kSpoonBowl * std::sin(turn), -StoveStage::kSpoonBowl * std::cos(turn)};
  return bowl - Vec3{offset.x, offset.y, 0};
}

}  // namespace

StoveStage::StoveStage(RecipeLevel& level, const Places& places, Rows rows, Obj& cone, Ref<AudioSource>& rubSound)
    : level_(level), places_(places), rows_(rows), cone_(cone), rubSound_(rubSound) {}

void StoveStage::addRules(TouchRules& rules) {
  for (const char* name : {"powder3", "oil"}) {
    rules.onPress(named(name), [this](Obj tool) {
      level_.aimAt(tool, stove, kStoveHandAbove);
      tool->setAngle(tool == oil ? rows_.oilTilt : 65);
    });
    rules.onRelease(named(name), [this](Obj tool) {
      level_.stopAiming(tool, stove);
      tool->setAngle(0);
      (tool == oil ? level_.waterSound : level_.powderound)->stop();
      streamOf(tool)->stop();
    });
  }
  rules.onStay(named("powder3"), named("stove"), [this] { powder3PourFun(); });
  rules.onStay(named("oil"), named("stove"), [this] { oilPourFun(); });
  rules.onPress(named("stove"), [this] { stoveOn(); });

  if (rows_.chocolateBar) {
    rules.onPress(named("choclate"), [this](Obj bar) {
      level_.pointAt(crusher, 0.7F);
      arm(crusher);
      pulse(bar, false);
    });
    rules.onRelease(named("choclate"), [this](Obj /*bar*/) {
      level_.handIndi->hide();
      disarm(crusher);
      streamOf(crusher)->stop();
      rubSound_->stop();
    });
    rules.onStay(named("choclate"), named("crusher"), [this] { chocltaeCrush(); });
  }

  rules.onPress(named("spoonD"), [this](Obj spoon) {
    level_.pointAt(stove, kStoveHandAbove);
    arm(spoon->child(0));
    pulse(spoon, false);
    spoon->setAngle(0);
  });
  rules.onRelease(named("spoonD"), [this](Obj spoon) {
    level_.handIndi->hide();
    disarm(spoon->child(0));
    pulse(spoon, true);
    rubSound_->stop();
    spoon->setAngle(kSpoonAtRest);
    tween::stop(choclateChip);
    choclateChip->setLocalPosition(places_.chips);
  });
  rules.onStay(named("spoonDCollider"), tagged(kPanTag), [this](Obj /*tip*/, Obj pan) { spoonDRUb(pan); });

  rules.onPress(named("spoonD2"), [this](Obj spoon) {
    level_.pointAt(cone_, 1.8F);
    level_.handIndi->setPosition(level_.handIndi->position() + Vec3{-0.4F, 0});
    arm(cone_);
    pulse(spoon, false);
  });
  rules.onRelease(named("spoonD2"), [this](Obj spoon) { level_.stopAiming(spoon, cone_); });
  rules.onBegin(named("spoonD2"), named("cone"), [this] { spoond2MoveFun(); });
}

Routine StoveStage::stoveCome() {
  co_await seconds(0.8F);
  choclateChipPos = choclateChip->localPosition();
  slide(stove, places_.stove);
  co_await seconds(0.6F);
  level_.start(rows_.gratesChocolate ? choclateCome() : powder3ome());
}

Routine StoveStage::toolToStove(Obj tool) {
  co_await seconds(0.5F);
  slide(tool, kToolPlace);
  co_await seconds(0.5F);
  offer(tool);
}

Routine StoveStage::choclateCome() {
  co_await seconds(0.5F);
  slide(choclate, kBarPlace);
  co_await seconds(0.5F);
  offer(choclate);
}

void StoveStage::chocltaeCrush() {
  const Vec3 size = choclate->scale();
  choclate->setScale({size.x - kGratedAway, size.y - kGratedAway, size.z});
  if (!level_.fill({.tool = choclate,
                    .target = crusher,
                    .sound = rubSound_,
                    .stream = streamOf(crusher),
                    .fadesIn = {choclateChip}})) {
    return;
  }
  choclate->hide();
  crusher->hide();
  links.cheer();
  level_.CoinMove();
  level_.start(oilCome());
}

Routine StoveStage::powder3ome() {
  return toolToStove(powder3);
}

Routine StoveStage::oilCome() {
  return toolToStove(oil);
}

bool StoveStage::pourOnStove(Obj tool, Ref<AudioSource> sound, Obj layer) {
  const bool done = level_.fill(
      {.tool = tool, .target = stove, .sound = sound, .stream = streamOf(tool), .fadesIn = {layer}, .rest = kToolGone});
  if (!done) return false;
  links.cheer();
  level_.CoinMove();
  return true;
}

void StoveStage::powder3PourFun() {
  if (pourOnStove(powder3, level_.powderound, choclateChip)) level_.start(oilCome());
}

// The oil pours without the bar.
void StoveStage::oilPourFun() {
  const bool done = pourOnStove(oil, level_.waterSound, choclateChip->child(0));
  level_.statusSlider->object()->hide();
  if (done) level_.start(rows_.gratesChocolate ? spoonDCome() : stoveBtnAni());
}

Routine StoveStage::offerKnob(RecipeLevel& level, Obj stove) {
  co_await seconds(0.4F);
  level.pointAt(stove->child(kSwitch), 1);
  co_await seconds(1);
  arm(stove);
  freeze(stove);
}

void StoveStage::light(RecipeLevel& level, Obj stove, const Ref<AudioSource>& sound) {
  level.handIndi->hide();
  disarm(stove);
  freeze(stove);
  streamOf(stove, kFlame)->play();
  sound->play();
  stove->child(kSwitch)->setScale(0.7F);
}

Routine StoveStage::stoveBtnAni() {
  return offerKnob(level_, stove);
}

void StoveStage::stoveOn() {
  light(level_, stove, stoveSound);
  level_.start(spoonDCome());
}

Routine StoveStage::spoonDCome() {
  co_await seconds(0.5F);
  slide(spoonD, {4.17F, -0.25F});
  co_await seconds(0.5F);
  offer(spoonD);
  arm(choclateChip);
}

void StoveStage::spoonDRUb(Obj Collision) {
  tween::shakePosition(Collision, {.y = 0.04F, .time = 0.4F, .ease = Ease::easeInCubic});
  // Where the stove is not lit by a tap, the flame burns while the spoon stirs.
  const Ref<ParticleSystem> flame = rows_.gratesChocolate ? streamOf(stove, kFlame) : Ref<ParticleSystem>{};
  if (!level_.fill({.tool = spoonD,
                    .target = choclateChip,
                    .sound = rubSound_,
                    .stream = flame,
                    .rate = 0.008F,
                    .fadesIn = {meltedLayer()}})) {
    return;
  }
  disarm(spoonD->child(0));
  spoonD->hide();
  if (rows_.spoonsFromThePan) {
    spoonD2->setPosition(restInThePan());
    spoonD2->setAngle(kSpoonInPan);
  }
  spoonD2->show();
  tween::stop(choclateChip);
  choclateChip->setLocalPosition(places_.chips);
  if (rows_.gratesChocolate) choclateChip->hide();
  spoonD->setAngle(kSpoonAtRest);
  stove->child(kSwitch)->setScale(1);
  streamOf(stove, kFlame)->stop();
  stoveSound->stop();
  links.cheer();
  level_.CoinMove();
  level_.start(spoonD2Come());
}

Routine StoveStage::spoonD2Come() {
  co_await seconds(0.5F);
  slide(cone_, kConeWaits, 0.7F);
  spoonD2->child(0)->show();
  if (rows_.spoonsFromThePan) {
    slideInWorld(spoonD2, restInThePan(), 0.3F);
  } else {
    slide(spoonD2, places_.spoonful);
  }
  co_await seconds(0.5F);
  spoonD2->show();
  offer(spoonD2);
}

Routine StoveStage::spoond2Move() {
  disarm(cone_);
  retire(spoonD2);
  co_await seconds(0.1F);
  level_.dragSound->play();
  const Vec3 overCone = cone_->position() + Vec3{kBowlOverCone.x, kBowlOverCone.y, 0};
  if (rows_.spoonsFromThePan) {
    // The spoon swings over to the cone and tips as it comes, its bowl ending just over the mouth.
    const Vec3 from = spoonD2->position() - spoonFor({}, spoonD2->angle());  // where its bowl is
    const float startAngle = spoonD2->angle();
    constexpr int kSteps = 6;
    for (int step = 1; step <= kSteps; ++step) {
      const float done = static_cast<float>(step) / kSteps;
      const float angle = startAngle + ((kSpoonTipped - startAngle) * done);
      spoonD2->setAngle(angle);
      spoonD2->setPosition(spoonFor(from + ((overCone - from) * done), angle));
      co_await seconds(0.04F);
    }
    // What is left in the pan goes down by the spoonful: a smaller pool, lower in the pan, then none.
    const Obj melted = meltedLayer();
    if (spoonD2Count == 1) {
      melted->setAlpha(0);
    } else {
      melted->setScale({melted->scale().x * 0.78F, melted->scale().y * 0.7F, 1});
      melted->setLocalPosition(melted->localPosition() - Vec3{0, 0.06F, 0});
    }
  } else {
    slide(spoonD2, kSpoonPours, 0.3F);
    co_await seconds(0.4F);
  }
  spoonD2->child(0)->hide();
  const Obj filling = cone_->child(kConeFilling);
  filling->show();
  filling->setLocalPosition({0.06F, 1.71F});
  slide(filling, {0.06F, 0.85F});
  co_await seconds(0.5F);
  if (rows_.spoonsFromThePan) {
    spoonD2->setAngle(kSpoonInPan);
    slideInWorld(spoonD2, restInThePan(), 0.3F);
  } else {
    slide(spoonD2, places_.spoonful);
  }
  co_await seconds(0.3F);
  level_.celebrate();
  links.cheer();
  if (spoonD2Count == 0) {
    spoonD2Count = 1;
    level_.start(spoonD2Come());
  } else {
    level_.start(links.next());
  }
}

Vec3 StoveStage::restInThePan() const {
  return spoonFor(meltedLayer()->position() + Vec3{kBowlInPan.x, kBowlInPan.y, 0}, kSpoonInPan);
}

void StoveStage::leave() {
  slide(stove, kStoveGone);
  slide(spoonD2, kSpoonGone, 0.3F);
}

}  // namespace game
