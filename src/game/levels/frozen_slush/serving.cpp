// Toppings of four kinds go on the glass, and the treat is eaten in three bites.
#include "game/levels/frozen_slush/frozen_slush.h"

#include "game/frame/sound_bank.h"

namespace game {

void level5::addServingRules() {
  decoration.links = {.decorated = [this] { eating.serve(CurrentGlass); }};
  rules_.onPress(tagged(kCategoryTag), [this](Obj button) {
    decoration.current = button->number();
    decoration.decgridIn1();
  });
  eating.addRules(rules_);
}

// The chosen item grows in its grid and the others shrink back, all but the grid's last child. The sizes are those of
// items whose resting size is `rest`; our grids' items rest at 1, and grow in the same proportion.
void level5::chooseDecoration(int slot, const List<Sprite>& pictures, Vec3 rest, Vec3 chosen) {
  if (decoration.decorated()) return;
  const Obj item = pointer().selection;
  decoration.current = item->number();
  const List<Obj> siblings = item->parent()->children();
  for (int i = 0; i + 1 < siblings.count(); ++i) siblings[i]->setScale(1);
  item->setScale({chosen.x / rest.x, chosen.y / rest.y, chosen.z / rest.z});
  const Obj topping = CurrentGlass->child(slot);
  topping->show();
  topping->setSprite(pictures[decoration.current]);
  completion->play();
  const Ref<ParticleSystem> sparkle = rng().pick(explosion);
  sparkle->object()->setPosition(CurrentGlass->position());
  sparkle->play();
}

void level5::changeDec1() {
  chooseDecoration(kDeco1, decoration.decSprites1, Vec3::all(0.39F), Vec3::all(0.54F));
  SoundManager23::cheer();
}

void level5::changeDec2() {
  chooseDecoration(kDeco2, decoration.decSprites2, Vec3::all(0.61F), Vec3::all(0.78F));
  SoundManager23::cheer();
}

void level5::changeDec3() {
  chooseDecoration(kDeco3, decoration.decSprites3, {0.44F, 0.44F, 1}, {0.59F, 0.59F, 1});
  decoration.offerTick();
  SoundManager23::cheer();
}

void level5::changeDec4() {
  chooseDecoration(kDeco4, decoration.decSprites4, {0.42F, 0.42F, 1}, {0.56F, 0.56F, 1.2F});
  decoration.offerTick();
  SoundManager23::cheer();
}

}  // namespace game
