// The hammer breaks the frozen tray; four cubes go into the wrapper, are hammered to crushed ice and emptied into a
// bowl.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

constexpr Vec3 kHammerPlace{3.92F, -1.51F};
constexpr Vec3 kWrapperPlace{3.96F, -1.18F};
constexpr Vec3 kGone{4.55F, -11.25F};
constexpr int kWholeIceLayers = 4;

void dropInWorldBy(Obj item, Vec3 by) {
  tween::moveTo(item, {.position = item->position() + by, .time = 0.3F, .ease = Ease::easeInCubic});
}

}  // namespace

void level5::addIceRules() {
  rules_.onPress(tagged(kCubeTag), [this](Obj cube) {
    itemCount = cube->number();
    pointAt(wrapper, 1);
    arm(wrapper);
    pulse(cube, false);
    raise(cube);
  });
  rules_.onRelease(tagged(kCubeTag), [this](Obj cube) {
    handIndi->hide();
    pulse(cube, true);
    restoreOrder(cube);
    disarm(wrapper);
  });
  rules_.onBegin(tagged(kCubeTag), named("wrapper"), [this] { itemPlaceFun2(); });

  rules_.onPress(named("wrapper").when([this] { return !isWrapperOpen; }), [this] { wrapperOpen(); });
  rules_.onPress(named("wrapper").when([this] { return isWrapperOpen; }), [this](Obj bag) {
    pointAt(bowlIce2, 1, 0);
    arm(bowlIce2);
    pulse(bag, false);
    bag->setAngle(-70);
    bag->setScale(0.7F);
  });
  rules_.onRelease(named("wrapper").when([this] { return isWrapperOpen; }), [this](Obj bag) {
    handIndi->hide();
    disarm(bowlIce2);
    pulse(bag, true);
    bag->setAngle(0);
    bag->setScale(1);
    iceFall2->stop();
    powderound->stop();
  });
  rules_.onStay(named("wrapper"), named("bowlIce2"), [this] { wrapperMoveFun(); });

  rules_.onPress(named("hammer").when([this] { return isHammerTurn2; }), [this](Obj tool) {
    pointAt(wrapper, 1, 0);
    arm(wrapper);
    pulse(tool, false);
  });
  rules_.onPress(named("hammer").when([this] { return !isHammerTurn2; }), [this](Obj tool) {
    handIndi->show();
    handIndi->setRotation({0, 1, 0});
    handIndi->setPosition(trayIce2->position());
    arm(trayIce2);
    pulse(tool, false);
  });
  rules_.onRelease(named("hammer").when([this] { return isHammerTurn2; }), [this](Obj tool) {
    handIndi->hide();
    pulse(tool, true);
    spin(tool, false);
    disarm(wrapper);
    tool->setAngle(75);
    iceFall->stop();
    hammerSound->stop();
  });
  rules_.onRelease(named("hammer").when([this] { return !isHammerTurn2; }), [this](Obj tool) {
    handIndi->hide();
    disarm(trayIce2);
    pulse(tool, true);
  });
  rules_.onStay(named("hammer"), named("wrapper"), [this] { hammerMoveFun(); });
  rules_.onStay(named("hammer"), named("trayIce2"), [this] { hammerHitFun(); });
}

Routine level5::trayIce2Come() {
  co_await seconds(1);
  slide(bowlIce, {-1.58F, -1.18F});
  co_await seconds(0.4F);
  trayIce->hide();
  trayIce2->show();
  slide(hammer, kHammerPlace);
  hammerApply->play();
  start(hammerBlink());
}

Routine level5::hammerBlink() {
  slide(hammer, kHammerPlace);
  co_await seconds(0.5F);
  offer(hammer);
}

// Its first step takes both shapes away, so one blow starts it once.
Routine level5::hammerHit() {
  disarm(trayIce2);
  retire(hammer);
  tableClips().play("hammerAni2");
  co_await seconds(0.5F);
  hammerSound->play();
  co_await seconds(1);
  hammerSound->stop();
  co_await seconds(0.8F);
  celebrate();
  slide(trayIce2, {-1.58F, -10.31F});
  co_await seconds(0.5F);
  start(wrapperCome());
}

