/*
 * Runs the cutting as a chain of touches and routines. `cuttingBoardCome` brings the board and the
 * knife, `fruitPlace` puts a chosen fruit down, and each contact of the knife goes through
 * `ArrowCollider` to `cut`, which counts steps, arrows and cuts. When a fruit is done,
 * `countFruit` decides between another fruit and `setFruitz`, which leads on to `links.next`.
 * Progress within a fruit is kept once for the stage, not per fruit, so it relies on one fruit
 * being cut at a time.
 */
#include "game/recipe/stages/cutting.h"

namespace game {
namespace {

// What one contact report adds to an arrow: about 50 reports fill it, so a cut takes about 150 and
// a fruit about 300.
constexpr float kArrowStep = 0.02F;
constexpr int kArrowsPerCut = 3;
constexpr int kCutsPerFruit = 2;
constexpr int kArrowsChild = 1;
constexpr int kSlices = 3;
constexpr Vec3 kCrateAway{13, 0.5F};  // from `gridPos2`

}  // namespace

const CuttingStage::Places CuttingStage::kCupcakeBoard{
    .board = {-0.58F, -1.34F},
    .knife = {-4.22F, -1.5F},
    .crate = Vec3{0.59F, 0.5F},
    .asides = {{{0.36F, 1.3F}}, {{0.16F, 0.8F}}, {{0.6F, 0.6F}}, {{0.9F, 0.5F}}, {{0.36F, 0.5F}}}};

CuttingStage::CuttingStage(RecipeLevel& level, const Places& places) : CuttingStage(level, places, Rows{}) {}

// `places_` is a reference, so the `Places` passed in must outlive the stage, as the static
// `kCupcakeBoard` does.
CuttingStage::CuttingStage(RecipeLevel& level, const Places& places, Rows rows)
    : sliceOrder(rows.firstSliceOrder), level_(level), places_(places), rows_(rows) {}

void CuttingStage::addRules(TouchRules& rules) {
  if (!rows_.inTurn) {
    rules.onPress(tagged(kWholeFruitTag), [this](Obj fruit) {
      // The rule that calls `fruitPlace` passes it no fruit, so the number noted here is how it
      // knows which one reached the board.
      fCounter = fruit->number();
      level_.handIndi->hide();
      pulse(fruit, true);
      arm(CuttingTray);
    });
    rules.onRelease(tagged(kWholeFruitTag), [this](Obj fruit) {
      level_.handIndi->hide();
      pulse(fruit, true);
      disarm(CuttingTray);
    });
    rules.onStay(tagged(kWholeFruitTag), named("cuttingBoard"), [this] { fruitPlace(); });
  }

  rules.onPress(named("fruitKnife"), [](Obj item) { pulse(item, true); });
  rules.onRelease(named("fruitKnife"), [](Obj item) { pulse(item, false); });
  rules.onStay(
      named("fruitKnife"), tagged(kFruitBodyTag), [this](Obj item, Obj body) { ArrowCollider(item, body); },
      TouchRules::Hand::kept);
}

Routine CuttingStage::cuttingBoardCome() {
  if (links.beforeBoard) links.beforeBoard();
  if (!rows_.inTurn) co_await seconds(1.3F);
  if (links.withBoard) links.withBoard();
  if (places_.crate) slide(gridFruit, gridPos2->position() + *places_.crate);
  // Noted on the first coming only: where fruits are chosen, the routine runs again after each one
  // but the last, and by then a fruit may lie away from its place.
  if (crateCells_.empty()) {
    for (const Obj whole : fruitG) crateCells_.push_back(whole->localPosition());
  }
  slide(CuttingTray, places_.board);
  slide(knife, places_.knife);
  co_await seconds(0.5F);
  if (rows_.inTurn) {
    offer(knife);
  } else {
    for (const Obj fruit : fruitG) offer(fruit);
  }
  if (cutFruit) cutFruit->play();
}

// The fruit has reached the board: the others wait, its counterpart shows with the slices of each fruit over those of
// the one before, and the knife is ready.
void CuttingStage::fruitPlace() {
  for (const Obj whole : fruitG) retire(whole);
  fruitG[fCounter]->hide();
  const Obj onBoard = FruitList[fCounter];
  onBoard->show();
  level_.dragSound->play();
  level_.completion->play();
  offer(knife);
  // Starting from 0, the first fruit's slices get 0, 1 and 2, and the second's get 3, 4 and 5.
  for (int slice = 0; slice < kSlices; ++slice) onBoard->child(0)->child(slice)->setOrder(sliceOrder++);
  if (selectFruit) selectFruit->play();
  if (rows_.boardTakesOne) disarm(CuttingTray);
}

void CuttingStage::ArrowCollider(Obj /*obj*/, Obj collision) {
  // Read before `countFruit`, which moves `counter` on or sets it back to 0.
  const int fruit = rows_.inTurn ? counter : fCounter;
  if (!cut(collision)) return;
  if (places_.asides.hasIndex(fruit)) setAside(fruit, places_.asides[fruit]);
  if (countFruit()) {
    if (places_.crate) packCrate();
    level_.start(setFruitz());
  } else if (rows_.inTurn) {
    nextInTurn();
  } else {
    level_.start(cuttingBoardCome());
  }
}

// The next fruit comes along the counter to the board, and the knife back beside it.
void CuttingStage::nextInTurn() {
  // `counter` has already moved on: after fruit 0 it is 1, so `FruitList[1]` comes.
  slide(FruitList[counter], places_.onBoard, 0.6F);
  slide(knife, kKnifeRest);
  pulse(knife, true);
}

// The crate leaves with the fruits not chosen, each gliding back into its place: one that a child left lying
// elsewhere would otherwise be carried along at its distance from the crate, and could stay in view.
void CuttingStage::packCrate() {
  slide(gridFruit, gridPos2->position() + kCrateAway);
  for (std::size_t i = 0; i < fruitG.size() && i < crateCells_.size(); ++i) {
    freeze(fruitG[i]);
    slide(fruitG[i], crateCells_[i]);
  }
}

// The knife first comes back to the board, and leaves two seconds later.
Routine CuttingStage::setFruitz() {
  slide(knife, kKnifeRest);
  co_await seconds(2);
  setFruit();
}

void CuttingStage::setFruit() {
  if (rows_.boardStays) {
    level_.burst();
    tween::stop(knife);
    slide(knife, kKnifeGone);
    level_.clearBar();
    counter = 0;
    disarm(CuttingTray);
  } else {
    clearAway();
  }
  // Called with no check, unlike `beforeBoard` and `withBoard`, so it must be set before the last
  // fruit is finished.
  level_.start(links.next());
}

void CuttingStage::clearAway() {
  level_.burst();
  tween::stop(knife);
  slide(CuttingTray, kBoardGone);
  slide(knife, kKnifeGone);
  level_.clearBar();
  counter = 0;
}

bool CuttingStage::cut(Obj body) {
  level_.knifeSound->keepPlaying();
  level_.showBar(ArrowValue);
  ArrowValue += kArrowStep;
  if (ArrowValue < 1) return false;

  ArrowValue = 0;
  const Obj arrows = body->parent()->child(kArrowsChild);
  arrows->child(arrowCounter)->setSprite(YellowArrow);
  log::debug(arrowCounter);
  if (++arrowCounter < kArrowsPerCut) return false;

  arrowCounter = 0;
  level_.itemDropSound2->play();
  for (const Obj arrow : arrows->children()) arrow->setSprite(whiteArrow);
  // The first cut shifts child 0 and the second child 1, each down by 0.2 and sideways by up to
  // 0.7; the third slice stays.
  const Obj slice = body->child(partCounter);
  slice->setPosition(slice->position() + Vec3{rng().between(0, 0.7F), -0.2F});
  if (++partCounter < kCutsPerFruit) {
    arrows->setLocalPosition(body->child(partCounter)->localPosition());
    return false;
  }

  partCounter = 0;
  level_.burst();
  level_.itemDropSound2->play();
  arrows->hide();
  disarm(body);
  return true;
}

void CuttingStage::setAside(int fruit, Aside aside) const {
  slide(FruitList[fruit], aside.place, 0.6F);
  resize(FruitList[fruit], aside.scale, 0.6F);
}

bool CuttingStage::countFruit() {
  // With five fruits, the first four calls return false and the fifth ends the round.
  if (++counter < rows_.fruits) return false;
  counter = 0;
  retire(knife);
  return true;
}

}  // namespace game
