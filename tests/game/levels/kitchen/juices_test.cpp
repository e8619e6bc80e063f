// The juices on their real scene, opened at the step in question. The walkthrough plays them from end to end.
#include <string>

#include "game/levels/kitchen/kitchen.h"
#include "game/levels/level_test.h"

namespace game {
namespace {

using kitchen::Juices;

class JuicesTest : public LevelTest<levelFries, 2000> {
 protected:
  template <class Part>
  void openAt(Part levelFries::*part, Routine (Part::*step)()) {
    LevelTest::openAt(part, step, "diner/juices");
  }
  Juices& juices() const { return level->juices; }
  bool barShown() const { return level->statusSlider->object()->active(); }
  Obj slot(int index) const { return level->jugJuicer->child(Juices::kSlots)->child(index); }

  // The fruit is carried to the jug and let go there.
  void putInJug(Obj fruit) {
    carry(fruit, level->jugJuicer->position());
    run(0.2F);
    letGo();
  }
};

TEST_F(JuicesTest, ThreeApplePiecesDropIntoTheirSlotsAndTheWaterComes) {
  openAt(&levelFries::juices, &Juices::juicerCome);
  const Obj apple = level->knife.AppleCut;
  for (int piece = 0; piece < Juices::kApplePieces; ++piece) {
    runUntil([&] { return isArmed(apple->child(piece)); });
    // Only the piece whose turn it is can be picked up.
    if (piece + 1 < Juices::kApplePieces) {
      EXPECT_FALSE(isArmed(apple->child(piece + 1)));
    }
    putInJug(apple->child(piece));
    run(1);
    EXPECT_FALSE(apple->child(piece)->shown());
    EXPECT_TRUE(slot(piece)->shown());
    EXPECT_FALSE(isArmed(level->jugJuicer));
  }
  EXPECT_EQ(level->itemCount, Juices::kApplePieces);
  runUntil([&] { return isArmed(level->pours.jug); });
  EXPECT_FALSE(isFrozen(level->pours.jug));
}

TEST_F(JuicesTest, TheOrangeIsPeeledInFourStrokesAndTurnsTheJuicesToTheSecondGlass) {
  openAt(&levelFries::juices, &Juices::cuttingBoardCome3);
  // As the apple left them: its three pieces in their slots.
  for (int piece = 0; piece < Juices::kApplePieces; ++piece) slot(piece)->show();
  runUntil([&] { return isArmed(juices().orangeCollider); });
  EXPECT_EQ(level->cuttingBoard, juices().cuttingBoard2);
  for (int stroke = 0; stroke < Juices::kOrangeStrokes; ++stroke) {
    EXPECT_TRUE(juices().orangeP->child(stroke)->shown());
    carry(juices().orangeCollider, juices().boardCollider->position());
    run(0.1F);
    EXPECT_EQ(juices().orangeP->sprite(), juices().orangeSprites[stroke]);
    EXPECT_FALSE(juices().orangeP->child(stroke)->shown());
    letGo();
    if (stroke + 1 < Juices::kOrangeStrokes) runUntil([&] { return isArmed(juices().orangeCollider); });
  }
  run(1.2F);
  EXPECT_EQ(juices().orangeP->sprite(), juices().orangeSprites[Juices::kPreparedOrange]);
  // The jug is emptied for the orange, which is one piece.
  runUntil([&] { return isArmed(juices().orangeP); });
  // Its place in the jug waits empty: the orange only shows there once it is dropped in.
  EXPECT_FALSE(slot(0)->shown());
  EXPECT_FALSE(slot(1)->shown());
  EXPECT_EQ(level->jugJuicer->child(Juices::kJuice)->alpha(), 0);
  EXPECT_EQ(level->jugJuicer->child(Juices::kJuice)->sprite(), juices().juiceSprite);
  EXPECT_FALSE(juices().isOrangeTurn);

  putInJug(juices().orangeP);
  run(1);
  EXPECT_TRUE(juices().isOrangeTurn);
  EXPECT_TRUE(slot(0)->shown());
  EXPECT_EQ(level->glass, level->glasses[1]);
  EXPECT_EQ(level->decoration.decoParent, level->decoParents[1]);
  runUntil([&] { return isArmed(level->pours.jug); });
}

TEST_F(JuicesTest, TheHeldJuicerStopsForGoodAndTheJugIsOfferedForTheGlass) {
  openAt(&levelFries::juices, &Juices::btnJuicerIndi);
  const Obj juicer = level->machines.juicer;
  juicer->setLocalPosition(Juices::kPlaces.juicer);  // where the fruit's turn brought it
  runUntil([&] { return isArmed(juicer); });
  EXPECT_TRUE(level->handIndi->shown());
  press(juicer->position());
  runUntil([&] { return !isArmed(juicer); });
  EXPECT_FALSE(level->machines.isJuicerWorking);
  EXPECT_FALSE(barShown());
  release(juicer->position());
  EXPECT_FALSE(level->handIndi->shown());
  runUntil([&] { return isArmed(level->jugJuicer); });
  EXPECT_TRUE(isFrozen(juicer));
  EXPECT_EQ(level->glass->localPosition(), Juices::kPlaces.glass);
}

}  // namespace
}  // namespace game
