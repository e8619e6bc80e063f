// The glazed donuts are decorated, with toppings stamped where the child touches, and eaten one by one.
#include "game/frame/sound_bank.h"
#include "game/levels/donuts/donuts.h"

namespace game {

void level4::addServingRules() {
  rules_.onPress(tagged(kStampTag), [this](Obj glaze) { SpawnIng(glaze, pointer().position()); });
  rules_.onPress(tagged(kBiteTag), [this](Obj glaze) { touchToEatFun(glaze); });
}

void level4::changeDec1() {
  if (!decoration.chooseBySize({1.2F, 1.2F, 1.2F}, {1.2F, 1.2F, 1.2F})) return;
  decoration.dec1->enable<SpriteRenderer>();
  decoration.dec1->child(0)->enable<SpriteRenderer>();
  completion->play();
  burst();
  SoundManager23::cheer();
}

void level4::changeDec2() {
  if (!decoration.chooseBySize({0.94F, 0.84F, 1.2F}, {1, 0.9F, 1})) return;
  decoration.dec2->enable<SpriteRenderer>();
  completion->play();
  burst();
  SoundManager23::cheer();
}

void level4::changeDec3() {
  if (!decoration.chooseBySize({0.95F, 0.85F, 1.2F}, {1.1F, 1, 1})) return;
  decoration.dec3->enable<SpriteRenderer>();
  completion->play();
  burst();
  SoundManager23::cheer();
}

void level4::changeDec4() {
  if (!decoration.chooseBySize({0.63F, 0.63F, 1}, Vec3::all(0.73F))) return;
  dec4->enable<SpriteRenderer>();
  completion->play();
  burst();
  tickBtn9->show();
  SoundManager23::cheer();
}

// From now on a press on a donut stamps the topping on its glaze, and nothing can be dragged any more.
void level4::SelectIngredient() {
  if (!decoration.chooseIngredient(bowl3, 1)) return;
  for (const Obj donut : creamBowl) {
    donut->tag = Eating::kUntagged;
    arm(donut->child(kGlaze));
    if (const auto shape = donut->get<Shape>()) shape->remove();
    if (const auto body = donut->get<Body>()) body->remove();
    if (const auto tool = donut->get<DragTool>()) tool->remove();
  }
  if (const auto body = bowl3->get<Body>()) body->remove();
  if (const auto tool = bowl3->get<DragTool>()) tool->remove();
  for (const Obj jar : creams) {
    if (const auto shape = jar->get<Shape>()) shape->remove();
  }
}

void level4::SpawnIng(Obj target, Vec3 point) {
  log::debug("adOnApply");
  decoration.offerTick();
  handIndi->hide();
  temp = decoration.stamp(target, point);
}

void level4::tickBtndecPress() {
  if (!decoration.finish()) return;
  slideInWorld(decoration.gridBtns, decoration.gridPos1->position() + Decoration::kAside, 0.4F);
  eatingWorking();
}

void level4::eatingWorking() {
  List<Obj> glazes;
  for (const Obj donut : creamBowl) {
    glazes.push_back(donut->child(kGlaze));
    arm(glazes.back());
    donut->add<level4DragTool>()->isStop = true;
  }
  eating.invite(glazes, kBiteTag);
}

Routine level4::touchToEat(Obj piece) {
  List<Obj> glazes;
  for (const Obj donut : creamBowl) glazes.push_back(donut->child(kGlaze));
  co_await eating.eatWhole(piece, glazes, kBiteTag);
}

}  // namespace game
