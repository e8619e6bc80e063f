#include "game/levels/kitchen/pours.h"

#include <gmock/gmock.h>

#include "kitchen_fixture.h"

namespace game {
namespace {

using kitchen::Pours;

constexpr int kStepsToFill = 164;

class PoursTest : public KitchenTest {
 protected:
  // A kitchen with the stove, the pan, the oil, the juicer's jug with the water and the sugar, the bowl and its
  // seasonings, and two servings of two layers each.
  void open(const std::string& scene) {
    openKitchen(scene, [this](levelFries& k) {
      k.stove = target("stove", {0, 0});
      k.fryPan = target("fryPan", {0, 0.2F}, 7);
      k.oil = item("oil", {4, -2});
      stream(k.oil);
      k.jugJuicer = target("jugJuicer", {-3, 0}, 6);
      k.glass = target("glass", {-3, -3}, 1);
      k.pours.jug = item("jug", {-5, -2});
      k.pours.sugar = item("sugar", {-6, -2});
      stream(k.pours.jug);
      stream(k.pours.sugar);
      k.bowl = target("bowl", {3, 2}, 6);
      for (int i = 0; i < Pours::kBowlSeasonings; ++i) {
        k.pours.saltsM.push_back(item("saltM", {5, 3}, true));
        stream(k.pours.saltsM.back());
      }
      k.pours.saltM = k.pours.saltsM[0];
      k.cones = {target("cone", {-2, 3}, 5), target("cone", {2, 3}, 5)};
      k.pours.salt = item("salt", {6, -2});
      stream(k.pours.salt);
      k.pours.cup = k.cones[0];
      for (kitchen::StepLink* link :
           {&k.steps.friesBlink, &k.steps.stoveBtnAni, &k.steps.platePcome, &k.steps.meatZCome, &k.steps.sugarCome,
            &k.steps.saltCome, &k.steps.eatWorking, &k.steps.saltMCome, &k.steps.mixerCome, &k.steps.plateEcome,
            &k.steps.fridgeCome, &k.steps.juicerGo}) {
        *link = [this, link] { return note(std::string(link->name())); };
      }
    });
  }
  static void stream(Obj tool) { scenes::particles(tool, {}); }
  Routine note(std::string step) {
    started.push_back(std::move(step));
    co_return;
  }
  // A pour's contact steps, as the routing makes them while the tool is held on its target.
  template <class Pour>
  static void pourSteps(int steps, Pour pour) {
    for (int i = 0; i < steps; ++i) pour();
  }

