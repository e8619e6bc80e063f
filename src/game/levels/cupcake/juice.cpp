// Four times over, a plate of fruit goes into the juicer, is mashed, and is poured into a bowl of its own.
#include "game/levels/cupcake/cupcake.h"

namespace game {
namespace {

// Runs one round for each juice: the plate is emptied into the jug, the masher turns the pieces to
// juice, and the juicer is tipped over a bowl. fruitCounter picks the pieces, sprite, stream and
// bowl of the round, and it moves on only in nextPlateCome, after the pour. The plate, masher,
// juicer and juice objects are shared by the rounds, so each round must set them up again.
constexpr Vec3 kJuicerPlace{2.77F, -0.54F};
constexpr Vec3 kMasherPlace{-2.56F, -0.51F};

}  // namespace

void level2::addJuiceRules() {
  rules_.onPress(named("plate2"), [this](Obj plate) {
    playHand("handIndiJuicerJug");
    arm(jugJuicer);
    pulse(plate, false);
  });
  rules_.onRelease(named("plate2"), [this](Obj plate) { stopAiming(plate, jugJuicer); });
  rules_.onStay(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });

  rules_.onPress(named("grander2"), [this](Obj masher) {
    aimAt(masher, juicer, 1);
    masher->setAngle(0);
  });
  rules_.onRelease(named("grander2"), [this](Obj masher) {
    stopAiming(masher, juicer);
    stopStirring(masher, juicerParticle, {fruitsJug[fruitCounter]});
  });
  rules_.onStay(named("grander2"), named("juicer"), [this] { granderRub2(); });

  rules_.onPress(named("juicer"), [this](Obj item) {
    aimAt(item, injectionBowl[fruitCounter], 1.3F);
    item->setScale(0.7F);
  });
  rules_.onRelease(named("juicer"), [this](Obj item) {
    stopAiming(item, injectionBowl[fruitCounter]);
    item->setAngle(0);
    item->setScale(1);
    juiceFall[fruitCounter]->stop();
    waterSound->stop();
  });
  // The rule matches by tag alone and passes no object on; juicePourFun always fills the bowl at
  // fruitCounter.
  rules_.onStay(named("juicer"), tagged(kTargetTag), [this] { juicePourFun(); });
}

Routine level2::juicerCome() {
  co_await seconds(0.9F);
  plate2->child(0)->show();
  slide(juicer, kJuicerPlace);
  co_await seconds(0.5F);
  start(plateFruitBlink());
}

// A juice's pieces are drawn twice, on the plate and in the jug; the plate's clip swaps one for the other.
void level2::showPieces(int juiceIndex, bool shown) const {
  for (const Obj pieces : {fruitsPlate[juiceIndex], fruitsJug[juiceIndex]}) {
    pieces->enable<Graphic>(shown);
    // The plate's child count drives the loop for both drawings, so the jug's pieces need at least
    // as many children as the plate's.
    for (int i = 0; i < fruitsPlate[juiceIndex]->childCount(); ++i) pieces->child(i)->enable<Graphic>(shown);
  }
}

Routine level2::plateFruitBlink() {
  co_await seconds(0.5F);
  // One juice object serves all the rounds: it takes its sprite here, fades in under the masher
  // and fades out as it is poured.
  juice->setSprite(juiceSprites[fruitCounter]);
  for (int i = 0; i < fruitsPlate.count(); ++i) {
    fruitsJug[i]->hide();
    // With fruitCounter at 2, only the pieces at index 2 have their graphics on; those of the
    // earlier and later rounds are switched off.
    showPieces(i, i == fruitCounter);
  }
  fruitsPlate[fruitCounter]->show();
  plate2->child(0)->child(fruitCounter)->setLocalPosition({0.38F, 0.58F});
  slide(plate2, {-2.28F, -1.28F});
  co_await seconds(0.5F);
  offer(plate2);
}

Routine level2::fruitMove() {
  co_await dropByClip(plate2, jugJuicer, "putFrutL3", dragSound, 1.3F);
  start(granderCome2());
}

Routine level2::granderCome2() {
  return bringIn(grander2, kMasherPlace, 0.4F, 1);
}

void level2::granderRub2() {
  const Obj pieces = fruitsJug[fruitCounter];
  const EasedFill mashing{.tool = grander2,
                          .target = juicer,
                          .sound = granderSOund,
                          .stream = juicerParticle,
                          .rate = 0.005F,
                          .fadesIn = {juice},
                          .fadesOut = {pieces, pieces->child(0), pieces->child(1)},
                          .rest = kMasherPlace};
  if (stir(mashing, "granderAniJ", {pieces})) start(injectBowlCome());
}

Routine level2::injectBowlCome() {
  co_await seconds(0.5F);
  slide(grander2, {kMasherPlace.x, -10.51F});
  mixJuiceInbowl->play();
  // The bowl's juice must be clear before the bowl slides in, as juicePourFun fades this same
  // child in.
  injectionBowl[fruitCounter]->child(0)->setAlpha(0);
  slide(injectionBowl[fruitCounter], {-2.49F, -0.79F});
  co_await seconds(1);
  offer(juicer);
}

void level2::juicePourFun() {
  juicer->setAngle(54);
  if (!fill({.tool = juicer,
             .target = injectionBowl[fruitCounter],
             .sound = waterSound,
             .stream = juiceFall[fruitCounter],
             .fadesIn = {injectionBowl[fruitCounter]->child(0)},
             .fadesOut = {juice},
             .rest = kJuicerPlace})) {
    return;
  }
  // The press shrank the juicer to 0.7, so a finished pour puts it back to full size.
  juicer->setScale(1);
  CoinMove();
  start(nextPlateCome());
}

Routine level2::nextPlateCome() {
  co_await seconds(0.5F);
  // The first wait leaves the old index in place for half a second after the pour, and from here
  // on the filled bowl is at fruitCounter - 1. After the first round the count goes from 0 to 1,
  // bowl 0 leaves, and plate 1 follows if 1 is below kJuices.
  ++fruitCounter;
  co_await seconds(0.5F);
  slide(injectionBowl[fruitCounter - 1], {-4.66F, -11.3F});
  if (fruitCounter < kJuices) {
    start(plateFruitBlink());
  } else {
    slide(juicer, {4.59F, -11.48F});
    start(&level2::injectionsCome);
  }
}

}  // namespace game
