/*
 * Moves the category row and its grids in and out, and turns presses on their buttons into
 * toppings or stamps. A press is read from the pointer's selection, and the button's number is the
 * index into the grids or sprites. chooseIngredient keeps its number in CurrentIng for later
 * stamps. Once finish has set finished_, the choose methods change nothing and the tick is not
 * offered again.
 */
#include "game/recipe/decoration.h"

#include "game/frame/sound_bank.h"

namespace game {

Routine Decoration::comeIn() const {
  co_await seconds(0.5F);
  closeGrids(0.4F);
  gridBtns->show();
  slideInWorld(gridBtns, gridPos1->position(), 0.4F);
}

void Decoration::closeGrids(float time) const {
  for (const Obj grid : decGrids) slideInWorld(grid, gridPos2->position() + kAside, time);
}

// Returns the pressed button's number.
int Decoration::markSelection(Obj ring, float ringScale) const {
  const Obj button = pointer().selection;
  const int number = button->number();
  clickEffect->object()->setPosition(button->position());
  clickEffect->play();
  ring->show();
  ring->setParent(button);
  ring->setPosition(button->position());
  ring->setScale({ringScale, ringScale, 0});
  return number;
}

void Decoration::openGrid() {
  level_.clickSound->play();
  current = markSelection(circle1, kCategoryRing);
  circle2->hide();
  // The chosen grid is sent aside with the others and then called to the open place. In the
  // reverse order it would be sent away last.
  closeGrids(0.5F);
  tween::moveTo(decGrids[current], {.position = gridPos2->position(), .time = 0.5F, .ease = Ease::easeOutCubic});
  log::debug("currentvalue", current);
}

void Decoration::chooseTopping(Obj topping, const List<Sprite>& choices) {
  if (finished_) return;
  current = markSelection(circle2, kItemRing);
  topping->show();
  topping->setSprite(choices[current]);
  level_.celebrate();
  SoundManager23::cheer();
}

bool Decoration::chooseBySize(Vec3 others, Vec3 chosen) {
  if (finished_) return false;
  const Obj button = pointer().selection;
  current = button->number();
  const Obj grid = button->parent();
  // The last child is skipped: with six children, 0 to 4 are resized. The chosen button gets its
  // own scale afterwards, or the loop would overwrite it.
  for (int i = 0; i < grid->childCount() - 1; ++i) grid->child(i)->setScale(others);
  button->setScale(chosen);
  return true;
}

void Decoration::chooseIngredient(Obj dish, float handAbove, Obj area) {
  if (chooseIngredient(dish, handAbove)) area->enable<PolygonShape>();
}

bool Decoration::chooseIngredient(Obj dish, float handAbove) {
  if (finished_) return false;
  // This is kept apart from current, so opening another category does not change what is stamped.
  CurrentIng = markSelection(circle2, kItemRing);
  decApplySound->play();
  level_.burst();
  level_.pointAt(dish, handAbove);
  return true;
}

Obj Decoration::stamp(Obj area, Vec3 at) const {
  const Obj copy = IngredientPrefabe->clone();
  copy->setAngle(0);
  copy->setParent(area);
  copy->setPosition({at.x, at.y, 0});
  copy->setSprite(AppliedIng[CurrentIng]);
  copy->show();
  return copy;
}

void Decoration::offerTick() const {
  if (!finished_) tickBtnDec->show();
}

bool Decoration::finish() {
  // A tick that was not on offer changes nothing, so the grids are not sent away twice.
  if (!takeOnce(tickBtnDec)) return false;
  finished_ = true;
  closeGrids(0.5F);
  gridBtns->hide();
  level_.handIndi->hide();  // it may still be asking for a stamp
  return true;
}

}  // namespace game
