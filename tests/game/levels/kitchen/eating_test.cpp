#include "game/levels/kitchen/eating.h"

#include <gmock/gmock.h>

#include "kitchen_fixture.h"

namespace game {
namespace {

using kitchen::Eating;

class EatingTest : public KitchenTest {
 protected:
  // Two servings, each with its group of bite pieces at the dish's child, after as many children before it.
  void open(const std::string& scene, int pieces) {
    const Eating::Meal meal = Eating::mealOf(scene);
    openKitchen(scene, [&](levelFries& k) {
      List<Obj>& servings = meal.fromGlasses ? k.glasses : k.cones;
      for (const float x : {-2.0F, 2.0F}) {
        const Obj serving = scenes::group(scenes::kStage, {.name = "serving", .at = {x, 0}});
        for (int i = 0; i < meal.group; ++i) scenes::group(serving);
        const Obj group = scenes::group(serving, {.name = "bites"});
        for (int i = 0; i < pieces; ++i) {
          const Obj piece =
              scenes::sprite(group, kSquare, {.tag = tagOf(scene), .at = {0, 1.2F * i - 1}, .scale = 0.5F});
          piece->add<SpriteMask>()->setEnabled(false);
          piece->add<CircleShape>()->setEnabled(false);
          scenes::kitchen::kitchenItem(piece, {.pulses = false});
        }
        servings.push_back(serving);
      }
      k.eating.eatText = scenes::group(scenes::kStage, {.hidden = true});
      k.eating.eatParticle = scenes::particles(scenes::kStage, {});
      k.decoParents = {scenes::group(scenes::kStage), scenes::group(scenes::kStage)};
    });
    group = meal.group;
  }
  static std::string tagOf(const std::string& scene) {
    if (scene == "level1") return "circle2";
    if (scene == "level2") return "pot";
    if (scene == "level8") return "Respawn";
    return "block";
  }
  Obj piece(int serving, int index, bool glasses = false) const {
    return (glasses ? level->glasses : level->cones)[serving]->child(group)->child(index);
  }
  static bool bitten(Obj piece) { return piece->get<SpriteMask>()->enabled(); }
  static bool pressable(Obj piece) { return piece->get<CircleShape>()->enabled(); }

  int group = 0;
};

// The pieces are readied 0.8 s after the meal starts; each tap on a piece of fries is two bites, so the fifth ends the
// meal, shows every piece eaten, and brings the end panel 1.8 s later.
TEST_F(EatingTest, FriesAreEatenInFiveTaps) {
  open("level1", 3);
  level->start(level->steps.eatWorking());
  run(0.7F);
  EXPECT_FALSE(pressable(piece(0, 0)));
  run(0.2F);
  EXPECT_TRUE(level->eating.eatText->active());
  EXPECT_TRUE(pressable(piece(1, 2)));

  for (int tap = 0; tap < 4; ++tap) this->tap(piece(tap % 2, tap / 2));
  EXPECT_EQ(level->eating.eatCoun, 8);
  EXPECT_TRUE(bitten(piece(0, 0)));
  EXPECT_FALSE(bitten(piece(0, 2)));
  this->tap(piece(0, 2));
  for (const int serving : {0, 1}) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(bitten(piece(serving, i)));
      EXPECT_FALSE(pressable(piece(serving, i)));
    }
  }
  EXPECT_FALSE(level->eating.eatText->active());
  run(1.7F);
  EXPECT_FALSE(level->levelUp->active());
  run(0.2F);
  EXPECT_TRUE(level->levelUp->active());
}

// Each dish takes its own number of bites; the sandwich takes its decoration with it, and no other dish does.
TEST_F(EatingTest, EachDishEndsAfterItsBites) {
  struct Case {
    const char* scene;
    int bites;
    bool hidesDecoration;
  };
  for (const Case& each :
       {Case{"level2", 6, false}, Case{"level8", 7, true}, Case{"level9", 12, false}, Case{"level5", 10, false}}) {
    SCOPED_TRACE(each.scene);
    open(each.scene, 7);
    const bool glasses = std::string(each.scene) == "level2";
    level->start(level->steps.eatWorking2());
    run(1);
    for (int bite = 1; bite <= each.bites; ++bite) {
      EXPECT_TRUE(level->eating.eatText->active());
      level->eating.eatBurger(piece(bite % 2, (bite / 2) % 7, glasses));
    }
    EXPECT_FALSE(level->eating.eatText->active());
    EXPECT_EQ(!level->decoParents[0]->active(), each.hidesDecoration);
  }
}

}  // namespace
}  // namespace game
