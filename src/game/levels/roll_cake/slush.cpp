// The four stirred bowls are poured into the tanks of the slush machine; a glass is chosen and filled at its taps, and
// then decorated.
#include "game/levels/roll_cake/roll_cake.h"

#include "game/frame/motion_helpers.h"
#include "game/frame/sound_bank.h"
#include "game/stages/slush_glass.h"

namespace game {
namespace {

constexpr float kTapClosed = 135;
constexpr int kCarriedOrder = 80;
constexpr Vec3 kGridAside{10, 0};
constexpr float kChosen = 1.2F;
constexpr Vec3 kGlassServed{1, -1};

}  // namespace

void level3::addSlushRules() {
  tanks.addRows(rules_, tagged(kCreamZoneTag), tagged(kTankTag),
                [this](Obj bowlHeld, Obj tank) { mixturePourInIcereamBowl(bowlHeld, tank); });

  rules_.onPress(tagged(kGlassTag), [this](Obj glass) {
    itemCount = glass->number();
    playHand("handIndiPop");
    pulse(glass, false);
    glass->get<DragTool>()->itemOrder = glass->order();
    glass->setOrder(kCarriedOrder);
  });
  rules_.onRelease(tagged(kGlassTag), [this](Obj glass) {
    handIndi->hide();
    pulse(waffles[itemCount], false);
    glass->setOrder(glass->get<DragTool>()->itemOrder);
    pulse(glass, true);
    wafflesBlinkFun();
  });
  rules_.onBegin(tagged(kGlassTag), tagged(kDropSpotTag), [this](Obj glass, Obj spot) {
    itemDropCount = spot->number();
    wafflesPlaceFun(glass);
  });

  // The taps pour into the slush stage's glass.
  rules_.pin(tagged(kTapTag));
  rules_.onPress(tagged(kTapTag), [this](Obj pressed) {
    if (pressed->name.size() != 1 || pressed->name[0] < '0' || pressed->name[0] > '3') return;
    handIndi->hide();
    DecoManager::instance->pressTap(pressed->name);
    spin(pressed, true);
  });
  rules_.onRelease(tagged(kTapTag), [this] {
    DecoManager::instance->StopFilling();
    closeTaps();
    playHand("handIndiPop2");
  });

  rules_.onPress(tagged(kCategoryTag), [this](Obj category) {
    current = category->number();
    decgridIn1();
  });
}

// A full glass goes on to the cups: the slush stage hands it back here.
void level3::serveSlushStage() {
  if (!DecoManager::instance) return;
  DecoManager::instance->serve({.handIndi = handIndi,
                                .tap = tap,
                                .hanger = hanger3,
                                .freezeTap = [](Obj closed) { freeze(closed); },
                                .slushDone = [this] { slushDone(); }});
}

void level3::closeTaps() const {
  for (int i = 0; i < SlushGlass::kColours; ++i) {
    spin(tap[i], false);
    tap[i]->setAngle(kTapClosed);
  }
}

Routine level3::mixDone() {
  co_await tanks.machineLeaves();
  start(wafferCome());
}

Routine level3::wafferCome() {
  co_await seconds(0.5F);
  slide(hanger3, {3.71F, 1.66F});
  co_await seconds(0.5F);
  gridWaffles->show();
  co_await seconds(1);
  start(wafflesBlink());
}

Routine level3::wafflesBlink() {
  co_await seconds(0.1F);
  for (int i = 0; i < waffles.count(); ++i) {
    const Obj glass = waffles[i];
    glass->show();
    glass->enable<SpriteRenderer>();
    offer(glass);
    if (i < SlushGlass::kColours) {
      arm(wafflesShadow[i]);
      wafflesShadow[i]->disable<SpriteRenderer>();
      wafflesShadow[i]->show();
    }
  }
  itemCount = 0;
  itemDropCount = 0;
}

void level3::wafflesPlaceFun(Obj obj) {
  DecoManager::instance->ChangeGlass(obj);
}

void level3::tickPress5() {
  // A second press would open the taps again after the glass has gone on.
  if (!takeOnce(tickBtn5)) return;
  slide(gridWaffles, {2.16F, -15.41F});
  for (int i = 0; i < waffles.count(); ++i) {
    waffles[i]->disable<SpriteRenderer>();
    disarm(waffles[i]);
    pulse(waffles[i], false);
    if (i < SlushGlass::kColours) {
      disarm(wafflesShadow[i]);
      wafflesShadow[i]->disable<SpriteRenderer>();
      wafflesShadow[i]->hide();
    }
  }
  popSelected = itemCount;
  itemCount = 0;
  itemDropCount = 0;
  start(tabIndi());
}

Routine level3::tabIndi() {
  co_await seconds(0.5F);
  playHand("handIndiPop2");
  for (const Obj each : tap) {
    arm(each);
    freeze(each, false);
  }
}

void level3::stopTapping() {
  for (int i = 0; i < SlushGlass::kColours; ++i) icecreamBowls[i]->child(2)->get<ParticleSystem>()->stop();
  closeTaps();
}

void level3::tapWorkingFun() {
  handIndi->hide();
  stopTapping();
  spin(tap[tapCount], true);
  isTapWorking = true;
  machineSound2->play();
  icecreamBowls[tapCount]->child(2)->get<ParticleSystem>()->play();
  icecreamCone->setLocalPosition(wafflesShadow[tapCount]->localPosition());
}

void level3::tapWorkingStopFun() {
  handIndi->show();
  isTapWorking = false;
  machineSound2->stop();
  icecreamBowls[tapCount]->child(2)->get<ParticleSystem>()->stop();
  stopTapping();
}

Routine level3::tapDone() {
  handIndi->show();
  isTapWorking = false;
  machineSound2->stop();
  stopTapping();
  clearBar();
  isJuicerWorking = false;
  for (const Obj each : tap) {
    disarm(each);
    freeze(each);
  }
  celebrate();
  handIndi->hide();
  co_await seconds(0.5F);
  slide(hanger3, {2.16F, 11.38F}, 0.7F);
  co_await seconds(0.5F);
}

Routine level3::wafflesPlace() {
  disarm(wafflesShadow[itemDropCount]);
  waffles[itemCount]->disable<SpriteRenderer>();
  icecreamCone->show();
  icecreamCone->enable<SpriteRenderer>();
  icecreamCone->setSprite(wafflesSprite[itemCount]);
  icecreamCone->child(4)->setSprite(capSprite[itemCount]);
  icecreamCone->name = std::to_string(itemCount);
  const List<Sprite>* inner[]{&innerSprite1, &innerSprite2, &innerSprite3, &innerSprite4};
  if (itemCount >= 0 && itemCount < SlushGlass::kColours) {
    for (int k = 0; k < 3; ++k) icecreamCone->child(k)->setSprite((*inner[itemCount])[itemCount]);
  }
  disarm(waffles[itemCount]);
  icecreamCone->setLocalPosition(wafflesShadow[itemDropCount]->localPosition());
  co_await seconds(0.5F);
  co_await seconds(0.5F);
  tapCount = itemDropCount;
  itemDropSound2->play();
  tickBtn5->show();
}

void level3::slushDone() {
  slide(hanger3, {2.16F, 11.38F}, 0.7F);
  hanger3->hide();
  CurrentGlass = DecoManager::instance->CurrentGlass;
  tween::moveTo(CurrentGlass, {.position = kGlassServed, .time = 1, .ease = Ease::linear});
  celebrate();
  tween::scaleTo(CurrentGlass, Vec3::all(1), 1);
  start(cupsCome());
}

void level3::moveGridsAside(float time) const {
  for (const Obj grid : decGrids) slideInWorld(grid, gridPos2->position() + kGridAside, time);
}

Routine level3::decGridCome() {
  co_await seconds(0.5F);
  moveGridsAside(0.4F);
  gridBtns->show();
}

void level3::decgridIn1() {
  clickSound->play();
  moveGridsAside(0.5F);
  tween::moveTo(decGrids[current], {.position = gridPos2->position(), .time = 0.5F, .ease = Ease::easeOutCubic});
  log::debug("currentvalue", current);
}

void level3::decorateGlass(int child, const List<Sprite>& choices, bool offersTick) {
  const Obj pressed = pointer().selection;
  current = pressed->number();
  const Obj row = pressed->parent();
  for (int i = 0; i + 1 < row->childCount(); ++i) row->child(i)->setScale(1);
  pressed->setScale(kChosen);
  const Obj place = CurrentGlass->child(child);
  place->show();
  place->setSprite(choices[current]);
  completion->play();
  for (const auto& particles : explosion) particles->object()->setPosition(CurrentGlass->position());
  burst();
  if (offersTick) tickBtnDec->show();
  SoundManager23::cheer();
}

void level3::tickBtndecPress() {
  if (!takeOnce(tickBtnDec)) return;
  moveGridsAside(0.4F);
  gridBtns->hide();
  CurrentGlass->hide();
  cakeEat->show();
  cakeEtacome();
}

}  // namespace game