  std::vector<std::string> started;
};

// The 164th contact step is the first to reach 0.9: the layer follows the fill until then, and is opaque after.
TEST_F(PoursTest, APourFillsInItsStepsAndPutsItsToolAway) {
  open("level1");
  const Obj layer = level->fryPan->child(0);
  arm(level->stove);
  pourSteps(kStepsToFill - 1, [this] { level->pours.oilPourFun(); });
  EXPECT_LT(level->fillValue, 0.9F);
  EXPECT_FLOAT_EQ(layer->alpha(), level->fillValue);
  EXPECT_FLOAT_EQ(bar(), level->fillValue);
  EXPECT_TRUE(barShown());
  EXPECT_TRUE(started.empty());

  level->pours.oilPourFun();
  EXPECT_EQ(layer->alpha(), kOpaque);
  EXPECT_EQ(level->fillValue, 0);
  EXPECT_FALSE(barShown());
  EXPECT_FALSE(level->stove->get<Shape>()->enabled());
  EXPECT_TRUE(level->oil->get<DragTool>()->isStop);
  EXPECT_THAT(started, testing::ElementsAre("friesBlink"));
  run(0.6F);
  EXPECT_TRUE(isNear(level->oil->localPosition(), Pours::kPlaces.oilAway));
}

// The oil leads on by the dish; the water and the sugar never show the bar, yet fill at the same pace.
TEST_F(PoursTest, TheOilLeadsOnByDishAndTheJugsHideTheBar) {
  for (const auto& [scene, next] :
       {std::pair{"level1", "friesBlink"}, std::pair{"level3", "platePcome"}, std::pair{"level6", "stoveBtnAni"},
        std::pair{"level8", "meatZCome"}, std::pair{"level9", "friesBlink"}}) {
    SCOPED_TRACE(scene);
    started.clear();
    open(scene);
    pourSteps(kStepsToFill, [this] { level->pours.oilPourFun(); });
    EXPECT_THAT(started, testing::ElementsAre(next));
  }

  started.clear();
  open("level2");
  pourSteps(kStepsToFill - 1, [this] {
    level->pours.waterPourFun();
    EXPECT_FALSE(barShown());
  });
  EXPECT_FLOAT_EQ(bar(), level->fillValue);
  level->pours.waterPourFun();
  EXPECT_THAT(started, testing::ElementsAre("sugarCome"));
  EXPECT_TRUE(isNear(level->jugJuicer->child(0)->rotation(), Pours::kLidShut));
}

// The juice poured into the glass leaves the juicer's jug: its water, sugar and juice drain as the glass fills, and it
// is empty once the glass is full.
TEST_F(PoursTest, TheJuicersJugEmptiesIntoTheGlass) {
  open("level2");
  // Held by the finger this time, as it is when it pours.
  level->jugJuicer = item("jugJuicer", {-3, -1});
  for (int i = 0; i < 6; ++i) scenes::sprite(level->jugJuicer, kSquare);
  const List<Obj> inJug{level->jugJuicer->child(2), level->jugJuicer->child(3), level->jugJuicer->child(4)};
  for (const Obj layer : inJug) layer->setAlpha(kOpaque);
  const Obj inGlass = level->glass->child(0);
  inGlass->setAlpha(0);
  // The juice keeps its full colour in both: it sinks in the jug as it rises in the glass, and the water and the sugar
  // are not seen again.
  pourSteps(kStepsToFill - 1, [this] { level->pours.juicePourFun(); });
  const float poured = level->fillValue / 0.9F;
  EXPECT_EQ(inGlass->alpha(), kOpaque);
  EXPECT_NEAR(inGlass->scale().y, poured, 1e-4F);
  EXPECT_EQ(inJug[2]->alpha(), kOpaque);
  EXPECT_NEAR(inJug[2]->scale().y, 1 - poured, 1e-3F);
  EXPECT_LT(inGlass->localPosition().y, 0);  // from the bottom up
  for (const Obj layer : {inJug[0], inJug[1]}) EXPECT_EQ(layer->alpha(), 0);

  level->pours.juicePourFun();
  for (const Obj layer : inJug) EXPECT_EQ(layer->alpha(), 0);
  EXPECT_EQ(inGlass->alpha(), kOpaque);
  EXPECT_FLOAT_EQ(inGlass->scale().y, 1);
  EXPECT_FLOAT_EQ(inGlass->localPosition().y, 0);
  EXPECT_FLOAT_EQ(inJug[2]->scale().y, 1);  // whole again for the next juice
  EXPECT_THAT(started, testing::ElementsAre("juicerGo"));
}

// Four shakers, each once on each serving: the serving alternates, the shaker and its layer move on every second pour,
// and the eighth starts the meal.
TEST_F(PoursTest, TheSaltTakesEachShakerOverBothServings) {
  open("level1");
  for (int n = 1; n <= Pours::kSaltPours; ++n) {
    SCOPED_TRACE(n);
    const Obj serving = level->pours.cup;
    const int shaker = level->pours.saltCount;
    pourSteps(kStepsToFill, [this, serving] { level->pours.saltPourFun(serving); });
    EXPECT_EQ(serving->child(shaker + 1)->alpha(), kOpaque);
    if (n == Pours::kSaltPours) break;
    EXPECT_EQ(level->pours.cup, level->cones[n % 2]);
    EXPECT_EQ(level->pours.saltCount, n / 2);
  }
  EXPECT_EQ(started.back(), "eatWorking");
  EXPECT_EQ(std::ranges::count(started, "saltCome"), Pours::kSaltPours - 1);
}

// The bowl takes five seasonings in the potato and egg pieces and four elsewhere, and each dish goes on its own way.
TEST_F(PoursTest, TheBowlsSeasoningsEndByDish) {
  struct Case {
    const char* scene;
    int first;
    const char* next;
    int countAfter;
  };
  for (const Case& each :
       {Case{"level9", 0, "fridgeCome", 5}, Case{"level5", 1, "mixerCome", 0}, Case{"level6", 1, "plateEcome", 0}}) {
    SCOPED_TRACE(each.scene);
    started.clear();
    open(each.scene);
    level->pours.saltsMCount = each.first;
    for (int n = each.first; n < Pours::kBowlSeasonings; ++n) {
      level->pours.saltM = level->pours.saltsM[n];
      pourSteps(kStepsToFill, [this] { level->pours.saltMPourFun(level->bowl); });
      EXPECT_EQ(level->bowl->child(n + 1)->alpha(), kOpaque);
    }
    EXPECT_EQ(started.back(), each.next);
    EXPECT_EQ(std::ranges::count(started, "saltMCome"), Pours::kBowlSeasonings - each.first - 1);
    EXPECT_EQ(level->pours.saltsMCount, each.countAfter);
  }
}

// Carried by a finger: picked up, the bottle tips and the stove takes the pour; let go early, it rights itself, the
// sound stops and the fill waits for the next time.
TEST_F(PoursTest, ABottleLetGoEarlyKeepsItsFill) {
  open("level1");
  offer(level->oil);
  const Vec3 home = level->oil->position();
  press(home);
  EXPECT_TRUE(level->stove->get<Shape>()->enabled());
  EXPECT_FLOAT_EQ(level->oil->angle(), 85);
  moveTo(level->stove->position());
  run(0.5F);
  const float poured = level->fillValue;
  EXPECT_GT(poured, 0.1F);
  EXPECT_TRUE(level->oilPourSound->isPlaying());
  release(level->stove->position());
  EXPECT_FALSE(level->stove->get<Shape>()->enabled());
  EXPECT_FLOAT_EQ(level->oil->angle(), 0);
  EXPECT_FALSE(level->oilPourSound->isPlaying());
  run(1);
  EXPECT_TRUE(isNear(level->oil->position(), home));
  EXPECT_FLOAT_EQ(level->fillValue, poured);

  press(home);
  moveTo(level->stove->position());
  run(4);
  EXPECT_THAT(started, testing::ElementsAre("friesBlink"));
}

// A jug or a sugar pot let go early leaves the juicer's jug untouchable, so a tap cannot tip it.
TEST_F(PoursTest, AJugLetGoEarlyLeavesTheJuicersJugAlone) {
  open("level2");
  for (const Obj tool : {level->pours.jug, level->pours.sugar}) {
    offer(tool);
    press(tool->position());
    EXPECT_TRUE(level->jugJuicer->get<Shape>()->enabled());
    release(tool->position());
    EXPECT_FALSE(level->jugJuicer->get<Shape>()->enabled());
  }
}

}  // namespace
}  // namespace game
