// The rows of the fruit, the shake machine and the glass's decoration.
#include "game/levels/cake_making/cake_making.h"

namespace game {
namespace {

constexpr std::string_view kMachine = "JocerMachinne";
constexpr std::string_view kPiece = "fruitPart";
constexpr auto kKept = TouchRules::Hand::kept;

Obj tipOf(Obj cone) {
  return cone->child(0);
}

}  // namespace

// The rows hold references to the level's own fruits and decoration, so they may be run only while
// this level lives.
void CakeMakingManager::addShakeRules() {
  TouchRules& rules = rules_;
  FruitJuicer& f = fruits;
  ShakeDecoration& d = decoration;

  rules.onPress(tagged(kPiece), [&f] { f.fruitHandNew->show(); });
  rules.onPress(named(kMachine), [&f] { f.fruitHandNew->show(); });
  rules.onPress(named("Cone"), [this, &d](Obj cone) {
    tipOf(cone)->enable<Shape>(true);
    d.DummyFace->show();
    // A ShowDummy still running from an earlier press is stopped first, so that it starts afresh
    // and two do not overlap.
    stop(Operation(&ShakeDecoration::ShowDummy));
    start(Operation(&ShakeDecoration::ShowDummy), d.ShowDummy());
  });
  // Pinned, the button is not brought under the finger by a press: it stays where it stands while
  // it is held.
  rules.pin(named("jucermachineButton"));
  rules.onPress(named("jucermachineButton"), [&f] { f.TurnOnMachine(); });
  rules.onRelease(named("jucermachineButton"), [&f] { f.TurnOffMachine(); });
  rules.onRelease(named("Cone"), [](Obj cone) {
    // The press turned the tip's shape on; with it off again, a cone that is let go meets no mask
    // through it.
    tipOf(cone)->enable<Shape>(false);
    tipOf(cone)->child(0)->hide();
  });
  rules.onRelease(named(kMachine), [&f] { f.fruitHandNew->hide(); });
  rules.onRelease(tagged(kPiece), [&f] { f.fruitHandNew->hide(); });
  rules.onRelease(named("Knife"), [](Obj knife) {
    // The general press row stills the pulse of whatever is taken up, so the knife has to be set
    // pulsing again here.
    if (knife->get<ScaleHelper2>()) pulse(knife, true);
  });

  rules.onBegin(
      named("MilkJug"), named(kMachine), [&f](Obj self, Obj) { f.MilkJugTouch2(self); }, kKept);
  rules.onBegin(
      named(kMachine), named("bowl"), [&f] { f.BowlTouch(); }, kKept);
  rules.onBegin(
      named(kMachine), named("ShakeGlass"), [&f] { f.ShakeGalassTouch(); }, kKept);
  rules.onBegin(
      named("Sugar"), named(kMachine), [&f](Obj self, Obj) { f.SugarTouch2(self); }, kKept);
  rules.onBegin(
      named("Knife"), named("line2"), [&f](Obj, Obj line) { f.Line2Touch(line); }, kKept);
  rules.onBegin(
      named("Knife"), named("line1"), [&f](Obj, Obj line) { f.Line1Touch(line); }, kKept);
  rules.onBegin(
      tagged(kPiece), named(kMachine),
      [&f](Obj self, Obj machine) {
        self->get<DragTool>()->isStop = true;
        // Retagged, the piece no longer matches the rows for fruit pieces: it cannot go in twice,
        // and its release no longer hides the hand, so this row hides it.
        self->tag = "Player";
        disarm(self);
        f.FruitTouch(self, machine);
        f.fruitHandNew->hide();
      },
      kKept);
  rules.onBegin(
      tagged("cone"), tagged("mask1"),
      [&d](Obj self, Obj spot) {
        self->child(0)->show();
        d.Face1Touch(spot);
      },
      kKept);
  rules.onBegin(
      tagged("cone"), tagged("mask2"),
      [&d](Obj self, Obj spot) {
        self->child(0)->show();
        d.Face2Touch(spot);
      },
      kKept);
  rules.onBegin(
      tagged("cone"), tagged("mask3"),
      [&d](Obj self, Obj spot) {
        self->child(0)->show();
        d.Face3Touch(spot);
      },
      kKept);
}

}  // namespace game
