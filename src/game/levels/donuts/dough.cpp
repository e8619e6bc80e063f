// The dough on the table: hands knead it, the roller flattens it and the knife cuts it in six; each piece is rubbed
// into a ball, and the balls are laid on the tray one by one.
#include "game/levels/donuts/donuts.h"

namespace game {
namespace {

constexpr float kKneadRate = 0.011F;
// Added to the sheet's x and y scale on each unfinished call of rollerRub, not per second: 100
// such calls widen it by 0.1.
constexpr float kRollGrowth = 0.001F;
constexpr float kHandOverPiece = 1.3F;
constexpr Vec3 kTrayPlace{3.45F, -1.23F};
constexpr Vec3 kPiecesShift{3, 0};

}  // namespace

// The rules drive a chain in which each finished step starts the next: tableCome offers the hands,
// handsRub brings the roller, rollerRub the knife, and knife2Rub the first piece to rub. RubPiece
// then repeats through handInidCup until the pieces run out, and piecesBlink offers the first
// ball.
void level4::addDoughRules() {
  for (const char* name : {"hands", "roller"}) {
    rules_.onPress(named(name), [this](Obj tool) {
      // It is placed over the dough, but is only seen again when the tool is put down.
      pointAt(bowl3, 1);
      handIndi->hide();
      arm(bowl3);
      pulse(tool, false);
    });
    rules_.onRelease(named(name), [this](Obj tool) {
      handIndi->hide();
      disarm(bowl3);
      pulse(tool, true);
      rubSound->stop();
    });
  }
  // The kneading clip is started for the hands alone, so its stop has a rule of its own beside the
  // one shared with the roller.
  rules_.onRelease(named("hands"), [this] { tableClips().stop(); });
  DoughKnife::addRules(*this, named("knife2"), bowl3, 1);
  rules_.onStay(named("hands"), named("bowl3"), [this] { handsRub(); });
  rules_.onStay(named("roller"), named("bowl3"), [this] { rollerRub(); });
  rules_.onStay(named("knife2"), named("bowl3"), [this] { knife2Rub(); });

  rubRows(named("handRub"), tagged(kPieceTag), itemD, itemDropCount, kHandOverPiece, rubSound,
          [this](Obj piece) { RubPiece(piece); });

  rules_.onPress(tagged(kPieceTag), [this](Obj ball) { aimAt(ball, itemDShadow[itemDropCount], 1); });
  rules_.onRelease(tagged(kPieceTag), [this](Obj ball) {
    handIndi->hide();
    pulse(ball, false);
    disarm(itemDShadow[itemDropCount]);
  });
  rules_.onBegin(tagged(kPieceTag), tagged(kSpotTag), [this] { itemPlaceFunD(); });
}

Routine level4::tableCome() {
  co_await seconds(0.5F);
  tableF->show();
  slide(bowl3, kStepPlaces.dough);
  co_await seconds(0.4F);
  slide(hands, {-0.45F, -0.97F});
  co_await seconds(0.5F);
  offer(hands);
}

void level4::handsRub() {
  // Tested before fill gets the sound, so the clip starts when a rub begins and is not restarted
  // on every contact.
  if (!rubSound->isPlaying()) tableClips().play("handsRub");
  if (!fill({.tool = hands, .target = bowl3, .sound = rubSound, .rate = kKneadRate, .rest = {1.1F, -12.16F}})) {
    return;
  }
  tableClips().stop();
  const Obj sheet = bowl3->child(kSheet);
  sheet->enable<SpriteRenderer>();
  sheet->child(kLump)->hide();
  CoinMove();
  start(rollerCome());
}

Routine level4::rollerCome() {
  return bringIn(roller, {0.13F, -0.97F}, 1, 0.5F);
}

void level4::rollerRub() {
  const Obj sheet = bowl3->child(kSheet);
  const bool done =
      fill({.tool = roller, .target = bowl3, .sound = rubSound, .rate = kKneadRate, .rest = {-0.45F, -10.97F}});
  if (!done) {
    sheet->setScale(sheet->scale() + Vec3{kRollGrowth, kRollGrowth});
    return;
  }
  // The renderer alone goes off, because the rolled dough shown below is a child of this sheet.
  sheet->disable<SpriteRenderer>();
  // Undoes the growth gathered while rolling, which the child would otherwise inherit.
  sheet->setScale(1);
  sheet->setLocalPosition({0, 0.26F, 1});
  sheet->child(kRolled)->show();
  CoinMove();
  start(knife2Come());
}

Routine level4::knife2Come() {
  return DoughKnife::come(knife2);
}

// One coin, and two celebrations.
void level4::knife2Rub() {
  if (!DoughKnife::cut(*this, knife2, bowl3, itemD)) return;
  start(handInidCup());
  // These resets may follow the start above because handInidCup waits two seconds before it reads
  // itemDropCount.
  itemCount = 0;
  itemDropCount = 0;
}

Routine level4::handInidCup() {
  co_await seconds(2);
  const Obj piece = itemD[itemDropCount];
  pointAt(piece, kHandOverPiece);
  // Local positions are copied, so the hand lands on the piece only if both are measured from the
  // same parent space.
  handRub->setLocalPosition(piece->localPosition());
  arm(handRub);
  freeze(handRub, false);
}

void level4::RubPiece(Obj piece) {
  if (!fill({.tool = handRub,
             .target = piece,
             .sound = rubSound,
             .fadesIn = {piece->child(kBall)},
             .fadesOut = {piece}})) {
    return;
  }
  handIndi->hide();
  CoinMove();
  celebrate();
  // The old count is tested and the new one used. With six pieces, counts 0 to 4 go on to the next
  // piece; at 5 the test fails and the set is finished.
  if (itemDropCount++ < kPieces - 1) {
    start(handInidCup());
    return;
  }
  itemCount = 0;
  itemDropCount = 0;
  CoinMove();  // for the whole set
  // From here on bowl3 means the tray. It also takes the name, since the rules find their target
  // by name, and both must be done before piecesBlink slides bowl3.
  bowl3 = bowl33;
  bowl3->name = "bowl3";
  start(piecesBlink());
}

Routine level4::piecesBlink() {
  for (const Obj piece : itemD) slideInWorld(piece, piece->position() - kPiecesShift);
  slide(bowl3, kTrayPlace);
  co_await seconds(0.5F);
  const Obj ball = itemD[itemDropCount];
  ball->show();
  offer(ball);
}

Routine level4::itemPlaceD() {
  // Ball and spot are paired by itemDropCount, which moves on only after both waits, 1.1 seconds
  // after the drop.
  const Obj spot = itemDShadow[itemDropCount];
  const Obj ball = itemD[itemDropCount];
  drop(ball, spot);
  ball->hide();
  // The spot's own graphic now stands in for the ball hidden above.
  spot->enable<Graphic>();
  itemDropSound2->play();
  co_await seconds(0.6F);
  burst();
  co_await seconds(0.5F);
  if (itemDropCount++ < kPieces - 1) {
    offer(itemD[itemDropCount]);
    co_return;
  }
  itemCount = 0;
  itemDropCount = 0;
  start(itemsPlaceBlinkCome());
}

}  // namespace game
