/*
 * Takes the child through two choices in turn, a cream and then a fruit, each ending in a tick.
 * Both go through `choose`, which leaves the number in the decoration's `current`, and that number
 * picks from a sprite list of this stage. The cream's tick starts `platesFcome`; the fruit's
 * starts `links.next`, which must be set by then.
 */
#include "game/recipe/stages/cream_choice.h"

#include "game/frame/sound_bank.h"

namespace game {

CreamChoiceStage::CreamChoiceStage(RecipeLevel& level, DecorationStage& decoration, const Places& places, Shared shared)
    : level_(level), decoration_(decoration), places_(places), shared_(shared) {}

void CreamChoiceStage::addRules(TouchRules& rules) {
  rules.onPress(tagged(kFruitTag), [this](Obj fruit) { fruitsApply(fruit); });
}

Routine CreamChoiceStage::creamGridCome() {
  co_await seconds(0.5F);
  slide(shared_.bowl, places_.bowlAway, 0.3F);
  slide(shared_.tray, places_.tray);
  slideInWorld(gridCream, decoration_.gridPos1->position(), 0.4F);
}

// Const covers only this stage's own fields: the call still writes `current` in the decoration,
// through the reference.
int CreamChoiceStage::choose(Obj chosen) const {
  decoration_.current = decoration_.markSelection(chosen, decoration_.circle2, DecorationStage::kItemRing);
  return decoration_.current;
}

void CreamChoiceStage::creamApply() {
  const Obj button = pointer().selection;
  const int chosen = choose(button);
  const Obj cream = shared_.tray->child(shared_.trayCream);
  cream->show();
  // The tray copies the sprite off the pressed button, but the finished cake is looked up by the
  // button's number, so `finalCakeSprites` needs an entry for each cream, in that numbering.
  cream->setSprite(button->child(0)->sprite());
  shared_.finalCake->child(0)->setSprite(finalCakeSprites[chosen]);
  decoration_.decApplySound->play();
  level_.burst();
  SoundManager23::cheer();
  if (!creamConfirmed_) tickBtn->show();
}

// Each tick acts once: a second press would bring a second set of plates, or a second oven.
void CreamChoiceStage::tickCreamPress() {
  if (!takeOnce(tickBtn)) return;
  creamConfirmed_ = true;
  slideInWorld(gridCream, decoration_.gridPos1->position() + DecorationStage::kAside, 0.4F);
  level_.start(platesFcome());
}

Routine CreamChoiceStage::platesFcome() {
  co_await seconds(0.5F);
  shared_.bgFruits->show();
  slide(platesF, places_.plates, 1);
  co_await seconds(0.5F);
}

void CreamChoiceStage::fruitsApply(Obj currentFruit) {
  const int chosen = choose(currentFruit);
  const Obj fruit = shared_.tray->child(shared_.trayFruit);
  fruit->show();
  fruit->setSprite(fSprites[chosen]);
  decoration_.decApplySound->play();
  level_.burst();
  SoundManager23::cheer();
  tickBtn2->show();
}

void CreamChoiceStage::tickFruitsPress() {
  if (!takeOnce(tickBtn2)) return;
  platesF->hide();
  shared_.bgFruits->show();
  level_.start(links.next());
}

}  // namespace game
