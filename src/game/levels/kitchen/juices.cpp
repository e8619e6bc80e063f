/*
 * Runs the two juices as a chain of routines, in which each brings something in, waits, and then
 * starts the next or offers an item whose touch rule does. The apple's pieces loop through
 * fruitBlink and putFruitInJuicer, the orange's strokes through orangePeel, and both turns then
 * share the steps from jugCome to juicerGo. The level's itemCount is the index of the current
 * piece or stroke, while isOrangeTurn tells decorated() whether to begin the orange or serve both
 * glasses. The shared steps work on whatever the level's cuttingBoard and glass refer to, so these
 * are switched before the orange reaches them.
 */
#include "game/levels/kitchen/juices.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/kitchen/routing.h"

namespace game::kitchen {
namespace {

// The trigger shape off and the drag stopped, so that nothing more can start it; its pulse goes too.
void lock(Obj item) {
  retire(item);
}

}  // namespace

// Steps in this table can be started by the level's other parts. Those left out, such as
// fruitBlink and juicerCome2, are started directly by this class.
Juices::Juices(levelFries& level) : level_(level) {
  level.steps.cuttingBoardCome2 = [this] { return cuttingBoardCome2(); };
  level.steps.knifeCome = [this] { return knifeCome(); };
  level.steps.juicerCome = [this] { return juicerCome(); };
  level.steps.jugCome = [this] { return jugCome(); };
  level.steps.sugarCome = [this] { return sugarCome(); };
  level.steps.btnJuicerIndi = [this] { return btnJuicerIndi(); };
  level.steps.juicerDone = [this] { return juicerDone(); };
  level.steps.glassCome = [this] { return glassCome(); };
  level.steps.juicerGo = [this] { return juicerGo(); };
  level.steps.cuttingBoardCome3 = [this] { return cuttingBoardCome3(); };
  addRules(level.rules());
}

void Juices::addRules(TouchRules& rules) {
  // A piece of apple, or the orange, opens the jug as it is picked up; let go before it is in, the jug shuts.
  const auto carried = [this](Obj fruit) {
    // The jug can be hit only while fruit is being carried, so a piece lying still cannot set off
    // the drop.
    turnLid(level_, kLidOpen);
    arm(level_.jugJuicer);
    pulse(fruit, false);
  };
  rules.onPress(tagged(kApplePieceTag), carried);
  rules.onRelease(tagged(kApplePieceTag), [this](Obj piece) {
    turnLid(level_, {0, 0, 0});
    disarm(level_.jugJuicer);
    pulse(piece, true);
  });
  rules.onBegin(
      tagged(kApplePieceTag), named("jugJuicer"), [this] { putFruitInJuicerFun(); }, TouchRules::Hand::kept);

  // The board likewise counts a stroke only while the peeler is held.
  rules.onPress(named("orangeCollider"), [this] { arm(boardCollider); });
  rules.onRelease(named("orangeCollider"), [this] { disarm(boardCollider); });
  rules.onBegin(
      named("orangeCollider"), named("boardCollider"), [this] { orangePeelFun(); }, TouchRules::Hand::kept);

  rules.onPress(named("orangeP"), carried);
  rules.onRelease(named("orangeP"), [this](Obj orange) {
    closeLid();
    disarm(level_.jugJuicer);
    pulse(orange, true);
  });
  rules.onBegin(
      named("orangeP"), named("jugJuicer"), [this] { putFruitInJuicerFu2n(); }, TouchRules::Hand::kept);
}

void Juices::closeLid() const {
  turnLid(level_, Pours::kLidShut);
}

Obj Juices::slot(int index) const {
  return level_.jugJuicer->child(kSlots)->child(index);
}

Routine Juices::cuttingBoardCome2() {
  co_await seconds(0.5F);
  slide(level_.cuttingBoard, kPlaces.board, 0.4F);
  co_await seconds(0.4F);
  const Obj apple = level_.peeling.appleP[level_.itemCount];
  slide(apple, kPlaces.apple, 0.4F);
  slide(level_.peeling.peeler, kPlaces.peeler, 0.4F);
  co_await seconds(0.4F);
  offer(level_.peeling.peeler);
  // Every patch of peel goes back to its unpeeled state, and the counter below starts again from 0
  // with them.
  for (const Obj patch : apple->child(1)->children()) {
    patch->show();
    patch->disable<SpriteMask>();
    patch->enable<CircleShape>();
  }
  level_.peeling.MaskCounter = 0;
}

Routine Juices::knifeCome() {
  co_await seconds(0.8F);
  slide(level_.knife.knife, kPlaces.peeler, 0.4F);
  co_await seconds(0.4F);
  offer(level_.knife.knife);
}

Routine Juices::juicerCome() {
  co_await seconds(0.8F);
  toTheJuicer();
  level_.start(fruitBlink());
}

void Juices::toTheJuicer() {
  level_.table1->hide();
  level_.table2->show();
  slide(level_.cuttingBoard, kPlaces.boardAside, 0.4F);
  resize(level_.cuttingBoard, kBoardAsideScale, 0.4F);
  slide(level_.machines.juicer, kPlaces.juicer, 0.4F);
  // The water and the sugar come with the juicer, and wait on the counter to be poured after the fruit.
  slide(level_.pours.jug, kPlaces.jugWaits, 0.4F);
  slide(level_.pours.sugar, kPlaces.sugarWaits, 0.4F);
  // The count now becomes the index of the fruit and of its slot: 0 to 2 for the apple's pieces,
  // and 0 for the orange, whose strokes had left it at 4.
  level_.itemCount = 0;
}

Routine Juices::fruitBlink() {
  co_await seconds(0.5F);
  const Obj apple = level_.knife.AppleCut;
  apple->show();
  // Only the piece at itemCount is offered, so the pieces go in by order and each matches its own
  // slot.
  const Obj piece = apple->child(level_.itemCount);
  offer(piece);
  piece->setOrder(50);
}

void Juices::putFruitInJuicerFun() {
  level_.start(putFruitInJuicer());
}

// Carries the fruit to its slot, then swaps it for the slot's own picture, which does the falling.
// Each wait is 0.3 seconds against slides of 0.4, so the swap comes just before the piece arrives,
// and the caller goes on while the last of the drop is still running.
Routine Juices::intoJug(Obj piece, int index) {
  // Jug and piece are switched off before the first wait, so that a second contact cannot start
  // the same drop again.
  disarm(level_.jugJuicer);
  lock(piece);
  const Obj place = slot(index);
  slideInWorld(piece, place->position(), 0.4F);
  level_.dragSound->play();
  co_await seconds(0.3F);
  piece->hide();
  place->show();
  const Vec3 above = place->position();
  // The slot itself moves down by 2.3 and stays there, which is why juicerCome2 has to lift slot 0
  // back up before the orange uses it.
  slideInWorld(place, {above.x, above.y - kDrop, above.z}, 0.4F);
  co_await seconds(0.3F);
  closeLid();
}

Routine Juices::putFruitInJuicer() {
  // With the last piece in, the bare board goes at once, as soon as the piece has left it.
  constexpr float kPieceLeaves = 0.3F;
  // True at itemCount 2, the third piece. The delay equals the first wait in intoJug, after which
  // the piece is hidden.
  if (level_.itemCount == kApplePieces - 1) {
    tween::moveTo(
        level_.cuttingBoard,
        {.position = kPlaces.boardGone, .time = 0.4F, .delay = kPieceLeaves, .ease = Ease::linear, .local = true});
  }
  co_await intoJug(level_.knife.AppleCut->child(level_.itemCount), level_.itemCount);
  // Counted only after the drop is over, since the index picks both piece and slot. After the
  // third piece it is 3, and the jug of water comes in place of another piece.
  ++level_.itemCount;
  if (level_.itemCount > kApplePieces - 1) {
    slide(level_.cuttingBoard, kPlaces.boardGone, 0.4F);
    level_.start(jugCome());
  } else {
    level_.start(fruitBlink());
  }
}

Routine Juices::jugCome() {
  co_await seconds(0.4F);
  // After the apple the board has already been sent off, but in the orange's turn this is the
  // slide that takes it away.
  slide(level_.cuttingBoard, kPlaces.boardGone, 0.4F);
  slide(level_.pours.jug, kPlaces.pourer);
  co_await seconds(0.4F);
  offer(level_.pours.jug);
}

Routine Juices::sugarCome() {
  co_await seconds(0.4F);
  slide(level_.pours.sugar, kPlaces.pourer);
  co_await seconds(0.4F);
  offer(level_.pours.sugar);
}

Routine Juices::btnJuicerIndi() {
  co_await seconds(0.5F);
  level_.handIndi->show();
  level_.handIndi->setAngle(kButtonTilt);
  // The hand points at juicerBtn, but it is the held machines' juicer that is armed below and
  // takes the press.
  level_.handIndi->setPosition(juicerBtn->position() + kAtButton);
  arm(level_.machines.juicer);
  freeze(level_.machines.juicer, false);
}

Routine Juices::juicerDone() {
  // This step starts while the button may still be held, so it stops the machine itself and does
  // not wait for a release. Clearing the flag ends the counting in HeldMachines::juice, and
  // locking the juicer further down keeps a new press from running it again.
  level_.machines.isJuicerWorking = false;
  tween::stop(level_.machines.juicer);
  level_.clearBar();
  lock(level_.machines.juicer);
  level_.burst();
  SoundManager23::cheer();
  level_.completion->play();
  level_.handIndi->hide();
  level_.machines.juicerSound->stop();
  level_.machines.mixParticleJuicer->stop();
  // The fruit is blended into the juice: none of it is left whole in the jug.
  for (const Obj piece : level_.jugJuicer->child(kSlots)->children()) piece->hide();
  co_await seconds(0.2F);
  level_.start(glassCome());
}

Routine Juices::glassCome() {
  co_await seconds(0.5F);
  slide(level_.glass, kPlaces.glass);
  co_await seconds(0.5F);
  // The jug can be picked up only now, once the glass has had time to reach its place under the
  // spout.
  offer(level_.jugJuicer);
}

Routine Juices::juicerGo() {
  co_await seconds(1);
  slide(level_.machines.juicer, kPlaces.juicerGone, 0.4F);
  slide(level_.glass, kPlaces.glassDecorated);
  co_await seconds(0.5F);
  level_.start(level_.steps.decGridCome());
}

void Juices::decorated() {
  // The flag turns true only when the orange drops into the jug, so the first glass decorated
  // takes this branch and the second goes on to the serving.
  if (!isOrangeTurn) {
    slide(level_.glass, kPlaces.glassAway);
    level_.start(cuttingBoardCome3());
    return;
  }
  slide(level_.glasses[0], kPlaces.appleGlassServed);
  slide(level_.glasses[1], kPlaces.orangeGlassServed);
  for (const Obj character : level_.characters) character->show();
  level_.start(level_.steps.drinkWorking());
}

// itemCount must be back at 0 by the time the orange is shown, because it picks the first stroke's
// mark and nothing in this routine resets it.
Routine Juices::cuttingBoardCome3() {
  co_await seconds(0.5F);
  level_.table2->hide();
  level_.table1->show();
  // From here on the shared steps, toTheJuicer and jugCome, move the orange's board.
  level_.cuttingBoard = cuttingBoard2;
  slide(level_.cuttingBoard, kPlaces.board, 0.4F);
  co_await seconds(0.4F);
  slide(orangeP, kPlaces.orange, 0.4F);
  co_await seconds(0.4F);
  orangeP->child(level_.itemCount)->show();
  arm(orangeCollider);
  freeze(orangeCollider, false);
}

void Juices::orangePeelFun() {
  level_.start(orangePeel());
}

// One stroke of four. Stroke i shows orangeSprites[i] and hides mark i, then the count goes up and
// mark i + 1 is offered. After stroke 3 the count is 4, so the orange takes sprite 4, the prepared
// one, and goes to the juicer; the list therefore needs five sprites.
Routine Juices::orangePeel() {
  disarm(boardCollider);
  // Locked until the cheering is over, so that one long rub across the board counts as a single
  // stroke.
  lock(orangeCollider);
  // The peeler runs back over the orange to where it rests, taking the strip of peel off as it goes.
  slide(orangeCollider, kPlaces.strokeHand, 0.4F);
  orangeP->setSprite(orangeSprites[level_.itemCount]);
  orangeP->child(level_.itemCount)->hide();
  level_.dragSound->play();
  co_await seconds(0.5F);
  level_.burst();
  SoundManager23::cheer();
  level_.completion->play();
  co_await seconds(0.5F);
  ++level_.itemCount;
  if (level_.itemCount > kOrangeStrokes - 1) {
    orangeP->setSprite(orangeSprites[level_.itemCount]);
    level_.start(juicerCome2());
    co_return;
  }
  orangeP->child(level_.itemCount)->show();
  arm(orangeCollider);
  freeze(orangeCollider, false);
}

Routine Juices::juicerCome2() {
  co_await seconds(0.8F);
  slot(1)->hide();
  slot(2)->hide();
  const Obj first = slot(0);
  // The orange's place in the jug stays empty until the orange is dropped in: shown now, it would hang over the jug.
  first->hide();
  first->setSprite(orangeSprites[kPreparedOrange]);
  // Undoes the fall that the apple's first piece left this slot with.
  first->setLocalPosition(kPlaces.orangeInJug);
  // The jug is emptied of the apple's layers before it is seen again, and the juice layer gets the
  // orange's picture.
  for (const int layer : {kWater, kSugar, kJuice}) level_.jugJuicer->child(layer)->setAlpha(0);
  level_.jugJuicer->child(kJuice)->setSprite(juiceSprite);
  toTheJuicer();
  level_.start(fruitBlink2());
}

Routine Juices::fruitBlink2() {
  co_await seconds(0.5F);
  orangeP->show();
  offer(orangeP);
  orangeP->setOrder(50);
}

void Juices::putFruitInJuicerFu2n() {
  level_.start(putFruitInJuicer2());
}

Routine Juices::putFruitInJuicer2() {
  // itemCount is 0 here, set by toTheJuicer, so the whole orange uses slot 0.
  co_await intoJug(orangeP, level_.itemCount);
  isOrangeTurn = true;
  // The decoration and the glass are switched before jugCome, because glassCome, juicerGo and
  // decorated() further down the chain act on the current ones.
  level_.decoration.decoParent = level_.decoParents[1];
  level_.glass = level_.glasses[1];
  level_.start(jugCome());
}

}  // namespace game::kitchen
