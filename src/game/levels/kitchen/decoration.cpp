/*
 * Adds the kitchen's part to the shared decoration stage: the growing buttons, the picture put on
 * the dish and the step that follows. decgridIn1 keeps the chosen category in btnSelected, and an
 * item press then uses it to find the place under decoParent, so a category has to be chosen
 * first. The press handlers take their button from the pointer's selection, and the stage calls
 * back decorated at the end.
 */
#include "game/levels/kitchen/decoration.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

Decoration::Decoration(levelFries& level)
    : stage(level, {.aside = kAside}, {.tickCloses = 0.5F, .rowLeaves = true, .rowHides = false, .comesAfter = 0.1F}),
      level_(level) {
  level.steps.decGridCome = [this] { return decGridCome(); };
  stage.links.decorated = [this] { decorated(); };
}

Routine Decoration::decGridCome() {
  return stage.decGridCome();
}

// With buttons of size 1, the first press sets the others to 1, the pressed one to 1.1 and stored
// to 1.1. Pressing it again finds the sizes equal and returns, so it does not grow to 1.2;
// pressing a neighbour brings it back to 1.
void Decoration::IncreaseSize(Obj button, Obj parent, Vec3& stored) {
  const Vec3 size = button->scale();
  if (stored == size) return;
  // Only the buttons: a row may hold a hint of its own, which keeps its size.
  for (const Obj brother : parent->children()) {
    if (brother->get<Button>()) brother->setScale(size);
  }
  button->setScale(size + kGrowth);
  stored = button->scale();
}

void Decoration::decgridIn1() {
  const Obj button = pointer().selection;
  IncreaseSize(button, button->parent(), tempSize);
  stage.decGrids[button->number()]->show();
  stage.decgridIn1();
  // Kept apart because an item press overwrites stage.current with the item's own mark.
  btnSelected = stage.current;
}

void Decoration::decApply() {
  const Obj button = pointer().selection;
  IncreaseSize(button, button->parent(), tempSize2);
  stage.current = stage.markSelection(button, stage.circle2, kItemRing);
  // From a counter of 0 the items go to decoParents[0], then [1], then [0] again, whatever their
  // category.
  if (decoCounter != 0) {
    decoParent = level_.decoParents[1];
    decoCounter = 0;
  } else {
    decoParent = level_.decoParents[0];
    decoCounter = 1;
  }
  apply(button);
}

// Leaves decoParent as it is, so it must already point at the glass being decorated.
void Decoration::decApplyJuice() {
  const Obj button = pointer().selection;
  IncreaseSize(button, button->parent(), tempSize2);
  stage.current = stage.markSelection(button, stage.circle2, kItemRing);
  apply(button);
}

void Decoration::apply(Obj button) {
  const Obj place = decoParent->child(btnSelected);
  place->show();
  place->setSprite(button->child(0)->sprite());
  tween::punchScale(place, {.x = kPunch.x, .y = kPunch.y, .z = kPunch.z, .time = 1});
  level_.completion->play();
  // The burst plays where the topping lands, drawn behind the dish, so that it rings what was put on and never covers
  // it or the choice on the grid.
  const Obj dish = decoParent->parent();
  applyEffect = rng().pick(level_.explosion);
  applyEffect->object()->setPosition(place->position());
  applyEffect->object()->setLayer(dish->layer());
  applyEffect->object()->setOrder(dish->order() - 1);
  applyEffect->play();
  stage.offerTick();
}

void Decoration::tickPress() {
  stage.tickBtndecPress();
}

void Decoration::decorated() const {
  switch (level_.dish()) {
    case levelFries::Dish::juices:
      level_.juices.decorated();
      break;
    case levelFries::Dish::potatoEgg:
      level_.start(level_.steps.eatWorking2());
      break;
    case levelFries::Dish::sandwich:
      level_.table1->hide();
      level_.table2->show();
      for (const Obj character : level_.characters) character->show();
      level_.start(level_.steps.eatWorking6());
      break;
    default:
      break;
  }
}

}  // namespace game::kitchen
