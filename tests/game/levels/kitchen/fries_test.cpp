// The fries' own steps on their scene, each opened where it starts: peeling, the cutting machine, the stirring spoon
// and the slotted spoon. The walkthrough plays them together.
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/level_test.h"

namespace game {
namespace {

using kitchen::CuttingMachine;
using kitchen::FriesRoad;
using kitchen::Frying;
using kitchen::Serving;

class FriesTest : public LevelTest<levelFries> {
 protected:
  static bool isOffered(Obj item) { return isArmed(item) && !isFrozen(item); }
};

// Each patch counts once, its shape going off as it opens the skin; the last one peels the potato and lays out the
// next, with nothing counted yet.
TEST_F(FriesTest, APotatoIsPeeledByItsLastUntouchedPatch) {
  openAt(&levelFries::fries, &FriesRoad::cuttingBoardCome, "diner/fries");
  kitchen::Peeling& peeling = level->peeling;
  runUntil([&] { return isOffered(peeling.peeler); });
  const Obj potato = peeling.potatosP[0];
  const List<Obj> patches = potato->child(kitchen::Peeling::kPatches)->children();
  const auto count = static_cast<float>(patches.size());
  for (std::size_t i = 0; i + 1 < patches.size(); ++i) {
    EXPECT_TRUE(isArmed(patches[i]));
    peeling.peelPotato(patches[i]);
    EXPECT_FALSE(isArmed(patches[i]));
    EXPECT_TRUE(patches[i]->get<SpriteMask>()->enabled());
    EXPECT_NEAR(bar(), static_cast<float>(i + 1) / count, 1e-5F);
  }
  EXPECT_TRUE(potato->child(kitchen::Peeling::kSkin)->shown());
  peeling.peelPotato(patches.back());
  EXPECT_FALSE(potato->child(kitchen::Peeling::kSkin)->shown());
  EXPECT_TRUE(isFrozen(peeling.peeler));
  EXPECT_EQ(level->itemCount, 1);
  EXPECT_EQ(level->fillValue, 0);
  runUntil([&] { return isOffered(peeling.peeler); });
  EXPECT_EQ(peeling.MaskCounter, 0);
  for (const Obj patch : peeling.potatosP[1]->child(kitchen::Peeling::kPatches)->children()) {
    EXPECT_TRUE(isArmed(patch));
  }
  EXPECT_EQ(potato->scale(), Vec3(0.6F, 0.6F, 0));
}

// The handle cuts only while it is held: let go, the clip waits where it was, and a second hold goes on with it. The
// piece is done when its clip ends, and the handle is stopped until the next piece is in.
TEST_F(FriesTest, ThePieceIsCutOnlyWhileTheHandleIsHeld) {
  openAt(&levelFries::cuttingMachine, &CuttingMachine::machineCome, "diner/fries");
  CuttingMachine& machine = level->cuttingMachine;
  runUntil([&] { return isOffered(level->peeling.potatosP[0]); });
  machine.putInMachineFun();
  runUntil([&] { return isOffered(machine.handle); });
  const Vec3 grip = machine.handle->position() + Vec3{0.8F, 0.45F};

  press(grip);
  run(1);
  release(grip);
  EXPECT_TRUE(machine.machineAnimator->isIn("machineWork1"));
  EXPECT_EQ(machine.machineAnimator->speed, 0);
  EXPECT_FALSE(machine.isMachineWorking);
  EXPECT_TRUE(level->cutsParent[0]->shown());
  run(2);
  EXPECT_EQ(level->itemCount, 0);

  press(grip);
  const int frames = runUntil([&] { return level->itemCount == 1; });
  EXPECT_NEAR(frames, 60 * 1.4F, 3);
  EXPECT_FALSE(machine.isMachineWorking);
  EXPECT_FALSE(isArmed(machine.handle));
  release(grip);
  EXPECT_FALSE(level->handIndi->active());
  runUntil([&] { return isOffered(level->peeling.potatosP[1]); });
  EXPECT_EQ(coins(), 0);
}

// The 460th report of the spoon in the pan ends the stir: the fries are golden, the flame is out and the slotted
// spoon takes the stirring spoon's place, and takes the first portion from the pan.
TEST_F(FriesTest, TheSpoonStirsUntilItsFourHundredAndSixtiethReport) {
  openAt(&levelFries::frying, &Frying::spoonDCome, "diner/fries");
  Frying& frying = level->frying;
  runUntil([&] { return isOffered(frying.spoonD); });
  level->itemCount = 2;
  for (int report = 1; report < 460; ++report) level->stirring.spoonDRUb();
  EXPECT_LT(bar(), 0.9F);
  EXPECT_TRUE(frying.spoonD->shown());
  level->stirring.spoonDRUb();
  EXPECT_FALSE(frying.spoonD->shown());
  EXPECT_TRUE(level->serving.spoonD2->shown());
  EXPECT_EQ(level->itemCount, 0);
  EXPECT_EQ(level->stove->child(Frying::kKnob)->scale(), Vec3::all(1));
  EXPECT_NEAR(level->fryPan->child(Frying::kPanOil)->alpha(), 0.1F, 0.01F);
  for (const Obj portion : {level->cutsParent[0], level->cutsParent[1]}) {
    for (const Obj fry : portion->children()) EXPECT_GE(fry->child(0)->alpha(), 1);
  }
  runUntil([&] { return isOffered(level->serving.spoonD2); });
  EXPECT_FALSE(level->cutsParent[0]->shown());
}

// Two spoonfuls, one into each cone; then the stove goes, the diners come to the table and the first shaker comes to
// salt the first cone.
TEST_F(FriesTest, TheSlottedSpoonFillsBothConesAndTheSaltingFollows) {
  openAt(&levelFries::serving, &Serving::spoonD2Come, "diner/fries");
  Serving& serving = level->serving;
  serving.spoonD2->show();
  for (int cone = 0; cone < 2; ++cone) {
    SCOPED_TRACE(cone);
    runUntil([&] { return isOffered(serving.spoonD2); });
    EXPECT_FALSE(level->cones[cone]->child(0)->shown());
    serving.spoond2MoveFun();
    run(1);
    EXPECT_TRUE(level->cones[cone]->child(0)->shown());
  }
  runUntil([&] { return isOffered(level->pours.salts[0]); });
  EXPECT_EQ(level->itemCount, 0);
  EXPECT_EQ(level->pours.cup, level->cones[0]);
  EXPECT_EQ(level->pours.salt, level->pours.salts[0]);
  EXPECT_TRUE(level->table2->active());
  EXPECT_TRUE(level->characters[0]->active());
  EXPECT_LT(level->stove->position().y, -9);
}

}  // namespace
}  // namespace game
