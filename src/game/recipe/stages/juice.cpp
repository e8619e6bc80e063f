/*
 * Carries four juices through a loop of routines and touch rules, with fruitCounter as the index
 * into the per-juice lists. juicerCome leads to plateFruitBlink; dropping the plate starts
 * fruitMove, which brings the masher; granderRub2 then calls the bowl, and juicePourFun starts
 * nextPlateCome, which loops back or ends the stage through links.next. The grinding and pouring
 * handlers do a little per call and go on once their fill reports that it is complete.
 */
#include "game/recipe/stages/juice.h"

#include "game/recipe/stirring.h"

namespace game {
namespace {

constexpr float kMasherAtRest = -51;
constexpr float kPouringTilt = 54;

}  // namespace

JuiceStage::JuiceStage(RecipeLevel& level, const Places& places) : JuiceStage(level, places, Rows{}) {}

// The stage keeps a reference to places, so the object passed in must outlive it. The default
// pourTarget reads fruitCounter when it is called, so it follows the current juice; a level may
// replace it afterwards.
JuiceStage::JuiceStage(RecipeLevel& level, const Places& places, Rows rows)
    : level_(level), places_(places), rows_(rows) {
  links.pourTarget = [this] { return injectionBowl[fruitCounter]; };
}

void JuiceStage::addRules(TouchRules& rules) {
  if (rows_.pours) {
    rules.onPress(named("plate2"), [this](Obj plate) {
      level_.playHand("handIndiJuicerJug");
      arm(jugJuicer);
      pulse(plate, false);
    });
    rules.onRelease(named("plate2"), [this](Obj plate) { level_.stopAiming(plate, jugJuicer); });
    rules.onStay(named("plate2"), named("jugJuicer"), [this] { fruitMoveFun(); });
  }

  rules.onPress(named("grander2"), [this](Obj masher) {
    level_.aimAt(masher, juicer, 1);
    masher->setAngle(0);
  });
  rules.onRelease(named("grander2"), [this](Obj masher) {
    level_.stopAiming(masher, juicer);
    stopStirring(level_, masher, juicerParticle, granderSOund, {fruitsJug[fruitCounter]});
    masher->setAngle(kMasherAtRest);
  });
  // The press and release rules above are added regardless, so without this row the masher can
  // still be picked up and put down.
  if (rows_.masherGrinds) rules.onStay(named("grander2"), named("juicer"), [this] { granderRub2(); });

  if (rows_.pours) {
    rules.onPress(named("juicer"), [this](Obj item) {
      level_.aimAt(item, injectionBowl[fruitCounter], 1.3F);
      item->setScale(0.7F);
    });
    rules.onRelease(named("juicer"), [this](Obj item) {
      level_.stopAiming(item, injectionBowl[fruitCounter]);
      item->setAngle(0);
      item->setScale(1);
      // Lifting the finger may interrupt a half-done pour, so the stream and its sound are stopped
      // here as well.
      juiceFall[fruitCounter]->stop();
      level_.waterSound->stop();
    });
    rules.onStay(named("juicer"), tagged(kBowlTag), [this] { juicePourFun(); });
  }
}

Routine JuiceStage::juicerCome() {
  co_await seconds(0.9F);
  plate2->child(0)->show();
  slide(juicer, places_.juicer);
  co_await seconds(0.5F);
  level_.start(plateFruitBlink());
}

// A juice's pieces are drawn twice, on the plate and in the jug; the plate's clip swaps one for the other.
Routine JuiceStage::plateFruitBlink() {
  co_await seconds(0.5F);
  juice->setSprite(juiceSprites[fruitCounter]);
  for (int i = 0; i < fruitsPlate.count(); ++i) {
    fruitsJug[i]->hide();
    const bool shown = i == fruitCounter;
    // The jug's copy is hidden as an object but keeps its graphics on for the current juice, so
    // showing the object is enough. The plate fruit's child count drives both, so the jug's copy
    // needs at least as many children.
    for (const Obj pieces : {fruitsPlate[i], fruitsJug[i]}) {
      pieces->enable<Graphic>(shown);
      for (int k = 0; k < fruitsPlate[i]->childCount(); ++k) pieces->child(k)->enable<Graphic>(shown);
    }
  }
  fruitsPlate[fruitCounter]->show();
  plate2->child(0)->child(fruitCounter)->setLocalPosition(places_.onPlate);
  slide(plate2, places_.plate);
  co_await seconds(0.5F);
  offer(plate2);
}

Routine JuiceStage::fruitMove() {
  co_await level_.dropByClip(plate2, jugJuicer, places_.tipping, level_.dragSound, 1.3F);
  level_.start(granderCome2());
}

Routine JuiceStage::granderCome2() {
  return bringIn(grander2, places_.masher, 0.4F, 1);
}

void JuiceStage::granderRub2() {
  level_.arrow->hide();
  const Obj pieces = fruitsJug[fruitCounter];
  const EasedFill mashing{.tool = grander2,
                          .target = juicer,
                          .sound = granderSOund,
                          .stream = juicerParticle,
                          .rate = 0.005F,
                          .fadesIn = {juice},
                          .fadesOut = {pieces, pieces->child(0), pieces->child(1)},
                          .rest = places_.masher};
  // Until stir returns true, a call ends here. The fades above need at least two children in the
  // jug's fruit.
  if (!stir(level_, mashing, "granderAniJ", {pieces})) return;
  grander2->setAngle(kMasherAtRest);
  // This link is optional, while links.next is called unchecked and must be set before the fourth
  // juice ends.
  if (links.mashed) links.mashed();
  level_.start(injectBowlCome());
}

Routine JuiceStage::injectBowlCome() {
  co_await seconds(0.5F);
  // The masher keeps its x and changes its height: on the shared counter it goes from (-2.56,
  // -0.51) to (-2.56, -10.51).
  slide(grander2, {places_.masher.x, places_.masherAway});
  mixJuiceInbowl->play();
  // Cleared before the slide so that the bowl arrives empty; juicePourFun fades this same child
  // in.
  injectionBowl[fruitCounter]->child(0)->setAlpha(0);
  slide(injectionBowl[fruitCounter], places_.bowl);
  co_await seconds(1);
  offer(juicer);
}

void JuiceStage::juicePourFun() {
  juicer->setAngle(kPouringTilt);
  if (!level_.fill({.tool = juicer,
                    .target = links.pourTarget(),
                    .sound = level_.waterSound,
                    .stream = juiceFall[fruitCounter],
                    .fadesIn = {injectionBowl[fruitCounter]->child(0)},
                    .fadesOut = {juice},
                    .rest = places_.juicer})) {
    return;
  }
  // Undoes the 0.7 scale set by the press, without waiting for the release.
  juicer->setScale(1);
  level_.CoinMove();
  level_.start(nextPlateCome());
}

Routine JuiceStage::nextPlateCome() {
  co_await seconds(0.5F);
  // After the first juice the counter goes from 0 to 1, bowl 0 leaves and the next plate comes.
  // After the fourth it goes from 3 to 4, bowl 3 leaves, and the juicer follows it.
  ++fruitCounter;
  co_await seconds(0.5F);
  slide(injectionBowl[fruitCounter - 1], places_.bowlAway);
  if (fruitCounter < kJuices) {
    level_.start(plateFruitBlink());
  } else {
    slide(juicer, places_.juicerAway);
    links.next();
  }
}

}  // namespace game
