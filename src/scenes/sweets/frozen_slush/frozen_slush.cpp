// The frozen slush, from the fruit to the end panel.
#include <cmath>
#include <functional>

#include "art/kitchen.h"
#include "scenes/builders.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/later_stage.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"

namespace scenes {
namespace {

// The stirring spoon rests in the chef's corner while it is in view.
constexpr float kHalfHeight = 5;

struct Recipe {
  Ref<level5> level;
  props::Kitchen kitchen;
};

// While the glass is filled at the taps she steps down, so that she is out of the way before the bowl of crushed ice
// comes into her corner for the glass.
bool tapsOpen(const level5& level) {
  for (const Obj& tap : level.slushMachine.tap) {
    if (tap->get<Shape>()->enabled()) return true;
  }
  return false;
}

// The bowl of crushed ice for the glass takes her corner, and while it waits beside it to slide in, she stays down for
// it rather than bob up until it comes.
bool iceBowlInHerCorner(const level5& level) {
  const Obj bowl = level.bowlIce2;
  return (props::isOnStage(bowl) && bowl->position().x < 0) ||
         (bowl && bowl->shown() && bowl->position().x < 0 && std::abs(bowl->position().y) < kHalfHeight);
}

// What else takes the chef's corner in one of the scenes.
using CornerTaken = bool (*)(const level5& level);

// The parts of the recipe that a scene which starts further on never shows. They are laid out all the same, for the
// level's sake, but their pictures are never loaded.
struct Unseen {
  bool fruit = false;
  bool moulds = false;
  bool ice = false;
  bool batter = false;
};

void layOutUnless(bool unseen, const std::function<void()>& layOut) {
  if (unseen) {
    world().buildLater(layOut);
  } else {
    layOut();
  }
}

Recipe layOutRecipe(Unseen unseen = {}, CornerTaken alsoTaken = nullptr) {
  const auto level = group(kStage, {.name = "level5"})->add<level5>();
  // The end card stands aside, so that the glass stays in view.
  const props::Kitchen kitchen = props::kitchen(level, art::kitchen::backdrop, props::CardPlace::aside);
  // Its confetti falls on the wall behind the card, from under the coins: never over the card's buttons, the coins,
  // the glass or the chef.
  const Obj confetti = level->explosion1->object();
  confetti->setLocalPosition({4.6F, 2.9F});
  confetti->setLayer(Layer::backdrop);
  confetti->setOrder(1);
  level->explosion1->emitter.area = {4, 0.3F};
  level->explosion1->emitter.spread = 12;
  // Each step's burst flies on the wall and counter behind the work, so that it never hides the fruit falling into
  // a mould, the mixer or the glass being decorated.
  for (const auto& burst : level->explosion) {
    burst->object()->setLayer(Layer::backdrop);
    burst->object()->setOrder(1);
  }
  const int fruit = world().buildLater([&] { frozen::layOutFruit(*level, kitchen); });
  layOutUnless(unseen.moulds, [&] { frozen::layOutMoulds(*level, kitchen); });
  layOutUnless(unseen.ice, [&] { frozen::layOutIce(*level, kitchen); });
  layOutUnless(unseen.batter, [&] { frozen::layOutBatter(*level, kitchen); });
  frozen::layOutMachines(*level);
  frozen::layOutGlass(*level, kitchen);
  // The glass's decorating and eating wait for the glasses to be offered, and the fruit is done with once its pieces
  // are in the moulds and the water comes: together they do not fit in the memory that the game may take.
  const int serving = world().buildLater([&] { frozen::layOutServing(*level, kitchen); });
  props::nearStageWhen(serving, [grid = level->slushMachine.gridWaffles] { return props::isOnStage(grid); });
  if (!unseen.fruit) {
    world().nearStage(fruit);
    props::leaveStageWhen(fruit, [jug = level->moulds.jug3] { return props::isOnStage(jug); });
  }
  // From the sticks to the end of the decorating the grids come and go in her corner one after another: she stays down
  // all that while, rather than bob up between the sticks and the toppings.
  props::chef(*level, [level, alsoTaken] {
    using props::isOnStage;
    return (alsoTaken != nullptr && alsoTaken(*level)) || isOnStage(level->cutting.CuttingTray) ||
           isOnStage(level->moulds.hanger) || isOnStage(level->moulds.jug3) || iceBowlInHerCorner(*level) ||
           isOnStage(level->toppings.hangerDec) || isOnStage(level->toppings.gridStick) ||
           isOnStage(level->decoration.gridBtns) || (isOnStage(level->bowlIce) && level->bowlIce->position().x < -3) ||
           (isOnStage(level->sideSteps.spoon) && std::abs(level->sideSteps.spoon->position().y) < kHalfHeight) ||
           tapsOpen(*level);
  });
  return {level, kitchen};
}

}  // namespace

void buildFrozenSlush() {
  layOutRecipe();
}

// The crushed-ice machine comes over the bowl, and the hammer breaks the tray as ever.
void buildFrozenSlushCrusher() {
  const auto [level, kitchen] = layOutRecipe({.fruit = true, .moulds = true});
  frozen::layOutCrusher(*level, kitchen, {level5::kIcePlaces.machine.x, props::kParked});
  frozen::standByBowl(*level);
  level->openAt(&level5::machineCome);
}

// Glitter goes into four small bowls, which are stirred and poured into the slush machine before the glass.
void buildFrozenSlushGlitter() {
  const auto [level, kitchen] = layOutRecipe({.fruit = true, .moulds = true, .batter = true});
  frozen::layOutGlitter(*level, kitchen);
  level->openAt(&SideSteps::glitterCome);
}

// Four fruits are juiced into four small bowls, which are stirred and poured into the slush machine before the glass.
void buildFrozenSlushJuicer() {
  const auto [level, kitchen] = layOutRecipe({.fruit = true, .moulds = true, .batter = true});
  frozen::layOutGlitter(*level, kitchen);
  frozen::layOutJuicer(*level);
  level->openAt(&SideSteps::juicerCome);
}

// The machine crushes the ice, which is spooned into four bowls before the glass.
void buildFrozenSlushCrushedIce() {
  // Once the machine has gone, the big bowl is offered in her corner until all four bowls are full: she stays down
  // until then, rather than bob up between two pours.
  const auto [level, kitchen] = layOutRecipe(
      {.fruit = true, .moulds = true, .ice = true, .batter = true},
      [](const level5& made) { return props::isOnStage(made.bowlIce) && !props::isOnStage(made.machine); });
  frozen::layOutCrusher(*level, kitchen, {});
  frozen::crushIntoBowls(*level, kitchen);
  level->openAt(&SideSteps::machineIndi);
}

// The batter goes into the stand mixer, a powder tints it, and the moulds, filled already, are frozen: the recipe goes
// on from the ice tray.
void buildFrozenSlushMixer() {
  const auto [level, kitchen] = layOutRecipe({.fruit = true});
  frozen::layOutMixer(*level);
  frozen::startWithTheMixer(*level);
  level->openAt(&SideSteps::mixerCome);
}

// The bowl of cream for the batter is chilled in the fridge first, and the recipe follows from the fruit.
void buildFrozenSlushFridge() {
  const auto [level, kitchen] = layOutRecipe();
  frozen::chillTheBowl(*level);
  level->openAt(&level5::fridgeCome);
}

// A glass is chosen, and the level's own tick opens the taps for it.
void buildFrozenSlushTaps() {
  const auto [level, kitchen] = layOutRecipe({.fruit = true, .moulds = true, .batter = true});
  frozen::tickOpensTheLevelsTaps(*level);
  // No ice is crushed here: the bowl that the glass's ice is spooned from comes heaped with it.
  level->bowlIce2->child(0)->setAlpha(1);
  level->openAt(&level5::wafferCome);
}

}  // namespace scenes
