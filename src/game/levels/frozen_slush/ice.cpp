// The hammer breaks the frozen tray; four cubes go into the wrapper, are hammered to crushed ice and emptied into a
// bowl. The hammer is the ice stage's; the wrapper is this level's own.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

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

  ice.links.anvil = [this] {
    List<Obj> whole;
    for (int layer = 0; layer < kWholeIceLayers; ++layer) whole.push_back(wrapper->child(layer));
    return IceStage::Anvil{
        .hint = wrapper, .target = wrapper, .chips = iceFall, .fadesIn = {wrapper->child(kCrushed)}, .fadesOut = whole};
  };
  ice.links.afterBlow = [this] { return wrapperCome(); };
  ice.links.afterCrushing = [this] { return bowlIce2Come(); };
  ice.addRules(rules_);
}

Routine level5::wrapperCome() {
  co_await seconds(0.5F);
  const Vec3 from = wrapper->position();
  slide(wrapper, kWrapperPlaces.wrapper);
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
  slide(wrapper, kWrapperPlaces.wrapper);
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
  slide(bowlIce, kWrapperPlaces.bowlIceGone);
  resize(wrapper->child(kFlap), {1, 1, 0});
  start(hammerBlink2());
}

Routine level5::hammerBlink2() {
  co_await seconds(0.5F);
  slide(ice.hammer, kIcePlaces.hammer);
  slide(wrapper, kWrapperPlaces.aside);
  co_await seconds(0.5F);
  offer(ice.hammer);
  ice.isHammerTurn2 = true;
}

Routine level5::bowlIce2Come() {
  co_await seconds(0.5F);
  slide(bowlIce2, kWrapperPlaces.bowlIce2);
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
             .rest = kIcePlaces.hammerGone})) {
    return;
  }
  CoinMove();
  start(bowlCome());
}

}  // namespace game