Routine level5::wrapperCome() {
  co_await seconds(0.5F);
  const Vec3 from = wrapper->position();
  slide(wrapper, kWrapperPlace);
  arm(wrapper);
  handIndi->show();
  handIndi->setAngle(kHandTilt);
  handIndi->setPosition(from + Vec3{0, 0.8F});
  co_await seconds(0.4F);
  playHand("handIndiWrapper");
  const Obj heap = bowlIce->child(0);
  for (int piece = 0; piece < 3; ++piece) heap->child(0)->setParent(bowlIce);
}

void level5::wrapperOpen() {
  handIndi->hide();
  resize(wrapper->child(kFlap), {1, 0.7F, 0});
  disarm(wrapper);
  start(iceBlink());
}

Routine level5::iceBlink() {
  slide(wrapper, kWrapperPlace);
  for (const Obj cube : itemP2) {
    cube->show();
    arm(cube);
    pulse(cube, true);
  }
  itemCount = itemDropCount = 0;
  co_await seconds(0.1F);
}

void level5::itemPlaceFun2() {
  const int cube = itemCount;
  start(itemPlace2(cube));
  for (int i = 0; i < itemP2.count(); ++i) {
    if (i != cube) disarm(itemP2[i]);
  }
}

Routine level5::itemPlace2(int cube) {
  disarm(wrapper);
  disarm(itemP2[cube]);
  freeze(itemP2[cube]);
  itemP2[cube]->hide();
  const Obj falling = itemsShadow2[cube];
  falling->show();
  falling->setSprite(itemP2[cube]->sprite());
  dropInWorldBy(falling, {0, 0.5F});
  co_await seconds(0.3F);
  dropInWorldBy(falling, {0, -1.5F});
  co_await seconds(0.3F);
  burst();
  itemDropSound2->play();
  ++itemDropCount;
  for (int i = 0; i < itemP2.count(); ++i) {
    if (i != cube) arm(itemP2[i]);
  }
  if (itemDropCount != kCubes) co_return;

  armAll(itemP2, false);
  itemCount = itemDropCount = 0;
  CoinMove();
  slide(bowlIce, {-0.01F, -11.61F});
  resize(wrapper->child(kFlap), {1, 1, 0});
  start(hammerBlink2());
}

Routine level5::hammerBlink2() {
  co_await seconds(0.5F);
  slide(hammer, kHammerPlace);
  slide(wrapper, {-1.75F, -1.18F});
  co_await seconds(0.5F);
  offer(hammer);
  isHammerTurn2 = true;
}

void level5::hammerMoveFun() {
  if (!hammerSound->isPlaying()) spin(hammer, true);
  List<Obj> whole;
  for (int layer = 0; layer < kWholeIceLayers; ++layer) whole.push_back(wrapper->child(layer));
  if (!fill({.tool = hammer,
             .target = wrapper,
             .sound = hammerSound,
             .stream = iceFall,
             .fadesIn = {wrapper->child(kCrushed)},
             .fadesOut = whole,
             .rest = kGone})) {
    return;
  }
  // Switching the swing off pauses the hammer's way out, so it is hidden where it stands.
  spin(hammer, false);
  hammer->hide();
  hammer->setAngle(75);
  CoinMove();
  start(bowlIce2Come());
}

Routine level5::bowlIce2Come() {
  co_await seconds(0.5F);
  slide(bowlIce2, {3.92F, -0.9F});
  co_await seconds(0.5F);
  offer(wrapper);
  isWrapperOpen = true;
}

void level5::wrapperMoveFun() {
  if (!fill({.tool = wrapper,
             .target = bowlIce2,
             .sound = powderound,
             .stream = iceFall2,
             .fadesIn = {bowlIce2->child(0)},
             .fadesOut = {wrapper->child(kCrushed)},
             .rest = kGone})) {
    return;
  }
  CoinMove();
  start(bowlCome());
}

}  // namespace game
