// The glazed donuts are decorated, with toppings stamped where the child touches, and eaten one by one.
#include "game/frame/sound_bank.h"
#include "game/levels/donuts/donuts.h"

namespace game {
namespace {

// How each grid marks its choice: the size of the other buttons, and of the chosen one.
struct Marks {
  Vec3 others, chosen;
};
constexpr std::array<Marks, DecorationStage::kToppings> kMarks{{{{1.2F, 1.2F, 1.2F}, {1.2F, 1.2F, 1.2F}},
                                                                {{0.94F, 0.84F, 1.2F}, {1, 0.9F, 1}},
                                                                {{0.95F, 0.85F, 1.2F}, {1.1F, 1, 1}},
                                                                {{0.63F, 0.63F, 1}, Vec3::all(0.73F)}}};
constexpr int kCandleGrid = 3;  // the last grid's choice brings the candle's tick

}  // namespace

void level4::addServingRules() {
  decoration.links = {.decorated = [this] { eatingWorking(); }};
  eating.links.helpings = [this] {
    List<Obj> glazes;
    for (const Obj donut : creamBowl) glazes.push_back(donut->child(kGlaze));
    return glazes;
  };
  rules_.onPress(tagged(kStampTag), [this](Obj glaze) { SpawnIng(glaze, pointer().position()); });
  eating.addRules(rules_);
}

// The grid's decoration shows, whichever of its buttons is pressed; the first one's has a bow under it.
void level4::decorate(int grid) {
  if (!decoration.chooseBySize(kMarks[grid].others, kMarks[grid].chosen)) return;
  const std::array<Obj, DecorationStage::kToppings> shown{decoration.dec1, decoration.dec2, decoration.dec3,
                                                          decoration.dec4};
  shown[grid]->enable<SpriteRenderer>();
  if (grid == 0) shown[grid]->child(0)->enable<SpriteRenderer>();
  completion->play();
  burst();
  if (grid == kCandleGrid) tickBtn9->show();
  SoundManager23::cheer();
}

// From now on a press on a donut stamps the topping on its glaze, and nothing can be dragged any more.
void level4::SelectIngredient() {
  if (!decoration.chooseIngredient(bowl3, 1)) return;
  for (const Obj donut : creamBowl) {
    donut->tag = MealStage::kUntagged;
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
  decoration.temp = decoration.stamp(target, point);
}

void level4::eatingWorking() {
  const List<Obj> glazes = eating.links.helpings();
  for (const Obj donut : creamBowl) {
    arm(donut->child(kGlaze));
    donut->add<level4DragTool>()->isStop = true;
  }
  eating.invite(glazes);
}

}  // namespace game
