// The potatoes at the sink and on the board, and the fries on their plate.
#include "game/levels/kitchen/fries.h"

#include "game/frame/sound_bank.h"

namespace game {
namespace {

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

void FriesRoad::linkTheFries() {
  peeling_.links.nextPotato = [this] { return cuttingBoardCome(); };
  peeling_.links.allPeeled = [this] { return peelingDone(); };
  machine_.links.next = [this] { return stoveWorkingCome(); };
  frying_.links.portionsIn = [this] { slide(plateF, kPlaces.plateGone, kMoveTime); };
}

Routine FriesRoad::potatoCome() {
  const Obj potato = potatos[shared_.itemCount];
  sink->show();
  potato->setOrder(kTravelling);
  slide(potato, kAboveSink, kMoveTime);
  co_await seconds(0.4F);
  slide(potato, kBesideTap, kMoveTime);
  co_await seconds(0.4F);
  slide(potato, kPlaces.underTap, 0.3F);
  co_await seconds(0.4F);
  potato->setOrder(kInSink);
  level_.start(tapIndi());
}

Routine FriesRoad::tapIndi() {
  co_await seconds(0.5F);
  level_.handIndi->show();
  level_.handIndi->setRotation({0, 0, kHandTowardsTap});
  level_.handIndi->setPosition(tap->position() + kHandUnderTap);
  arm(tap);
  freeze(tap, false);
}

Routine FriesRoad::nullDone() {
  const Obj potato = potatos[shared_.itemCount];
  shared_.isNullWorking = false;
  level_.handIndi->hide();
  disarm(tap);
  freeze(tap);
  waterFall->stop();
  level_.waterSound->stop();
  level_.burst();
  // Two cheers in a row: the second is the one heard.
  SoundManager23::cheer();
  SoundManager23::cheer();
  level_.completion->play();
  co_await seconds(1);

  potato->setOrder(kTravelling);
  slide(potato, kLeavingSink, kMoveTime);
  co_await seconds(0.4F);
  slide(potato, kWashedAway, 1);
  co_await seconds(1.4F);

  if (shared_.itemCount < kWashed - 1) {
    ++shared_.itemCount;
    level_.start(potatoCome());
    co_return;
  }
  co_await seconds(0.2F);
  sink->hide();
  level_.start(cuttingBoardCome());
  shared_.itemCount = 0;
}

Routine FriesRoad::cuttingBoardCome() {
  const Obj potato = peeling_.potatosP[shared_.itemCount];
  co_await seconds(0.5F);
  slide(shared_.cuttingBoard, kPlaces.board, kMoveTime);
  co_await seconds(0.4F);
  slide(potato, kPlaces.onBoard, kMoveTime);
  slide(peeling_.peeler, Peeling::kPeelerRest, kMoveTime);
  co_await seconds(0.4F);
  offer(peeling_.peeler);
  peeling_.lay(potato);
}

Routine FriesRoad::peelingDone() {
  co_await seconds(1);
  slide(peeling_.peeler, Peeling::kPeelerGone, kMoveTime);
  co_await seconds(0.4F);
  slide(shared_.cuttingBoard, kPlaces.boardAside, kMoveTime);
  co_await seconds(0.5F);
  level_.start(machine_.machineCome());
}

Routine FriesRoad::stoveWorkingCome() {
  const Obj first = shared_.cutsParent[kFirstPortion];
  const Obj second = shared_.cutsParent[kSecondPortion];
  co_await seconds(0.5F);
  first->show();
  second->show();
  shared_.cutsParent[kLeftOver]->hide();
  plateF->show();
  slide(plateF, kPlaces.plate, kMoveTime);
  slide(first, kPlaces.firstPortion, kMoveTime);
  slide(second, kPlaces.secondPortion, kMoveTime);
  co_await seconds(0.4F);
  for (int i = 0; i < first->childCount(); ++i) {
    first->child(i)->setOrder(kFriesOnPlate);
    second->child(i)->setOrder(kFriesOnPlate);
  }
  level_.start(frying_.stoveCome());
}

}  // namespace game
