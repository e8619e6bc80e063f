// Four of the five fruits are cut on the board, and their twelve pieces go into the four moulds, three to each.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

constexpr int kPiecesPerMould = 3;
constexpr float kPieceHandAngle = 137;

// Pieces 0 to 2 go into the first mould, and so on; a number below 0 counts as the first.
int mouldOf(int piece) {
  // Piece 7 gives 7 / 3 = 2, the third mould. Piece 12 would give 4, which the press rule turns
  // away.
  return piece < 0 ? 0 : piece / kPiecesPerMould;
}

// The target is worked out from where the item is at the call, so a second move has to wait out
// the 0.3 seconds of the first, or it would start from a point halfway.
void moveInWorldBy(Obj item, Vec3 by) {
  tween::moveTo(item, {.position = item->position() + by, .time = 0.3F, .ease = Ease::easeInCubic});
}

}  // namespace

void level5::addFruitRules() {
  rules_.onPress(tagged(kPieceTag), [this](Obj piece) {
    // Until the piece is let go, itemCount holds the number of the held piece, not a count;
    // itemPlaceFun1() reads it as an index.
    itemCount = piece->number();
    handIndi->show();
    handIndi->setAngle(kPieceHandAngle);
    heartbeat(piece, false);
    raise(piece);
    // All four are disarmed first, so that just the mould this piece belongs to can receive it.
    armAll(basketCollider, false);
    const int mould = mouldOf(itemCount);
    if (mould >= kMoulds) return;
    arm(basketCollider[mould]);
    pointAt(basketCollider[mould], 0.5F, kPieceHandAngle);
  });
  rules_.onRelease(tagged(kPieceTag), [this](Obj piece) {
    handIndi->hide();
    heartbeat(piece, true);
    restoreOrder(piece);
    armAll(basketCollider, false);
  });
  rules_.onBegin(tagged(kPieceTag), tagged(kMouldTag), [this] { itemPlaceFun1(); });

  cutting.addRules(rules_);
  cutting.links.next = [this] { return sliceBlink(); };
}

Routine level5::sliceBlink() {
  for (const Obj fruit : cutting.FruitList) fruit->hide();
  slide(hanger3, Moulds::kMouldRack);
  for (const Obj piece : itemP1) {
    piece->show();
    arm(piece);
    heartbeat(piece, true);
  }
  itemCount = itemDropCount = 0;
  co_await seconds(0.1F);
}

void level5::itemPlaceFun1() {
  // Copied now, because itemCount can change while the routine waits.
  const int piece = itemCount;
  start(itemPlace1(piece));
  for (int i = 0; i < itemP1.count(); ++i) {
    // The other pieces stay out of reach until this one has landed, when itemPlace1() arms them
    // again.
    if (i != piece) disarm(itemP1[i]);
  }
}

Routine level5::itemPlace1(int piece) {
  armAll(basketCollider, false);
  disarm(itemP1[piece]);
  freeze(itemP1[piece]);
  itemP1[piece]->hide();
  const Obj placed = itemsShadow1[piece];
  placed->show();
  moveInWorldBy(placed, {0, 0.5F});
  co_await seconds(0.3F);
  moveInWorldBy(placed, {0, -1.9F});
  co_await seconds(0.3F);
  burst();
  itemDropSound2->play();
  ++itemDropCount;
  for (int i = 0; i < itemP1.count(); ++i) {
    if (i != piece) arm(itemP1[i]);
  }
  if (itemDropCount != kPieces) co_return;

  // Takes back the arming just above after the twelfth piece, and clears both counters, which
  // later stages share.
  armAll(itemP1, false);
  itemCount = itemDropCount = 0;
  CoinMove();
  slide(cutting.CuttingTray, {-0.01F, -11.61F});
  start(Operation(&Moulds::creamCome), moulds.creamCome());
}

}  // namespace game
