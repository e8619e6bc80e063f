// The fridge and the potato and egg pieces' own steps, on their real scene.
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/level_test.h"

namespace game {
namespace {

using kitchen::Fridge;

// Takes the bowl through the fridge, from the step where the fridge comes: carried in, chilled
// while the button is held, and set aside. Picking the bowl up opens the door and arms the fridge
// as its target, and a release elsewhere undoes both. Once the bowl is dropped in, it is frozen
// and the fridge's own steps move it, then arm the button.
class KitchenFridgeTest : public LevelTest<levelFries, 2000> {
 protected:
  void SetUp() override { openAt(&levelFries::fridgeSteps, &Fridge::fridgeCome, "diner/potato-egg"); }
  FridgeStage& stage() const { return level->fridgeSteps.stage; }
  Obj door() const { return stage().fridgeDoor; }
};

TEST_F(KitchenFridgeTest, TheDoorOpensWhileTheBowlIsHeldAndShutsOnItInside) {
  runUntil([&] { return isArmed(level->bowl); });
  press(level->bowl->position());
  EXPECT_EQ(door()->scale(), Fridge::kDoorOpen);
  EXPECT_TRUE(isArmed(stage().fridge));
  // One unit from its place the bowl is still short of the fridge, so this release puts nothing
  // in.
  moveTo(level->bowl->position() + Vec3{1, 0});
  release(pointer().position());
  EXPECT_EQ(door()->scale(), FridgeStage::kDoorShut);
  EXPECT_FALSE(isArmed(stage().fridge));

  // The second try has to wait until the bowl can be dragged again.
  runUntil([&] { return !isFrozen(level->bowl) && level->bowl->get<DragTool>()->isDone == false; });
  carry(level->bowl, stage().fridge->position());
  run(0.2F);
  EXPECT_TRUE(isFrozen(level->bowl));
  letGo();  // the bowl is the fridge's now: letting go shuts nothing and sends it nowhere
  run(1.3F);
  EXPECT_EQ(level->bowl->localPosition(), Fridge::kPlaces.bowlInside);
  EXPECT_EQ(door()->scale(), FridgeStage::kDoorShut);
  EXPECT_FALSE(stage().fridge->get<Body>());
  runUntil([&] { return isArmed(stage().btnFridge); });
}

TEST_F(KitchenFridgeTest, TheChilledBowlComesOutSetAndTheFridgeLeaves) {
  runUntil([&] { return isArmed(level->bowl); });
  carry(level->bowl, stage().fridge->position());
  run(0.2F);
  letGo();
  runUntil([&] { return isArmed(stage().btnFridge); });
  press(stage().btnFridge->position());
  // The button is disarmed when the chill ends, so the release after it comes too late to stop
  // anything.
  runUntil([&] { return !isArmed(stage().btnFridge); });
  release(stage().btnFridge->position());
  EXPECT_FALSE(level->machines.isfridgeWorking);
  for (int i = 0; i < Fridge::kChilledChildren; ++i) EXPECT_FALSE(level->bowl->child(i)->shown());
  EXPECT_TRUE(level->cutsParent[0]->shown());
  // The bowl stands beside the fridge until the fridge has gone, and then moves aside.
  runUntil([&] { return !stage().fridge->active(); });
  EXPECT_EQ(level->bowl->localPosition(), Fridge::kPlaces.bowlBeside);
  run(1.2F);
  EXPECT_EQ(level->bowl->localPosition(), Fridge::kPlaces.bowlAside);
}

}  // namespace
}  // namespace game
