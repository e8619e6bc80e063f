// The cake's second pattern and its candles, and the cupcake eaten a bite at a time.
#include "game/frame/sound_bank.h"
#include "game/levels/bakery/bakery.h"

namespace game {

void level9::addCandleRules() {
  rules_.onPress(named("cone2"), [this](Obj cone) {
    pointAt(finalCake, 1.9F);
    arm(cone->child(0));
    pulse(cone, false);
  });
  rules_.onRelease(named("cone2"), [this](Obj cone) {
    handIndi->hide();
    pulse(cone, true);
    disarm(cone->child(0));
    streamOf(cone, 1)->stop();
  });
  rules_.onBegin(named("coneCollider2"), tagged(kSpotTag), [this](Obj /*tip*/, Obj spot) { cone2Apply(spot); });

  aimRows(named("candles"), candlesC, 1);
  rules_.onBegin(named("candles"), named("candlesC"), [this] { candlesMoveFun(); });

  rules_.onPress(tagged(kBiteTag), [this](Obj spot) { eatCupCake(spot); });
  rules_.pin(tagged(kBiteTag));
}

Routine level9::coneCome2() {
  co_await seconds(0.8F);
  slide(cone2, kCornerPlace, 0.7F);
  co_await seconds(0.3F);
  openSpots(textB->child(0));
  offer(cone2);
  MaskCounter = 0;
}

void level9::cone2Apply(Obj collision) {
  if (!pipeSpot(cone2, textB->child(0), collision, piped2_)) return;
  // The ribbon is whole now, and is eaten with the cake under it: the bites, not the spots, mask it from here on.
  textB->get<SpriteRenderer>()->masking = Masking::outside;
  finishPiping(cone2, {3.59F, -10.41F});
  start(candlesCome());
}

Routine level9::candlesCome() {
  co_await seconds(0.8F);
  slide(candles, kCandlesWait, 0.7F);
  co_await seconds(0.3F);
  offer(candles);
}

Routine level9::candlesMove() {
  disarm(candlesC);
  retire(candles);
  co_await seconds(0.1F);
  // Straight down into the top of the cake, at the size they stand there, rather than held high above it first.
  dragSound->play();
  slideInWorld(candles, candlesC->position(), 0.25F);
  resize(candles, candlesC->scale(), 0.25F);
  co_await seconds(0.25F);
  candles->hide();
  candlesC->enable<SpriteRenderer>();
  co_await seconds(0.3F);
  celebrate();
  links.cheer();
  start(decGridCome());
}

// The decoration is done and the table is laid for the meal. It acts once: a second press would open the cupcake's
// bites again, and bring back what was eaten.
void level9::tickPress() {
  if (!decoration.finish()) return;
  for (const Obj grid : decoration.decGrids) {
    slideInWorld(grid, decoration.gridPos2->position() + Vec3{20, 0}, 0.5F);
  }
  slideInWorld(decoration.gridBtns, decoration.gridPos1->position() + Vec3{20, 0}, 0.4F);
  disarm(decoration.scope);
  disarm(decoration.scope2);
  handIndi->hide();
  table1->hide();
  table2->show();
  for (const Obj diner : characters) diner->show();
  start(eatWorking());
}

Routine level9::eatWorking() {
  co_await seconds(0.8F);
  eatText->show();
  openBites(cupCake->child(kBiteSpots));
}

void level9::eatCupCake(Obj eatPart) {
  takeBite(eatPart, cupCake->child(kBiteSpots), kCupCakeBites);
}

void level9::openBites(Obj spots) {
  for (const Obj spot : spots->children()) {
    spot->show();
    spot->disable<SpriteMask>();
    spot->enable<CircleShape>();
  }
}

void level9::takeBite(Obj spot, Obj spots, int bites) {
  spot->disable<CircleShape>();
  spot->enable<SpriteMask>();
  eatParticle->object()->setPosition(spot->position());
  eatParticle->play();
  eatSound->play();
  if (++eatCoun < bites) return;
  for (const Obj left : spots->children()) {
    left->show();
    left->enable<SpriteMask>();
    left->disable<CircleShape>();
  }
  eatText->hide();
  start(levelUpCal());
}

}  // namespace game
