// Three spoonfuls of crushed ice go into the glass, a stick is chosen, and stamps go on the stick.
#include "game/levels/frozen_slush/frozen_slush.h"

#include "game/frame/sound_bank.h"

namespace game {
namespace {

constexpr int kSpoonInHandOrder = 210;
constexpr int kSpoonOrder = 30;
constexpr float kIceGrowth = 0.15F;
constexpr int kStampOrder = 220;

}  // namespace

void level5::addToppingRules() {
  rules_.onPress(named("spoonIce"), [this](Obj item) {
    pointAt(CurrentGlass, 1.5F, 0);
    pulse(item, false);
    arm(CurrentGlass);
    item->get<level5DragTool>()->itemOrder = item->order();
    item->setOrder(kSpoonInHandOrder);
  });
  rules_.onRelease(named("spoonIce"), [this](Obj item) {
    handIndi->hide();
    pulse(spoonIce, true);
    restoreOrder(item);
  });
  rules_.onBegin(named("spoonIce"), tagged(kGlassTag), [this] { iceDropFun(); });

  rules_.onPress(tagged(kStickTag), [this](Obj stick) {
    itemCount = stick->number();
    pointAt(CurrentGlass, 1.8F, 0);
    pulse(sticks[itemCount], false);
    raise(stick);
  });
  rules_.onRelease(tagged(kStickTag), [this](Obj stick) {
    itemCount = stick->number();
    handIndi->hide();
    pulse(sticks[itemCount], true);
    restoreOrder(stick);
    sticksBlinkFun();
  });
  rules_.onBegin(tagged(kStickTag), tagged(kGlassTag), [this](Obj stick, Obj) { stickPlaceFun(stick); });

  rules_.onPress(tagged(kStampTag), [this](Obj button) {
    decCount = button->number();
    SelectIngredient();
  });
  rules_.onPress(named("scope"), [this] {
    log::debug("scopeAdOnClick");
    SpawnIng(pointer().position());
  });
}

Routine level5::iceCome() {
  spoonIce->child(itemDropCount)->show();
  slide(bowlIce2, {-4.58F, -1.22F}, 0.7F);
  co_await seconds(0.5F);
  offer(spoonIce);
}

Routine level5::iceDrop() {
  disarm(CurrentGlass);
  disarm(spoonIce);
  freeze(spoonIce);
  slide(spoonIce, {6.94F, 3});
  co_await seconds(0.5F);
  dragSound->play();
  spoonIce->setAngle(45);
  const Obj lump = spoonIce->child(itemDropCount);
  slide(lump, spoonIce->child(0)->position() + Vec3{-3, -0.7F});
  co_await seconds(0.5F);
  lump->hide();
  const Obj ice = CurrentGlass->child(kIceLayer);
  ice->setScale(ice->scale() + Vec3::all(kIceGrowth));
  co_await seconds(0.5F);
  slide(spoonIce, kToppingPlaces.scoop, 0.7F);
  co_await seconds(0.7F);
  spoonIce->setOrder(kSpoonOrder);
  spoonIce->setAngle(0);
  if (++itemDropCount == kLumps) {
    slide(bowlIce2, {-4.58F, -11.22F}, 0.7F);
    start(sticksCome());
  } else {
    start(iceCome());
  }
}

Routine level5::sticksCome() {
  co_await seconds(0.5F);
  slide(gridStick, gridPos2->position() + Vec3{0.7F, 0.4F});
  gridStick->show();
  sticksBlinkFun();
}

Routine level5::sticksBlink() {
  co_await seconds(0.1F);
  for (const Obj stick : sticks) {
    stick->show();
    stick->enable<Graphic>();
    offer(stick);
  }
  arm(CurrentGlass);
  itemCount = itemDropCount = 0;
}

// The stick is the one that touched, even if another was picked up since.
Routine level5::stickPlace(int stick) {
  disarm(CurrentGlass);
  sticks[stick]->disable<Graphic>();
  disarm(sticks[stick]);
  const Obj picture = CurrentGlass->child(kStickPicture);
  picture->show();
  picture->setSprite(stickSprite[stick]);
  co_await seconds(0.5F);
  itemDropSound2->play();
  co_await seconds(0.5F);
  tapCount = itemDropCount;
  if (!stickChosen_) tickBtn6->show();
}

void level5::tick6Press() {
  if (!takeOnce(tickBtn6)) return;
  stickChosen_ = true;
  stop(&level5::sticksBlink);
  for (const Obj stick : sticks) retire(stick);
  tickBtn6->setLocalPosition({0, -3000});
  disarm(CurrentGlass);
  gridStick->hide();
  handIndi->hide();
  tween::moveTo(hangerDec,
                {.position = kToppingPlaces.stampsIn, .time = 0.5F, .ease = Ease::easeOutCubic, .local = true});
  decoration.scope = CurrentGlass->child(kStickPicture);
}

void level5::SelectIngredient() {
  if (stampsDone_) return;
  burst();
  decoration.chooseStamp(decCount, decoration.scope, 1);
}

void level5::SpawnIng(Vec3 pos) {
  if (!stampsDone_) tickBtn7->show();
  decoration.sprinkle(decoration.scope, pos)->setOrder(kStampOrder);
}

void level5::tick7Press() {
  if (!takeOnce(tickBtn7)) return;
  stampsDone_ = true;
  tickBtn7->setLocalPosition({-500, -220});
  disarm(decoration.scope);
  tween::moveTo(hangerDec,
                {.position = kToppingPlaces.stampsAway, .time = 0.5F, .ease = Ease::easeOutCubic, .local = true});
  slideInWorld(CurrentGlass, kToppingPlaces.decoratedGlass, 1);
  start(decoration.decGridCome());
}

}  // namespace game
