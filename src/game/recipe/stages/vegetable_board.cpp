/*
 * Brings vegetables to the board one at a time and cuts each by rubbing the knife on its arrow.
 * knifeCome picks the vegetable by vegCount and offers the knife; knifeRub takes the contact
 * reports until the fill completes, then raises vegCount and starts either knifeCome again or
 * cuttingDone.
 */
#include "game/recipe/stages/vegetable_board.h"

#include "game/frame/sound_bank.h"

namespace game {
namespace {

constexpr float kCutRate = 0.009F;
constexpr float kMoveTime = 0.4F;
constexpr Vec3 kLift{0, 1};

}  // namespace

void VegetableBoardStage::addRules(TouchRules& rules) {
  // The arrow shows only while the knife is held.
  rules.onPress(named(rows_.knifeName), [this](Obj held) {
    level_.arrow->show();
    arm(level_.arrow);
    pulse(held, false);
  });
  rules.onRelease(named(rows_.knifeName), [this](Obj held) {
    disarm(level_.arrow);
    pulse(held, true);
  });
  rules.onStay(named(rows_.knifeName), named("arrow"), [this] { knifeRub(); });
}

Routine VegetableBoardStage::knifeCome() {
  co_await seconds(0.5F);
  veg = vegetables[vegCount];
  // Set before the knife is offered, since the press, release and rub rules work on whichever
  // arrow the level holds.
  level_.arrow = veg->child(kArrowChild);
  slide(cuttingBoard, kPlaces.board, kMoveTime);
  slide(knife, kPlaces.knife, kMoveTime);
  co_await seconds(kMoveTime);
  slide(veg, kPlaces.onBoard, kMoveTime);
  co_await seconds(kMoveTime);
  offer(knife);
}

void VegetableBoardStage::knifeRub() {
  const Obj arrow = level_.arrow;
  const Obj line = arrow->child(0);
  if (!level_.fill({.tool = knife, .target = arrow, .sound = level_.knifeSound, .rate = kCutRate, .fadesIn = {line}})) {
    return;
  }
  line->setAlpha(0);
  arrow->hide();
  // After the last cut the knife goes straight off the counter, rather than standing on its tip by the board.
  const bool last = vegCount + 1 >= kVegetables;
  // vegCount does not yet include this vegetable, so the third cut gives 2 + 1 >= 3 and sends the
  // knife away.
  slide(knife, last ? kPlaces.knifeGone : kPlaces.knife, kMoveTime);
  veg->child(kWhole)->disable<SpriteRenderer>();
  for (int piece = kWhole + 1; piece < kArrowChild; ++piece) veg->child(piece)->enable<SpriteRenderer>();
  slideInWorld(veg, veg->position() + kLift, kMoveTime);
  SoundManager23::cheer();
  if (rows_.pays) level_.CoinMove();
  ++vegCount;
  // At 3 the count is past the last vegetable's index, so knifeCome must not run again.
  level_.start(vegCount >= kVegetables ? cuttingDone() : knifeCome());
}

Routine VegetableBoardStage::cuttingDone() {
  co_await seconds(1);
  slide(cuttingBoard, kPlaces.boardGone, kMoveTime);
  slide(knife, kPlaces.knifeGone, kMoveTime);
  co_await seconds(rows_.leaving);
  if (links.next) level_.start(links.next());
}

}  // namespace game
