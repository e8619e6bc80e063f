// Spoon mixing, which only a scene starts: four bowls are stirred, and each is poured into its ice-cream bowl.
#include "game/levels/frozen_slush/frozen_slush.h"

#include "game/frame/sound_bank.h"

namespace game {
namespace {

// Matched to kStirAlpha: a layer fading in from 0 passes 0.98 after about 140 contacts, which add
// about 0.25 here, so four bowls come to about 1.
constexpr float kStirStep = 0.0018F;
constexpr float kStirAlpha = 0.007F;
constexpr int kStirringOrder = 43;
constexpr int kHiddenBowlItems = 8;

}  // namespace

void level5::addBowlRules() {
  rules_.onPress(named("spoon"), [this](Obj item) {
    playHand("handiNidsmallBowls");
    pulse(item, false);
    item->setAngle(36);
  });
  rules_.onRelease(named("spoon"), [this](Obj item) {
    // The stirring tweens loop without end, so they have to be stopped here, when the spoon leaves
    // a bowl and when a bowl is finished.
    stopTweens(allBowlItems);
    arrow->hide();
    handIndi->hide();
    pulse(item, true);
    item->setAngle(-36);
    item->setOrder(51);
    mixSound->stop();
    for (int i = 0; i < 4; ++i) mixParticlesS[i]->stop();
    item->get<level5DragTool>()->start(item->get<level5DragTool>()->stopItemsANi());
  });
  rules_.onStay(named("spoon"), tagged(kSmallBowlTag), [this](Obj, Obj small) {
    arrow->hide();
    spoonRub(small);
  });
  rules_.onEnd(named("spoon"), tagged(kSmallBowlTag), [this](Obj, Obj small) { spoonLeaves(small); });

  slushMachine.addTankRules(rules_);
}

Routine level5::spoonCome() {
  SoundManager23::play(&SoundManager23::mixSpeakSound);
  co_await seconds(0.8F);
  slushMachine.tanks.lineUp(0);
  slide(spoon, {-5.14F, -1.6F});
  co_await seconds(1);
  offer(spoon);
  for (int i = 0; i < 4; ++i) arm(creamBowl[i]);
  // spoonRub looks for exactly 4, so the count must start from zero.
  mixtureCounter = 0;
}

namespace {

// spoonRub uses the result without a check, so each small bowl needs a fourth child from which a
// particle system can be found.
Ref<ParticleSystem> stirringOf(Obj small) {
  return small->child(3)->getAbove<ParticleSystem>();
}

}  // namespace

void level5::spoonRub(Obj objCollision) {
  // The sound marks the start of a stir. Release stops it and puts the spoon's order back to 51,
  // so the next contact sets both again.
  if (!mixSound->isPlaying()) {
    mixSound->play();
    spoon->setOrder(kStirringOrder);
  }
  stirringOf(objCollision)->play();
  advanceBar(kStirStep);
  for (int layer = 0; layer < 3; ++layer) {
    const Obj child = objCollision->child(layer);
    tween::punchPosition(child, {.x = 0, .y = 0.05F, .time = 0.4F, .ease = Ease::linear, .loop = Loop::pingPong});
    // The first two layers fade out at the same rate as the third, the finished mixture, fades in.
    if (layer < 2) {
      child->setAlpha(child->alpha() - kStirAlpha);
    } else {
      child->setAlpha(child->alpha() + kStirAlpha);
      child->setLocalPosition({});
    }
  }
  // A threshold, because steps of 0.007 do not land exactly on 1; the loop below then sets the
  // final alphas.
  if (!(objCollision->child(2)->alpha() > 0.98F)) return;

  for (int layer = 0; layer < 3; ++layer) {
    const Obj child = objCollision->child(layer);
    tween::stop(child);
    child->setAlpha(layer < 2 ? 0 : kOpaque);
    if (layer == 2) child->setLocalPosition({});
  }
  stirringOf(objCollision)->stop();
  // Keeps a finished bowl from being stirred, and counted, again.
  disarm(objCollision);
  if (++mixtureCounter != 4) return;

  retire(spoon);
  slide(spoon, {-5.14F, -11.6F});
  celebrate();
  statusSlider->object()->hide();
  statusSlider->setValue(0);
  mixSound->stop();
  for (int i = 0; i < 4; ++i) mixParticlesS[i]->stop();
  // Every item's tween is stopped, but just the first kHiddenBowlItems are hidden.
  for (int i = 0; i < allBowlItems.count(); ++i) {
    tween::stop(allBowlItems[i]);
    if (i < kHiddenBowlItems) allBowlItems[i]->hide();
  }
  jarCounter = 0;
  start(slushMachine.hanger3Come());
}

// Stops the motion and leaves the alphas alone, so a bowl that is left half mixed carries on from
// there when the spoon returns.
void level5::spoonLeaves(Obj objCollision) const {
  log::info(objCollision->name);
  for (int layer = 0; layer < 4; ++layer) tween::stop(objCollision->child(layer));
  if (const auto stirring = objCollision->child(4)->getAbove<ParticleSystem>()) stirring->stop();
}

}  // namespace game
