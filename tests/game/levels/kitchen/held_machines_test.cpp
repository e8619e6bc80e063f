#include "game/levels/kitchen/held_machines.h"

#include <gmock/gmock.h>

#include "kitchen_fixture.h"

namespace game {
namespace {

using kitchen::HeldMachines;

class HeldMachinesTest : public KitchenTest {
 protected:
  void open(const std::string& scene) {
    openKitchen(scene, [this](levelFries& k) {
      HeldMachines& m = k.machines;
      m.tap = item("tap", {-4, 2});
      m.waterFall = scenes::particles(scenes::kStage, {});
      for (int i = 0; i < 2; ++i) k.potatos.push_back(target("potato", {-4, 0}, 1));
      m.juicer = item("juicer", {0, -2});
      m.mixParticleJuicer = scenes::particles(scenes::kStage, {});
      k.jugJuicer = target("jugJuicer", {0, 0}, 6);
      m.fridge = target("fridge", {4, 0});
      m.btnFridge = item("btnFridge", {4, -2});
      m.fridgeParticle = scenes::particles(scenes::kStage, {});
      for (kitchen::StepLink* link :
           {&k.steps.nullDone, &k.steps.nullDone2, &k.steps.juicerDone, &k.steps.fridgeDone}) {
        *link = [this, link] { return note(std::string(link->name())); };
      }
    });
  }
  Routine note(std::string step) {
    started.push_back(std::move(step));
    co_return;
  }
  // Frames while the button is held, until its done step starts or the patience runs out.
  int holdUntilDone(Obj button, int patience) {
    press(button->position());
    int held = 1;
    for (; started.empty() && held < patience; ++held) frames();
    release(button->position());
    return held;
  }

  std::vector<std::string> started;
};

// The bar keeps what the tap has done between holds, and the potato keeps shaking until it is clean; each wash ends on
// the done step of the dish.
TEST_F(HeldMachinesTest, AWashGoesOnWhereItStopped) {
  for (const auto& [scene, done] : {std::pair{"level1", "nullDone"}, std::pair{"level9", "nullDone2"}}) {
    SCOPED_TRACE(scene);
    started.clear();
    open(scene);
    const Obj potato = level->potatos[0];
    const int straight = holdUntilDone(level->machines.tap, 1000);
    EXPECT_THAT(started, testing::ElementsAre(done));
    EXPECT_EQ(potato->child(0)->alpha(), 0);
    EXPECT_FALSE(barShown());

    started.clear();
    level->itemCount = 1;
    const Obj second = level->potatos[1];
    press(level->machines.tap->position());
    frames(straight / 2);
    release(level->machines.tap->position());
    EXPECT_TRUE(level->handIndi->active());
    EXPECT_GT(tween::count(second), 0);
    const float halfway = second->child(0)->alpha();
    frames(30);
    EXPECT_FLOAT_EQ(second->child(0)->alpha(), halfway);
    EXPECT_NEAR(holdUntilDone(level->machines.tap, 1000) + straight / 2, straight, 2);
    EXPECT_THAT(started, testing::ElementsAre(done));
  }
}

// The juice shows as the bar is after each frame, and goes opaque as the juicer finishes; the bar must pass 0.97.
TEST_F(HeldMachinesTest, TheJuiceFollowsTheBar) {
  open("level2");
  level->statusSlider->setValue(0.97F);
  press(level->machines.juicer->position());
  EXPECT_TRUE(started.empty());
  EXPECT_FLOAT_EQ(level->jugJuicer->child(HeldMachines::kJuiceChild)->alpha(), bar());
  frames();
  EXPECT_THAT(started, testing::ElementsAre("juicerDone"));
  EXPECT_EQ(level->jugJuicer->child(HeldMachines::kJuiceChild)->alpha(), kOpaque);
}

// Let go, the juicer and the fridge stop shaking at once, and the hand comes back.
TEST_F(HeldMachinesTest, ReleasingAMachineStopsItsShaking) {
  open("level9");
  for (const auto& [button, shaken] : {std::pair{level->machines.juicer, level->machines.juicer},
                                       std::pair{level->machines.btnFridge, level->machines.fridge}}) {
    const Vec3 at = button->position();
    press(at);
    moveTo(at + Vec3{1, 1});
    EXPECT_TRUE(isNear(button->position(), at));
    EXPECT_GT(tween::count(shaken), 0);
    EXPECT_FALSE(level->handIndi->active());
    release(at);
    EXPECT_EQ(tween::count(shaken), 0);
    EXPECT_TRUE(level->handIndi->active());
  }
}

// The fridge chills only in the potato and egg pieces' kitchen.
TEST_F(HeldMachinesTest, TheFridgeFillsTheBarOnlyForThePotatoAndEggPieces) {
  for (const auto& [scene, fills] : {std::pair{"level9", true}, std::pair{"level2", false}}) {
    SCOPED_TRACE(scene);
    started.clear();
    open(scene);
    holdUntilDone(level->machines.btnFridge, 600);
    EXPECT_EQ(started.size(), fills ? 1U : 0U);
    if (!fills) {
      EXPECT_EQ(bar(), 0);
    }
  }
}

}  // namespace
}  // namespace game
