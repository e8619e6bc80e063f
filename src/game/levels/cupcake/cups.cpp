// The batter is poured out and cut; each piece is rubbed into a cup, and the cups are set on the tray. Or the shape
// press does all of that at once.
#include "game/levels/cupcake/cupcake.h"

namespace game {
namespace {

// Takes the poured batter through to a filled tray, with each finished step starting the next
// routine. A completed pour brings the knife, a completed cut starts the first piece, and a piece
// is dropped and rubbed smooth in its cup before the next one comes. The counter itemDropCount
// picks the current piece and cup, and after a reset the current cup and tray place, so it may
// change only between rounds. The shapes take a separate path, which joins the first in
// moveOnToFruit.
constexpr Vec3 kCupPlace = level2::kCupPlace;
constexpr float kHandOverCup = 1.3F;
constexpr int kPieceInHandOrder = 50;
constexpr int kFirstSliceOrder = 41;

}  // namespace

void level2::addCupRules() {
  rules_.onPress(named("bowl"), [this](Obj item) { aimAt(item, mixtureTable, 1); });
  // Letting go in mid-pour has to undo what mixturePourOntable set going: the -51 tilt, the stream
  // and the water sound.
  rules_.onRelease(named("bowl"), [this](Obj item) {
    stopAiming(item, mixtureTable);
    item->setAngle(0);
    streamOf(item, BatterStage::kBowlStream)->stop();
    waterSound->stop();
  });
  rules_.onStay(named("bowl"), named("mixtureTable"), [this] { mixturePourOntable(); });

  DoughKnife::addRules(*this, named("knife2"), mixtureTable, 1);
  rules_.onStay(named("knife2"), named("mixtureTable"), [this] { knife2Rub(); });

  rules_.onPress(tagged(kPieceTag), [this](Obj piece) {
    aimAt(piece, cups[itemDropCount], 1.4F);
    piece->setOrder(kPieceInHandOrder);
  });
  rules_.onRelease(tagged(kPieceTag), [this](Obj piece) {
    pointAt(itemP[itemDropCount], kHandOverCup);
    handIndi->hide();
    disarm(cups[itemDropCount]);
    pulse(piece, false);
  });
  rules_.onBegin(tagged(kPieceTag), tagged(kCupTag), [this] { itemPlaceFun(); });

  rubRows(named("handRub"), tagged(kCupTag), cups, itemDropCount, kHandOverCup, rubSound,
          [this](Obj cup) { RubPiece(cup); });

  rules_.onPress(tagged(kCupTag), [this](Obj cup) { aimAt(cup, CupsT[itemDropCount], 0.2F); });
  rules_.onRelease(tagged(kCupTag), [this](Obj cup) {
    handIndi->hide();
    disarm(CupsT[itemDropCount]);
    pulse(cup, false);
  });
  // The contact hands no object on; cupPlaceinTray finds both the cup and its place by
  // itemDropCount, whichever place was touched.
  rules_.onBegin(tagged(kCupTag), tagged(kTargetTag), [this] { cupPlaceInTrayFun(); });

  aimRows(named("shapes"), tray, 1);
  rules_.onBegin(named("shapes"), named("tray"), [this] { shapesMoveFun(); });
}

// The fills of this stage all celebrate a second time, after their coin.
void level2::mixturePourOntable() {
  batter.bowl->setAngle(-51);
  if (!fill({.tool = batter.bowl,
             .target = mixtureTable,
             .sound = waterSound,
             .stream = streamOf(batter.bowl, BatterStage::kBowlStream),
             .fadesIn = {mixtureTable},
             .rest = {3.07F, -10.54F}})) {
    return;
  }
  CoinMove();
  celebrate();
  start(knife2Come());
}

Routine level2::bowlBlink() {
  co_await seconds(0.4F);
  slide(batter.grander, kBatterPlaces.whiskAway);
  slide(batter.bowl, kBatterPlaces.bowl);
  co_await seconds(1.8F);
  offer(batter.bowl);
}

Routine level2::knife2Come() {
  return DoughKnife::come(knife2);
}

void level2::knife2Rub() {
  if (!DoughKnife::cut(*this, knife2, mixtureTable, itemP)) return;
  // The pieces, the cups and later the tray places are all indexed from 0 by this counter, so it
  // must be reset before piecesBlink reads it.
  itemDropCount = 0;
  start(piecesBlink());
}

Routine level2::piecesBlink() {
  co_await seconds(0.5F);
  slide(cups[itemDropCount], kCupPlace);
  co_await seconds(0.5F);
  const Obj piece = itemP[itemDropCount];
  pointAt(piece, kHandOverCup);
  piece->show();
  offer(piece);
}

Routine level2::itemPlace() {
  drop(itemP[itemDropCount], cups[itemDropCount]);
  itemP[itemDropCount]->hide();
  cups[itemDropCount]->child(kRawPiece)->show();
  itemDropSound2->play();
  co_await seconds(0.6F);
  burst();
  co_await seconds(0.5F);
  start(handInidCup());
}

Routine level2::handInidCup() {
  co_await seconds(1);
  pointAt(cups[itemDropCount], kHandOverCup);
  offer(handRub);
}

void level2::RubPiece(Obj collision) {
  if (!fill({.tool = handRub,
             .target = collision,
             .sound = rubSound,
             .fadesIn = {collision->child(kSmoothPiece)},
             .fadesOut = {collision->child(kRawPiece)}})) {
    return;
  }
  CoinMove();
  celebrate();
  // The slide has to come before the increment below, while itemDropCount still names the finished
  // cup. It only parks the cup under the view, as trayCome brings the same cup back to kCupPlace.
  slide(cups[itemDropCount], {kCupPlace.x, -11.26F}, 1);
  // After the first cup the count goes from 0 to 1, and if 1 is below kCups, piecesBlink brings
  // cups[1] and itemP[1]. Otherwise the second pass over the cups begins.
  if (++itemDropCount < kCups) {
    start(piecesBlink());
    return;
  }
  itemDropCount = 0;
  CoinMove();  // a bonus for the whole set
  start(trayCome());
}

Routine level2::trayCome() {
  co_await seconds(0.4F);
  slide(tray, {4.39F, -1.31F});
  co_await seconds(0.4F);
  slide(cups[itemDropCount], kCupPlace);
  co_await seconds(0.4F);
  offer(cups[itemDropCount]);
}

Routine level2::cupPlaceinTray() {
  const Obj place = CupsT[itemDropCount];
  drop(cups[itemDropCount], place);
  // The dragged cup does not stay on the tray: it is hidden, and the place shows its own graphic
  // and its kSetCup child instead.
  cups[itemDropCount]->hide();
  place->enable<Graphic>();
  place->child(kSetCup)->show();
  itemDropSound2->play();
  co_await seconds(0.6F);
  burst();
  co_await seconds(0.5F);
  if (++itemDropCount < kCups) {
    start(trayCome());
    co_return;
  }
  co_await seconds(1);
  moveOnToFruit();
}

void level2::moveOnToFruit() {
  slide(tray, {4.39F, -11.31F});
  cutting.sliceOrder = kFirstSliceOrder;
  start(cutting.cuttingBoardCome());
  selectAnyFruit->play();
}

Routine level2::shapesCome() {
  return bringIn(shapes, {-2.23F, -1.26F}, 0.5F, 0.5F);
}

Routine level2::shapesMove() {
  drop(shapes, tray);  // left armed, the tray would take a press and open the oven early
  co_await seconds(0.1F);
  slide(shapes, {4.39F, -1.08F});
  dragSound->play();
  co_await seconds(0.8F);
  rattle(shapes, {0, 0.13F}, 0.3F);
  co_await seconds(3);
  tween::stop(shapes);
  // The tray's old look goes while the shapes still cover it, and its new look appears together
  // with their hiding, so the swap is not seen.
  tray->child(0)->hide();
  co_await seconds(0.3F);
  shapes->hide();
  tray->child(1)->show();
  celebrate();
  co_await seconds(1.3F);
  moveOnToFruit();
}

}  // namespace game
