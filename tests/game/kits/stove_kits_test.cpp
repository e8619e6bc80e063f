/*
 * Runs one fixture over two stove kits with the same members, calling their control methods
 * directly. A control call switches the kit on, the bar fills while time runs, and a second call
 * switches it off and fires a step. The list of fired step numbers is what tells the two kits
 * apart.
 */
#include "game/kits/stove_kits.h"

#include "game/frame/extension_methods.h"
#include "kit_fixture.h"

namespace scenes {
namespace {

using namespace game::kits;

template <class Kit>
class StoveKitTest : public KitTest {
 protected:
  void build(int steps, List<Sprite> faces = {}) {
    world().build([&] {
      addSettings();
      kit = group(kStage, {.name = "kit"})->add<Kit>();
      kit->runObj = thing("run", {}, true);
      kit->hand = group(kStage);
      kit->arrow = group(kStage, {.hidden = true});
      kit->loader = group(kStage, {.hidden = true});
      kit->bar = group(kStage);
      kit->btn = thing("switch", {3, 0});
      kit->fryP = group(kStage, {.hidden = true});
      kit->dragObj = thing("pan", {-3, 0});
      kit->targetObj = thing("panOnStove", {3, 3}, true);
      kit->btnsprs = std::move(faces);
      for (int i = 0; i < 4; ++i) kit->mixerItems.push_back(thing("inside", {}));
      kit->Steps.resize(steps);
      // The step number is captured by value, so each listener records its own index, in the order
      // of firing.
      for (int i = 0; i < steps; ++i) kit->Steps[i].add([this, i] { fired.push_back(i); });
    });
    frames();
  }

  // The word template is required because the type of kit depends on Kit; without it the angle
  // bracket would be read as a less-than sign.
  bool pressable() const { return kit->btn->template get<CanvasGroup>()->interactable; }

  Ref<Kit> kit;
  std::vector<int> fired;
};

using StoveSetupTest = StoveKitTest<StoveSetup>;
using DragControlTest = StoveKitTest<DragControl>;

TEST_F(StoveSetupTest, APlacedPanLetsTheSwitchRunFiveSecondsAndEachSwitchOffFiresTheNextStep) {
  build(2);
  kit->BeginDragRunObj(kit->dragObj);
  kit->runObj->setPosition({3, 3 - StoveKit::kReach});  // exactly at reach: a miss
  kit->EndDrag();
  EXPECT_TRUE(kit->dragObj->active());
  EXPECT_FALSE(kit->arrow->active());
  kit->BeginDragRunObj(kit->dragObj);
  // A distance of 3 from the target, which is inside kReach.
  kit->runObj->setPosition({3, 0});
  kit->EndDrag();
  EXPECT_TRUE(kit->targetObj->active());
  EXPECT_TRUE(kit->arrow->active());
  EXPECT_TRUE(pressable());

  for (int round = 0; round < 2; ++round) {
    kit->StoveControl();
    EXPECT_TRUE(kit->isOn());
    EXPECT_TRUE(kit->fryP->active());
    EXPECT_FALSE(pressable()) << "the switch rests while the bar fills";
    run(StoveKit::kRunTime + 0.1F);
    EXPECT_TRUE(pressable());
    kit->StoveControl();
    EXPECT_FALSE(kit->fryP->active());
    // Makes the switch usable again, so that the second round starts like the first.
    ExtensionMethods::EnableDrag(kit->btn, true);
  }
  EXPECT_EQ(fired, (std::vector<int>{0, 1}));
  EXPECT_EQ(kit->switchOffs(), 2);
}

TEST_F(StoveSetupTest, ASingleSwitchFaceEndsTheSwitchOnBeforeItFlips) {
  // One face is not enough for the flip, while the other tests pass no faces and switch normally.
  // The error comes before the state changes, so the kit stays off and the loader hidden.
  build(1, {kSquare});
  guarded(nullptr, [&] { kit->StoveControl(); });
  EXPECT_EQ(logged.takeErrors().size(), 1U);
  EXPECT_FALSE(kit->isOn());
  EXPECT_FALSE(kit->loader->active());
}

TEST_F(DragControlTest, TheTwinsMixerFiresTheFirstStepAndFadesInItsFourthMember) {
  build(2);
  kit->MixerControl();
  EXPECT_TRUE(kit->isOn());
  EXPECT_TRUE(kit->mixerItems[3]->active());
  run(StoveKit::kRunTime + 0.1F);
  kit->MixerControl();
  kit->StoveControl();
  run(StoveKit::kRunTime + 0.1F);
  kit->StoveControl();
  // Switched on by one control and off by the other, with no wait between: both share a single on
  // state. That makes the third switch-off, and it fires step 0 again.
  kit->StoveControl();
  kit->MixerControl();
  EXPECT_EQ(fired, (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace scenes
