// A glass is chosen and handed to the slush-glass stage, which fills it at the taps and hands it back.
#include "game/levels/frozen_slush/frozen_slush.h"
#include "game/stages/slush_glass.h"

namespace game {
namespace {

constexpr float kClosedTap = 135;

}  // namespace

void level5::addGlassRules() {
  rules_.onPress(tagged(kGlassChoiceTag), [this](Obj glass) {
    itemCount = glass->number();
    playHand("handIndiPop");
    pulse(glass, false);
    raise(glass);
  });
  // The glass keeps the place in front that its pick-up gave it.
  rules_.onRelease(tagged(kGlassChoiceTag), [this](Obj glass) {
    handIndi->hide();
    pulse(waffles[itemCount], false);
    pulse(glass, true);
    wafflesBlinkFun();
  });
  rules_.onBegin(
      tagged(kGlassChoiceTag), tagged(kMouldTag),
      [this](Obj glass, Obj place) {
        itemDropCount = place->number();
        handIndi->hide();
        wafflesPlaceFun(glass);
      },
      TouchRules::Hand::kept);

  rules_.pin(tagged(kTapTag));
  rules_.onPress(tagged(kTapTag), [this](Obj pressed) {
    handIndi->hide();
    DecoManager2::instance->pressTap(pressed->name);
    spin(pressed, true);
  });
  rules_.onRelease(tagged(kTapTag), [this](Obj released) {
    DecoManager2::instance->StopFilling();
    spin(released, false);
    stopTaps();
    playHand("handIndiPop2");
  });
}

void level5::stopTaps() const {
  for (int i = 0; i < SlushGlass::kColours; ++i) {
    spin(tap[i], false);
    tap[i]->setAngle(kClosedTap);
  }
}

Routine level5::wafferCome() {
  co_await seconds(0.5F);
  slide(hanger3, {2.17F, 0.32F});
  gridWaffles->show();
  slide(gridWaffles, gridPos2->position() + Vec3{0.7F, 0.4F});
  co_await seconds(1);
  wafflesBlinkFun();
  glassSelect->play();
}

Routine level5::wafflesBlink() {
  co_await seconds(0.1F);
  for (int i = 0; i < waffles.count(); ++i) {
    waffles[i]->show();
    waffles[i]->enable<Graphic>();
    offer(waffles[i]);
    if (i < SlushGlass::kColours) {
      arm(wafflesShadow[i]);
      wafflesShadow[i]->disable<Graphic>();
      wafflesShadow[i]->show();
    }
  }
  itemCount = itemDropCount = 0;
}

void level5::wafflesPlaceFun(Obj glass) {
  DecoManager2::instance->ChangeGlass(glass);
}

void level5::slushDone() {
  slide(hanger3, {2.16F, 11.38F}, 0.7F);
  hanger3->hide();
  CurrentGlass = DecoManager2::instance->CurrentGlass;
  slideInWorld(CurrentGlass, {0.7F, -1.8F}, 1);
  celebrate();
  tween::scaleTo(CurrentGlass, {1.3F, 1.3F, 1}, 1);
  itemDropCount = 0;
  start(iceCome());
}

// The second tap stage, which only a scene starts.

void level5::tickPress5() {
  slide(gridWaffles, {2.16F, -15.41F});
  waffles[itemDropCount]->show();
  for (int i = 0; i < waffles.count(); ++i) {
    waffles[i]->disable<Graphic>();
    disarm(waffles[i]);
    pulse(waffles[i], false);
    if (i < SlushGlass::kColours) {
      disarm(wafflesShadow[i]);
      wafflesShadow[i]->disable<Graphic>();
      wafflesShadow[i]->hide();
    }
  }
  itemCount = itemDropCount = 0;
  start(tabIndi());
}

Routine level5::tabIndi() {
  co_await seconds(0.5F);
  playHand("handIndiPop2");
  for (int i = 0; i < SlushGlass::kColours; ++i) {
    arm(tap[i]);
    freeze(tap[i], false);
  }
}

void level5::tapWorkingFun() {
  handIndi->hide();
  for (int k = 0; k < SlushGlass::kColours; ++k) icecreamBowls[k]->child(2)->get<ParticleSystem>()->stop();
  stopTaps();
  spin(tap[tapCount], true);
  isTapWorking = true;
  machineSound2->play();
  icecreamBowls[tapCount]->child(2)->get<ParticleSystem>()->play();
  icecreamCone->setLocalPosition(wafflesShadow[tapCount]->localPosition());
}

void level5::tapWorkingStopFun() {
  handIndi->show();
  isTapWorking = false;
  machineSound2->stop();
  icecreamBowls[tapCount]->child(2)->get<ParticleSystem>()->stop();
  for (int k = 0; k < SlushGlass::kColours; ++k) icecreamBowls[k]->child(2)->get<ParticleSystem>()->stop();
  stopTaps();
}

Routine level5::tapDone() {
  isTapWorking = false;
  machineSound2->stop();
  for (int k = 0; k < SlushGlass::kColours; ++k) icecreamBowls[k]->child(2)->get<ParticleSystem>()->stop();
  stopTaps();
  statusSlider->setValue(0);
  statusSlider->object()->hide();
  isJuicerWorking = false;
  for (int i = 0; i < SlushGlass::kColours; ++i) {
    disarm(tap[i]);
    freeze(tap[i]);
  }
  celebrate();
  handIndi->hide();
  co_await seconds(0.5F);
  slide(hanger3, {2.16F, 11.38F}, 0.7F);
  co_await seconds(0.5F);
}

}  // namespace game
