// The rows of the cream: the crusher and the block, the cream bowl and its pours, the pan, the stove, the shape and
// the fridge.
#include "game/levels/cake_making/cake_making.h"

namespace game {
namespace {

// Passed to each onBegin rule below, so every touch in the cream steps treats the hand the same
// way.
constexpr auto kKept = TouchRules::Hand::kept;

}  // namespace

// Objects are looked up by name while this runs, not at touch time. In each onBegin pair the first
// object reaches the handler as self and the second as the other.
void CakeMakingManager::addCreamRules() {
  TouchRules& rules = rules_;
  CreamChain& c = cream;
  // A reference to the member, not a copy: the lambdas read whatever fruitHandNew holds when they
  // run, so the manager must outlive its rules.
  const Obj& hint = fruits.fruitHandNew;

  rules.onPress(named("creamCrusher"), [&hint] {
    hint->setLocalPosition(CreamChain::kPlaces.handByCrusher);
    hint->show();
  });
  rules.onPress(named("creamform"), [&c] { c.AnimatedHand->show(); });
  // Only the crusher's rule places the hand; these three show it wherever it last stood.
  for (const char* name : {"creambowl", "stove", "frypan"}) rules.onPress(named(name), [&hint] { hint->show(); });
  rules.onRelease(named("creamform"), [&c] { c.AnimatedHand->hide(); });
  for (const char* name : {"creamCrusher", "creambowl", "stove", "frypan"}) {
    rules.onRelease(named(name), [&hint] { hint->hide(); });
  }
  rules.pin(named("stoveButton"));
  rules.onPress(named("stoveButton"), [&c] { c.TurnOnStove(); });
  rules.onRelease(named("stoveButton"), [&c] { c.TurnOffStove(); });
  rules.pin(named("FridgeButton"));
  rules.onPress(named("FridgeButton"), [&c] { c.TurnOnFridge(); });
  rules.onRelease(named("FridgeButton"), [&c] { c.TurnOffFridge(); });

  // Unlike the rules below, this one passes on the second object, the block being crushed.
  rules.onBegin(
      named("creamCrusher"), named("creamform"), [&c](Obj, Obj block) { c.CrushCream(block); }, kKept);
  rules.onBegin(
      named("creamform"), named("creambowl"), [&c] { c.CreamTouch(); }, kKept);
  rules.onBegin(
      named("creambowl"), named("frypan"),
      [&c](Obj self, Obj) {
        // Set before the handler runs, so that CreamBowlTouch already finds the drag stopped.
        self->get<DragTool>()->isStop = true;
        c.CreamBowlTouch(self);
      },
      kKept);
  // The pan meets two targets: here its drag is left alone, while at the shape it is stopped
  // first.
  rules.onBegin(
      named("frypan"), named("stove"), [&c](Obj self, Obj) { c.StoveTouch(self); }, kKept);
  rules.onBegin(
      named("frypan"), named("creamShape"),
      [&c](Obj self, Obj) {
        self->get<DragTool>()->isStop = true;
        c.creamShapeTouch(self);
      },
      kKept);
  rules.onBegin(
      named("creamShape"), named("fridge"), [&c](Obj self, Obj) { c.FridgeTouch(self); }, kKept);
  // Nothing here orders the four ingredients; each touch goes straight to its own handler.
  rules.onBegin(
      named("powder1"), named("creambowl"), [&c](Obj self, Obj) { c.powder1Touch(self); }, kKept);
  rules.onBegin(
      named("powder2"), named("creambowl"), [&c](Obj self, Obj) { c.powder2Touch(self); }, kKept);
  rules.onBegin(
      named("MilkJug"), named("creambowl"), [&c](Obj self, Obj) { c.MilkJugTouch3(self); }, kKept);
  rules.onBegin(
      named("Sugar"), named("creambowl"), [&c](Obj self, Obj) { c.SugarTouch3(self); }, kKept);
  rules.onBegin(
      named("spoon"), named("frypan"), [&c] { c.SpoonTouch2(); }, kKept);
}

}  // namespace game
