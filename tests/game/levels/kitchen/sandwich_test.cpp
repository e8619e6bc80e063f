// The sandwich's fillings, on a kitchen room with only what they need.
#include "game/levels/kitchen/kitchen.h"
#include "kitchen_fixture.h"

namespace game {
namespace {

using kitchen::Sandwich;

// Fixture that builds just two filling buttons, two breads, the hand and tick, the ketchup and the
// stamping stage. Its tests tap a button to choose a filling, then tap a bread to stamp it, and
// read the result from the bread's children.
class SandwichFillingsTest : public KitchenTest {
 protected:
  void SetUp() override {
    openKitchen("level8", [this](levelFries& kitchen) {
      Sandwich& sandwich = kitchen.sandwich;
      sandwich.plateVeg = scenes::group(scenes::kStage, {.name = "plateVeg"});
      for (const char* number : {"0", "1"}) {
        const Obj button = item(number, {-4, 0}, true);
        button->tag = Sandwich::kFillingTag;
        button->setParent(sandwich.plateVeg);
        buttons.push_back(button);
      }
      // Both buttons were made at x -4, so the second moves aside to let a tap reach each one
      // separately.
      buttons[1]->setPosition({-2, 0});
      sandwich.breadF = item("breadF", {1, 0}, true);
      sandwich.breadF->tag = Sandwich::kFirstBreadTag;
      sandwich.breadF2 = item("breadF2", {4, 0}, true);
      sandwich.breadF2->tag = Sandwich::kSecondBreadTag;
      // The breads start disarmed because a tap on them must stamp nothing until a filling is
      // chosen.
      for (const Obj bread : {sandwich.breadF, sandwich.breadF2}) disarm(bread);
      sandwich.handIndi2 = scenes::group(scenes::kStage, {.name = "handIndi2", .hidden = true});
      sandwich.tickBtn2 = scenes::group(scenes::kStage, {.name = "tickBtn2", .hidden = true});
      kitchen.pours.ketchup = item("ketchup", {-4, -11}, true);
      DecorationStage& stamps = kitchen.decoration.stage;
      stamps.IngredientPrefabe = scenes::sprite(scenes::kStage, kSquare, {.name = "stamp", .hidden = true});
      // The order matches the buttons: "0" stamps kSquare and "1" stamps kTall, and the two differ
      // so a test can tell which was used.
      stamps.AppliedIng = {kSquare, kTall};
      stamps.clickEffect = scenes::particles(scenes::kStage, {});
    });
  }
  Sandwich& sandwich() const { return level->sandwich; }
  List<Obj> buttons;
};

TEST_F(SandwichFillingsTest, AChosenFillingIsStampedWhereEitherBreadIsTouched) {
  tap(sandwich().breadF);
  EXPECT_EQ(sandwich().breadF->childCount(), 0);  // nothing is chosen yet

  tap(buttons[1]);
  EXPECT_TRUE(sandwich().handIndi2->shown());
  // Off the bread's centre on purpose: with the bread at (1, 0) the finger lands at (1.2, 0.1), so
  // a filling put at the centre would miss the 0.02 tolerance below.
  const Vec3 touched = sandwich().breadF->position() + Vec3{0.2F, 0.1F};
  tap(touched);
  ASSERT_EQ(sandwich().breadF->childCount(), 1);
  const Obj filling = sandwich().breadF->child(0);
  // Where the finger was, as near as its pixel tells, and on the bread's plane.
  EXPECT_NEAR(filling->position().x, touched.x, 0.02F);
  EXPECT_NEAR(filling->position().y, touched.y, 0.02F);
  EXPECT_EQ(filling->position().z, 0);
  EXPECT_EQ(filling->sprite(), Sprite(kTall));
  EXPECT_EQ(filling->get<SpriteRenderer>()->masking, Masking::outside);
  EXPECT_FALSE(sandwich().handIndi2->shown());
  EXPECT_TRUE(sandwich().tickBtn2->shown());

  tap(buttons[0]);
  tap(sandwich().breadF2);
  // A repeated tap on the same spot adds a second filling instead of replacing the first.
  tap(sandwich().breadF2);
  EXPECT_EQ(sandwich().breadF2->childCount(), 2);
  EXPECT_EQ(sandwich().temp4->sprite(), Sprite(kSquare));
}

TEST_F(SandwichFillingsTest, TheTickEndsTheFillingsOnceAndBringsTheKetchupOnce) {
  tap(buttons[0]);
  tap(sandwich().breadF);
  sandwich().tickPress2();
  sandwich().tickPress2();  // a second press finds the tick gone
  EXPECT_FALSE(sandwich().tickBtn2->shown());
  EXPECT_FALSE(sandwich().handIndi2->shown());
  for (const Obj button : buttons) EXPECT_FALSE(button->get<Shape>()->enabled());
  // Losing its tag means the bread no longer matches kFirstBreadTag.
  EXPECT_EQ(sandwich().breadF->tag, "Untagged");
  // Gives the ketchup time to travel from its start at (-4, -11) to its place.
  run(1.5F);
  EXPECT_TRUE(level->pours.ketchup->get<Shape>()->enabled());
  EXPECT_EQ(level->pours.ketchup->localPosition(), Sandwich::kPlaces.ketchup);
  // Pressing a filling now places nothing more.
  tap(buttons[1]);
  // The one child is the filling stamped before the tick.
  EXPECT_EQ(sandwich().breadF->childCount(), 1);
}

}  // namespace
}  // namespace game
