/*
 * Turns presses on the pieces into an eaten meal, in the same way for each dish. A step runs
 * readyPieces, which makes the pieces whole, and the tag rules then lead each press to bite, which
 * counts in eatCoun up to the dish's limit. The dishes differ only in the data that mealOf draws
 * from the scene's name. eatCoun only rises, so it covers a single meal.
 */
#include "game/levels/kitchen/eating.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {
namespace {

// A piece shows bitten while its mask is on, and takes a press while its round shape is.
void setBitten(Obj piece, bool bitten) {
  // The piece is activated first, as a mask or shape on an inactive object has no effect. Just one
  // of the two is on afterwards.
  piece->setActive(true);
  piece->get<SpriteMask>()->setEnabled(bitten);
  piece->get<CircleShape>()->setEnabled(!bitten);
}

}  // namespace

// Fields left out keep the defaults of Meal: the fries are group 5 of the cones, with 10 bites and
// the bite sound. A scene with no dish gets the defaults throughout.
Eating::Meal Eating::mealOf(std::string_view scene) {
  switch (levelFries::dishOf(scene)) {
    case levelFries::Dish::fries:
      return {.group = 5};
    case levelFries::Dish::juices:
      return {.fromGlasses = true, .group = 3, .bites = 6, .drinks = true};
    case levelFries::Dish::pasta:
    case levelFries::Dish::omelette:
      return {.group = 1};
    case levelFries::Dish::burger:
      return {.group = 7};
    case levelFries::Dish::sandwich:
      return {.group = 3, .bites = 7, .hidesDecoration = true};
    case levelFries::Dish::potatoEgg:
      return {.group = 2, .bites = 12};
    case levelFries::Dish::none:
      break;
  }
  return {};
}

Eating::Eating(levelFries& kitchen) : kitchen_(kitchen) {
  Steps& steps = kitchen.steps;
  steps.eatWorking = [this] { return eatWorking(); };
  steps.eatWorking2 = [this] { return eatWorking2(); };
  steps.eatWorking3 = [this] { return eatWorking3(); };
  steps.eatWorking4 = [this] { return eatWorking4(); };
  steps.eatWorking5 = [this] { return eatWorking5(); };
  steps.eatWorking6 = [this] { return eatWorking6(); };
  steps.drinkWorking = [this] { return drinkWorking(); };
  addRules();
}

// Every piece is pressed with a finger. A piece of fries counts as two bites.
void Eating::addRules() {
  TouchRules& rules = kitchen_.rules();
  rules.onPress(tagged("circle2"), [this](Obj piece) { eatFreis(piece); });
  rules.onPress(tagged("pot"), [this](Obj piece) { drinkJuice(piece); });
  // With this second rule for the same tag one press runs bite twice, so the fries' 10 bites take
  // five presses.
  rules.onPress(tagged("circle2"), [this](Obj piece) { eatFreis(piece); });
  rules.onPress(tagged("block"), [this](Obj piece) { eatChickenPiece(piece); });
  rules.onPress(tagged("dummy2"), [this](Obj piece) { eatBurger(piece); });
  rules.onPress(tagged("dummy4"), [this](Obj piece) { eatEgg(piece); });
  rules.onPress(tagged("ribbon"), [this](Obj piece) { eatPasta(piece); });
  rules.onPress(tagged("Respawn"), [this](Obj piece) { eatSandwich(piece); });
}

// Needs two servings in the chosen list, each with a child at meal.group; neither is checked.
void Eating::forEachPiece(const std::function<void(Obj)>& act) const {
  const Meal meal = mealOf(sceneName());
  const List<Obj>& servings = meal.fromGlasses ? kitchen_.glasses : kitchen_.cones;
  for (const int serving : {0, 1}) {
    const Obj group = servings[serving]->child(meal.group);
    for (const Obj piece : group->children()) act(piece);
  }
}

Routine Eating::readyPieces() {
  co_await seconds(kStartWait);
  eatText->show();
  forEachPiece([](Obj piece) { setBitten(piece, false); });
}

void Eating::bite(Obj eatPart) {
  const Meal meal = mealOf(sceneName());
  eatPart->get<CircleShape>()->setEnabled(false);
  eatPart->get<SpriteMask>()->setEnabled(true);
  eatParticle->object()->setPosition(eatPart->position());
  eatParticle->play();
  (meal.drinks ? drinkSound : eatSound)->play();
  eatCoun += 1;
  // For the sandwich bites 1 to 6 return here and the seventh goes on. The pieces still whole are
  // then shown bitten too, so the limit may be lower than the number of pieces.
  if (eatCoun < meal.bites) return;
  forEachPiece([](Obj piece) { setBitten(piece, true); });
  if (meal.hidesDecoration) {
    kitchen_.decoParents[0]->hide();
    kitchen_.decoParents[1]->hide();
  }
  eatText->hide();
  kitchen_.start(&RecipeLevel::levelUpCal);
}

}  // namespace game::kitchen
