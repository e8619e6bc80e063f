#include "game/levels/donuts/donuts.h"

namespace game {
namespace {

constexpr int kInHandOrder = 80;

}  // namespace

level4::level4() : RecipeLevel({.next = "level5", .replay = "level4"}) {
  openWith(&level4::bowlCome);
  addBatterRules();
  addDoughRules();
  addCuttingRules();
  addFryingRules();
  addGlazingRules();
  addServingRules();
}

void level4::onStart() {
  instance = this;
  RecipeLevel::onStart();
}

void level4::lift(Obj item) {
  item->get<DragTool>()->itemOrder = item->order();
  item->setOrder(kInHandOrder);
}

void level4::lower(Obj item) {
  item->setOrder(item->get<DragTool>()->itemOrder);
}

bool level4::isPlaced(Obj item) {
  return item->get<DragTool>()->isStop;
}

// Re-arming one that is already in place would let it begin a contact with its place again, and count twice.
void level4::armUnplaced(const List<Obj>& items, int except) {
  for (int i = 0; i < items.count(); ++i) {
    if (i != except && !isPlaced(items[i])) arm(items[i]);
  }
}

}  // namespace game
