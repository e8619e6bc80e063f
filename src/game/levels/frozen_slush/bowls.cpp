// Spoon mixing, which only a scene starts: four bowls are stirred, and each is poured into its ice-cream bowl.
#include "game/levels/frozen_slush/frozen_slush.h"

#include "game/frame/sound_bank.h"

namespace game {
namespace {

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

  tanks.addRows(rules_, tagged(kSmallBowlTag), tagged(kMouldTag),
                [this](Obj small, Obj target) { mixturePourInIcereamBowl(small, target); });
}

Routine level5::spoonCome() {
  SoundManager23::play(&SoundManager23::mixSpeakSound);
  co_await seconds(0.8F);
  tanks.lineUp(0);
  slide(spoon, {-5.14F, -1.6F});
  co_await seconds(1);
  offer(spoon);
  for (int i = 0; i < 4; ++i) arm(creamBowl[i]);
  mixtureCounter = 0;
}

namespace {

Ref<ParticleSystem> stirringOf(Obj small) {
  return small->child(3)->getAbove<ParticleSystem>();
}

}  // namespace

void level5::spoonRub(Obj objCollision) {
  if (!mixSound->isPlaying()) {
    mixSound->play();
    spoon->setOrder(kStirringOrder);
  }
  stirringOf(objCollision)->play();
  advanceBar(kStirStep);
  for (int layer = 0; layer < 3; ++layer) {
    const Obj child = objCollision->child(layer);
    tween::punchPosition(child, {.x = 0, .y = 0.05F, .time = 0.4F, .ease = Ease::linear, .loop = Loop::pingPong});
    if (layer < 2) {
      child->setAlpha(child->alpha() - kStirAlpha);
    } else {
      child->setAlpha(child->alpha() + kStirAlpha);
      child->setLocalPosition({});
    }
  }
  if (!(objCollision->child(2)->alpha() > 0.98F)) return;

  for (int layer = 0; layer < 3; ++layer) {
    const Obj child = objCollision->child(layer);
    tween::stop(child);
    child->setAlpha(layer < 2 ? 0 : kOpaque);
    if (layer == 2) child->setLocalPosition({});
  }
  stirringOf(objCollision)->stop();
  disarm(objCollision);
  if (++mixtureCounter != 4) return;

  retire(spoon);
  slide(spoon, {-5.14F, -11.6F});
  celebrate();
  statusSlider->object()->hide();
  statusSlider->setValue(0);
  mixSound->stop();
  for (int i = 0; i < 4; ++i) mixParticlesS[i]->stop();
  for (int i = 0; i < allBowlItems.count(); ++i) {
    tween::stop(allBowlItems[i]);
    if (i < kHiddenBowlItems) allBowlItems[i]->hide();
  }
  jarCounter = 0;
  start(hanger3Come());
}

void level5::spoonLeaves(Obj objCollision) const {
  log::info(objCollision->name);
  for (int layer = 0; layer < 4; ++layer) tween::stop(objCollision->child(layer));
  if (const auto stirring = objCollision->child(4)->getAbove<ParticleSystem>()) stirring->stop();
}

Routine level5::mixDone() {
  co_await tanks.machineLeaves();
  start(wafferCome());
}

Routine level5::wafflesPlace() {
  disarm(wafflesShadow[itemDropCount]);
  waffles[itemCount]->disable<Graphic>();
  icecreamCone->show();
  icecreamCone->enable<Graphic>();
  icecreamCone->setSprite(wafflesSprite[itemCount]);
  icecreamCone->child(4)->setSprite(capSprite[itemCount]);
  icecreamCone->name = std::to_string(itemCount);
  const List<Sprite>* inner[] = {&innerSprite1, &innerSprite2, &innerSprite3, &innerSprite4};
  if (itemCount >= 0 && itemCount < 4) {
    for (int layer = 0; layer < 4; ++layer) icecreamCone->child(layer)->setSprite((*inner[itemCount])[itemCount]);
  }
  disarm(waffles[itemCount]);
  icecreamCone->setLocalPosition(wafflesShadow[itemDropCount]->localPosition());
  co_await seconds(0.5F);
  co_await seconds(0.5F);
  tapCount = itemDropCount;
  itemDropSound2->play();
  tickBtn5->show();
}

}  // namespace game
