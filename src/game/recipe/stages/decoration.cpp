/*
 * Leads the child from a category to its grid, and from the grid to the dish. `decGridCome` brings
 * the row of categories, and `decgridIn1` opens the grid numbered `current`. A press in a grid
 * either sets a sprite on the dish through `changeDec` or picks the stamp that later touches put
 * down through `stamp`. `finish` takes the tick and sets `finished_`, which holds until the next
 * `decGridCome`.
 */
#include "game/recipe/stages/decoration.h"

#include "game/frame/sound_bank.h"

namespace game {

DecorationStage::DecorationStage(RecipeLevel& level) : DecorationStage(level, {}, {}) {}

DecorationStage::DecorationStage(RecipeLevel& level, const Places& places, Rows rows)
    : level_(level), places_(places), rows_(rows) {}

void DecorationStage::addRules(TouchRules& rules) {
  rules.onPress(named("scope"), [this] { SpawnIng(pointer().position()); });
  rules.onPress(named("scope2"), [this] { SpawnIng2(pointer().position()); });
}

Routine DecorationStage::decGridCome() {
  finished_ = false;
  co_await seconds(rows_.comesAfter);
  closeGrids(0.4F);
  gridBtns->show();
  if (rows_.rowSlidesIn) slideInWorld(gridBtns, gridPos1->position(), 0.4F);
}

void DecorationStage::closeGrids(float time) const {
  for (int i = 0; i < decGrids.count(); ++i) slideInWorld(decGrids[i], gridPlace(i) + places_.aside, time);
}

// A grid with no entry in `gridPlaces` opens at `gridPos2`: with two entries, grids 0 and 1 have
// places of their own and grid 2 takes the shared one.
Vec3 DecorationStage::gridPlace(int grid) const {
  return grid < gridPlaces.count() ? gridPlaces[grid]->position() : gridPos2->position();
}

int DecorationStage::markSelection(Obj ring, float ringScale) const {
  return markSelection(pointer().selection, ring, ringScale);
}

int DecorationStage::markSelection(Obj button, Obj ring, float ringScale) const {
  const int number = button->number();
  clickEffect->object()->setPosition(button->position());
  clickEffect->play();
  ring->show();
  // There is one ring for all the buttons it marks, so moving it also unmarks the last choice. As
  // the button's child it travels along when the grid slides.
  ring->setParent(button);
  ring->setPosition(button->position());
  ring->setScale({ringScale, ringScale, 0});
  return number;
}

void DecorationStage::decgridIn1() {
  level_.clickSound->play();
  // Choosing a topping overwrites `current` with the item's number, so a level that does not mark
  // categories must set it again before each opening.
  if (rows_.marksCategory) {
    current = markSelection(circle1, kCategoryRing);
    circle2->hide();
  }
  // This sends the chosen grid aside with the others, so its own move in has to come after.
  closeGrids(0.5F);
  tween::moveTo(decGrids[current], {.position = gridPlace(current), .time = 0.5F, .ease = Ease::easeOutCubic});
  log::debug("currentvalue", current);
}

Obj DecorationStage::topping(int which) const {
  if (which == 0 && links.firstTopping) return links.firstTopping();
  const std::array<Obj, kToppings> layers{dec1, dec2, dec3, dec4};
  return layers[which];
}

const List<Sprite>& DecorationStage::choices(int topping) const {
  // The array is local but holds pointers to members, so the reference returned stays valid after
  // the call.
  const std::array<const List<Sprite>*, kToppings> sprites{&decSprites1, &decSprites2, &decSprites3, &decSprites4};
  return *sprites[topping];
}

void DecorationStage::changeDec(int which) {
  if (!rows_.onDish[which]) {
    chooseTopping(topping(which), choices(which));
    if (rows_.toppingOffersTick[which]) offerTick();
    if (rows_.toppingClosesGrid[which] && !finished_) {
      slideInWorld(decGrids[which], gridPlace(which) + places_.aside, 0.5F);
    }
    return;
  }
  chooseOnDish(which);
  if (rows_.toppingOffersTick[which]) offerTick();
  SoundManager23::cheer();
}

void DecorationStage::chooseOnDish(int which) {
  if (finished_) return;
  const OnDish& row = *rows_.onDish[which];
  const Obj item = pointer().selection;
  current = item->number();
  const List<Obj> siblings = item->parent()->children();
  // The bound leaves out the last child: with five children, 0 to 3 are reset. The chosen button
  // is normally among them, so it grows only afterwards.
  for (int i = 0; i + 1 < siblings.count(); ++i) siblings[i]->setScale(1);
  item->setScale(row.chosen);
  const Obj dish = links.dish();
  const Obj place = dish->child(row.place);
  place->show();
  place->setSprite(choices(which)[current]);
  level_.completion->play();
  if (rows_.sparklesStayAtDish) {
    for (const auto& sparkle : level_.explosion) sparkle->object()->setPosition(dish->position());
  }
  const Ref<ParticleSystem> sparkle = rng().pick(level_.explosion);
  sparkle->object()->setPosition(dish->position());
  sparkle->play();
}

void DecorationStage::chooseTopping(Obj layer, const List<Sprite>& sprites) {
  if (finished_) return;
  current = markSelection(circle2, kItemRing);
  layer->show();
  layer->setSprite(sprites[current]);
  level_.celebrate();
  SoundManager23::cheer();
}

bool DecorationStage::chooseBySize(Vec3 others, Vec3 chosen) {
  if (finished_) return false;
  const Obj button = pointer().selection;
  current = button->number();
  const Obj grid = button->parent();
  for (int i = 0; i < grid->childCount() - 1; ++i) grid->child(i)->setScale(others);
  button->setScale(chosen);
  return true;
}

// A chosen topping can be stamped on every place of the dish that takes stamps.
void DecorationStage::SelectIngredient() {
  const Obj dish = links.dish();
  if (rows_.areaOfDish) scope = dish->child(*rows_.areaOfDish);
  if (!chooseIngredient(dish, places_.handAbove)) return;
  // Reached only once `chooseIngredient` has set `CurrentIng`, which `stamp` uses to pick the
  // sprite.
  if (scope) scope->enable<PolygonShape>();
  if (rows_.armsSecondArea && scope2) scope2->enable<PolygonShape>();
}

bool DecorationStage::chooseIngredient(Obj dish, float handAbove) {
  if (finished_) return false;
  CurrentIng = markSelection(circle2, kItemRing);
  decApplySound->play();
  level_.burst();
  level_.pointAt(dish, handAbove);
  return true;
}

void DecorationStage::SpawnIng(Vec3 pos) {
  if (rows_.stampOffersTick) offerTick();
  level_.handIndi->hide();
  temp = stamp(scope, pos);
}

void DecorationStage::SpawnIng2(Vec3 pos) {
  if (rows_.stampOffersTick) offerTick();
  (handIndi2 ? handIndi2 : level_.handIndi)->hide();
  temp2 = stamp(scope2, pos);
}

Obj DecorationStage::stamp(Obj area, Vec3 at) const {
  const Obj copy = IngredientPrefabe->clone();
  copy->setAngle(0);
  copy->setParent(area);
  // Set after the parent, so that the stamp lands at the touch wherever the area stands; z is held
  // at 0 whatever the touch carries.
  copy->setPosition({at.x, at.y, 0});
  copy->setSprite(AppliedIng[CurrentIng]);
  copy->show();
  return copy;
}

void DecorationStage::chooseStamp(int number, Obj area, float handAbove) {
  CurrentIng = number;
  decApplySound->play();
  level_.pointAt(area, handAbove);
  arm(area);
}

// Does not show the tick, whatever `stampOffersTick` says: a level that wants it here calls
// `offerTick`.
Obj DecorationStage::sprinkle(Obj area, Vec3 at) {
  level_.handIndi->hide();
  temp = stamp(area, at);
  SoundManager23::cheer();
  return temp;
}

void DecorationStage::offerTick() const {
  if (!finished_) tickBtnDec->show();
}

bool DecorationStage::finish() {
  if (!takeOnce(tickBtnDec)) return false;
  // Set before the grids start to leave, so that a late choice of a topping neither changes the
  // dish nor brings the tick back through `offerTick`.
  finished_ = true;
  closeGrids(rows_.tickCloses);
  if (rows_.rowHides) gridBtns->hide();
  level_.handIndi->hide();  // it may still be asking for a stamp
  return true;
}

void DecorationStage::tickBtndecPress() {
  if (!finish()) return;
  // `rowHides` is on by default and has already hidden the row by now, so this slide is for levels
  // that turn it off.
  if (rows_.rowLeaves) slideInWorld(gridBtns, gridPos1->position() + places_.aside, 0.4F);
  links.decorated();
}

}  // namespace game
