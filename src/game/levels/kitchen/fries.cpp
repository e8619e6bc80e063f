// The potatoes at the sink and on the board, and the fries on their plate.
#include "game/levels/kitchen/fries.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"
#include "game/recipe/verbs.h"

namespace game::kitchen {
namespace {

// Washes the potatoes one by one, brings the board for peeling and later gathers the cut fries on
// their plate. potatoCome carries potatos[itemCount] to the tap and tapIndi arms it; nullDone and
// nullDone2 both finish in washDone, which loops to potatoCome or moves on. After the peeling,
// peelingDone calls in the cutting machine, and stoveWorkingCome picks up once the cutting is
// over.
constexpr Vec3 kAboveSink{-3.98F, 1.66F};
constexpr Vec3 kBesideTap{-0.62F, 0};
constexpr Vec3 kLeavingSink{3.95F, 1.09F};
constexpr Vec3 kWashedAway{8.52F, -7.43F};
constexpr Vec3 kHandUnderTap{0, -0.2F};
constexpr float kHandTowardsTap = 102;
constexpr int kTravelling = 35;  // a potato passes in front of the sink
constexpr int kInSink = 32;
constexpr int kFriesOnPlate = 41;
constexpr float kMoveTime = 0.4F;

}  // namespace

FriesRoad::FriesRoad(levelFries& kitchen) : kitchen_(kitchen) {
  kitchen.steps.potatoCome = [this] { return potatoCome(); };
  kitchen.steps.tapIndi = [this] { return tapIndi(); };
  kitchen.steps.nullDone = [this] { return nullDone(); };
  kitchen.steps.nullDone2 = [this] { return nullDone2(); };
  kitchen.steps.cuttingBoardCome = [this] { return cuttingBoardCome(); };
  kitchen.steps.stoveWorkingCome = [this] { return stoveWorkingCome(); };
}

// Each wait lasts at least as long as the slide before it, so the legs do not overlap. The order
// drops to kInSink only on arrival; sooner, the potato would pass behind what it should cross in
// front of.
Routine FriesRoad::potatoCome() {
  levelFries& k = kitchen_;
  const Obj potato = k.potatos[k.itemCount];
  k.machines.sink->show();
  potato->setOrder(kTravelling);
  slide(potato, kAboveSink, kMoveTime);
  co_await seconds(0.4F);
  slide(potato, kBesideTap, kMoveTime);
  co_await seconds(0.4F);
  slide(potato, kPlaces.underTap, 0.3F);
  co_await seconds(0.4F);
  potato->setOrder(kInSink);
  k.start(tapIndi());
}

Routine FriesRoad::tapIndi() {
  levelFries& k = kitchen_;
  const Obj tap = k.machines.tap;
  co_await seconds(0.5F);
  k.handIndi->show();
  k.handIndi->setRotation({0, 0, kHandTowardsTap});
  k.handIndi->setPosition(tap->position() + kHandUnderTap);
  arm(tap);
  freeze(tap, false);
}

Routine FriesRoad::nullDone() {
  return washDone(kFriesWash);
}

Routine FriesRoad::nullDone2() {
  return washDone(kPotatoEggWash);
}

// Shared by both washes, which differ only in the Wash they hand over: the number of potatoes, the
// cheers and whether peeling follows. The potato is picked once at the top, so the waits cannot
// change which one leaves.
Routine FriesRoad::washDone(Wash wash) {
  levelFries& k = kitchen_;
  HeldMachines& machines = k.machines;
  const Obj potato = k.potatos[k.itemCount];
  machines.isNullWorking = false;
  k.handIndi->hide();
  disarm(machines.tap);
  freeze(machines.tap);
  machines.waterFall->stop();
  k.waterSound->stop();
  k.burst();
  // The fries cheer twice in a row: the second is the one heard.
  for (int i = 0; i < wash.cheers; ++i) SoundManager23::cheer();
  k.completion->play();
  co_await seconds(1);

  potato->setOrder(kTravelling);
  slide(potato, kLeavingSink, kMoveTime);
  co_await seconds(0.4F);
  slide(potato, kWashedAway, 1);
  // Outlasts the one-second slide, so the washed potato is gone before the next one sets out.
  co_await seconds(1.4F);

  // With four potatoes, itemCount 0, 1 and 2 bring the next one, and 3 closes the sink.
  if (k.itemCount < wash.potatoes - 1) {
    ++k.itemCount;
    k.start(potatoCome());
    co_return;
  }
  co_await seconds(0.2F);
  machines.sink->hide();
  k.start(wash.peelsNext ? cuttingBoardCome() : k.steps.bowlCome());
  k.itemCount = 0;
}

Routine FriesRoad::cuttingBoardCome() {
  levelFries& k = kitchen_;
  Peeling& peeling = k.peeling;
  // Picked before the first wait, so a later change of itemCount does not alter which potato is
  // laid on the board.
  const Obj potato = peeling.potatosP[k.itemCount];
  co_await seconds(0.5F);
  slide(k.cuttingBoard, kPlaces.board, kMoveTime);
  co_await seconds(0.4F);
  slide(potato, kPlaces.onBoard, kMoveTime);
  slide(peeling.peeler, Peeling::kPeelerRest, kMoveTime);
  co_await seconds(0.4F);
  offer(peeling.peeler);
  peeling.lay(potato);
}

Routine FriesRoad::peelingDone() {
  levelFries& k = kitchen_;
  co_await seconds(1);
  slide(k.peeling.peeler, Peeling::kPeelerGone, kMoveTime);
  co_await seconds(0.4F);
  // The board only moves aside here; the cutting machine sends it off together with itself after
  // the last piece.
  slide(k.cuttingBoard, kPlaces.boardAside, kMoveTime);
  co_await seconds(0.5F);
  k.start(k.cuttingMachine.machineCome());
}

Routine FriesRoad::stoveWorkingCome() {
  levelFries& k = kitchen_;
  const Obj first = k.cutsParent[kFirstPortion];
  const Obj second = k.cutsParent[kSecondPortion];
  co_await seconds(0.5F);
  first->show();
  second->show();
  k.cutsParent[kLeftOver]->hide();
  // The plate may be out already, under the machine's chute; showing it again changes nothing, and
  // it slides on from there.
  plateF->show();
  slide(plateF, kPlaces.plate, kMoveTime);
  slide(first, kPlaces.firstPortion, kMoveTime);
  slide(second, kPlaces.secondPortion, kMoveTime);
  co_await seconds(0.4F);
  // The fries are raised once the 0.4 s slides are over. The loop counts the first portion's
  // children for both, so the second must have at least as many.
  for (int i = 0; i < first->childCount(); ++i) {
    first->child(i)->setOrder(kFriesOnPlate);
    second->child(i)->setOrder(kFriesOnPlate);
  }
  k.start(k.frying.stoveCome());
}

}  // namespace game::kitchen
