// The hammer breaks the frozen tray; four cubes go into the wrapper, are hammered to crushed ice and emptied into a
// bowl. The hammer is the ice stage's; the wrapper is this level's own.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

// Children 0 to 3 of the wrapper are the whole ice; the crushed ice is the next child, kCrushed.
constexpr int kWholeIceLayers = 4;

void dropInWorldBy(Obj item, Vec3 by) {
  tween::moveTo(item, {.position = item->position() + by, .time = 0.3F, .ease = Ease::easeInCubic});
}

}  // namespace

void Wrapper::addRules() {
  level_.rules().onPress(tagged(level5::kCubeTag), [this](Obj cube) {
    level_.itemCount = cube->number();
    level_.pointAt(wrapper, 1);
    arm(wrapper);
    pulse(cube, false);
    level5::raise(cube);
  });
  level_.rules().onRelease(tagged(level5::kCubeTag), [this](Obj cube) {
    level_.handIndi->hide();
    pulse(cube, true);
    level5::restoreOrder(cube);
    disarm(wrapper);
  });
  level_.rules().onBegin(tagged(level5::kCubeTag), named("wrapper"), [this] { itemPlaceFun2(); });

  // The wrapper has two press rules, told apart by isWrapperOpen. While it is false a press opens
  // the flap for the cubes; bowlIce2Come() sets it once the ice is crushed, and from then on a
  // press tips the wrapper over the bowl.
  level_.rules().onPress(named("wrapper").when([this] { return !isWrapperOpen; }), [this] { wrapperOpen(); });
  level_.rules().onPress(named("wrapper").when([this] { return isWrapperOpen; }), [this](Obj bag) {
    level_.pointAt(level_.bowlIce2, 1, 0);
    arm(level_.bowlIce2);
    pulse(bag, false);
    bag->setAngle(-70);
    bag->setScale(0.7F);
  });
  level_.rules().onRelease(named("wrapper").when([this] { return isWrapperOpen; }), [this](Obj bag) {
    level_.handIndi->hide();
    disarm(level_.bowlIce2);
    pulse(bag, true);
    bag->setAngle(0);
    bag->setScale(1);
    iceFall2->stop();
    level_.powderound->stop();
  });
  level_.rules().onStay(named("wrapper"), named("bowlIce2"), [this] { wrapperMoveFun(); });

  // Describes the wrapper to the ice stage as the thing being hammered: as the blows go on, the
  // four whole layers are to fade out and the crushed layer in. The children are looked up when
  // the stage asks, not when the rules are added.
  level_.ice.links.anvil = [this] {
    List<Obj> whole;
    for (int layer = 0; layer < kWholeIceLayers; ++layer) whole.push_back(wrapper->child(layer));
    return IceStage::Anvil{.hint = wrapper,
                           .target = wrapper,
                           .chips = level_.iceFall,
                           .fadesIn = {wrapper->child(level5::kCrushed)},
                           .fadesOut = whole};
  };
  level_.ice.links.afterBlow = [this] { return wrapperCome(); };
  level_.ice.links.afterCrushing = [this] { return bowlIce2Come(); };
  level_.ice.addRules(level_.rules());
}

// Brings the wrapper in and points the hand at it. The next step waits for the player: a press
// runs wrapperOpen().
Routine Wrapper::wrapperCome() {
  co_await seconds(0.5F);
  // Read before the slide begins, so the hand is placed 0.8 above the wrapper's starting point.
  const Vec3 from = wrapper->position();
  slide(wrapper, Wrapper::kWrapperPlaces.wrapper);
  arm(wrapper);
  level_.handIndi->show();
  level_.handIndi->setAngle(level5::kHandTilt);
  level_.handIndi->setPosition(from + Vec3{0, 0.8F});
  co_await seconds(0.4F);
  level_.playHand("handIndiWrapper");
  const Obj heap = level_.bowlIce->child(0);
  // Taking child 0 three times is deliberate: every piece that moves to the bowl leaves the heap,
  // and the next one becomes child 0. Counting up with `piece` would skip some.
  for (int piece = 0; piece < 3; ++piece) heap->child(0)->setParent(level_.bowlIce);
}

void Wrapper::wrapperOpen() {
  level_.handIndi->hide();
  // The flap is squashed to 0.7 of its height to show the wrapper open; itemPlace2() sets it back
  // to 1 when the last cube is in.
  resize(wrapper->child(level5::kFlap), {1, 0.7F, 0});
  disarm(wrapper);
  level_.start(iceBlink());
}

Routine Wrapper::iceBlink() {
  slide(wrapper, Wrapper::kWrapperPlaces.wrapper);
  for (const Obj cube : itemP2) {
    cube->show();
    arm(cube);
    pulse(cube, true);
  }
  // The counters are shared with the other stages, and itemPlace2() compares itemDropCount with
  // kCubes, so the count has to begin at 0.
  level_.itemCount = level_.itemDropCount = 0;
  co_await seconds(0.1F);
}

void Wrapper::itemPlaceFun2() {
  // The index is copied before the routine starts, and the other cubes are disarmed, so that one
  // cube falls at a time.
  const int cube = level_.itemCount;
  level_.start(itemPlace2(cube));
  for (int i = 0; i < itemP2.count(); ++i) {
    if (i != cube) disarm(itemP2[i]);
  }
}

Routine Wrapper::itemPlace2(int cube) {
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
  level_.burst();
  level_.itemDropSound2->play();
  ++level_.itemDropCount;
  for (int i = 0; i < itemP2.count(); ++i) {
    if (i != cube) arm(itemP2[i]);
  }
  // The first three cubes end here, with the others armed again. The fourth goes on to close the
  // flap and bring the hammer.
  if (level_.itemDropCount != level5::kCubes) co_return;

  armAll(itemP2, false);
  level_.itemCount = level_.itemDropCount = 0;
  level_.CoinMove();
  slide(level_.bowlIce, Wrapper::kWrapperPlaces.bowlIceGone);
  resize(wrapper->child(level5::kFlap), {1, 1, 0});
  level_.start(hammerBlink2());
}

Routine Wrapper::hammerBlink2() {
  co_await seconds(0.5F);
  slide(level_.ice.hammer, level5::kIcePlaces.hammer);
  slide(wrapper, Wrapper::kWrapperPlaces.aside);
  co_await seconds(0.5F);
  offer(level_.ice.hammer);
  // Tells the ice stage that the hammer is now on its second job, the wrapper, rather than the
  // frozen tray. It is set as the hammer is offered, after both slides have had their time.
  level_.ice.isHammerTurn2 = true;
}

// Follows the crushing. Setting isWrapperOpen switches the wrapper's rules from opening to
// pouring.
Routine Wrapper::bowlIce2Come() {
  co_await seconds(0.5F);
  slide(level_.bowlIce2, Wrapper::kWrapperPlaces.bowlIce2);
  co_await seconds(0.5F);
  offer(wrapper);
  isWrapperOpen = true;
}

void Wrapper::wrapperMoveFun() {
  // Runs again and again while the wrapper stays over the bowl. Until fill() returns true it
  // leaves at once; then the coin and bowlCome() follow, which bring on the batter.
  if (!level_.fill({.tool = wrapper,
                    .target = level_.bowlIce2,
                    .sound = level_.powderound,
                    .stream = iceFall2,
                    .fadesIn = {level_.bowlIce2->child(0)},
                    .fadesOut = {wrapper->child(level5::kCrushed)},
                    .rest = level5::kIcePlaces.hammerGone})) {
    return;
  }
  level_.CoinMove();
  level_.start(level_.bowlCome());
}

}  // namespace game
