/*
 * Plays the dustbin kit with simulated drags and reads back the counter text, the lid's angle and
 * where the pieces lie. The fixture builds the scene and ties each piece's drag events to the kit,
 * so the tests work through the pointer alone. Time has to run between a drag and some checks,
 * since the lid turns and a refused piece returns over several frames.
 */
#include "game/kits/dustbin.h"

#include "kit_test.h"

namespace scenes {
namespace {

using kits::DustbinCleanup;

class DustbinTest : public KitTest {
 protected:
  // Five pieces of rubbish along y = -3, and the dustbin at (0, 3) with its lid.
  void build(std::function<void(DustbinCleanup&)> tune = {}) {
    world().build([&] {
      props::soundFacade();
      cleanup = group(kStage)->add<DustbinCleanup>();
      const Obj self = cleanup->object();
      cleanup->DragObjectParent = group(kStage);
      cleanup->DragEndObjectParent = group(kStage);
      for (int i = 0; i < 5; ++i) {
        draggable(
            cleanup->DragObjectParent, {-4.F + 2 * static_cast<float>(i), -3},
            [this] { cleanup->beginDragItems(pointer().selection); }, [this] { cleanup->onDragItems(); },
            [this] { cleanup->EndDragItems(); });
        group(cleanup->DragEndObjectParent);
      }
      // The test never hands these objects to the kit, yet it reads DustbinLid later, so the kit
      // finds the lid on its own. Keep the names and the nesting as they are.
      const Obj dustbin = group(self, {.name = "Dustbin", .at = {0, 3}});
      group(dustbin, {.name = "Lid"});
      group(self, {.name = "DustBinOutPos", .at = {8, 3}});
      group(self, {.name = "DustBinInPos", .at = {0, 3}});
      cleanup->StarParticle = particles(kStage, {});
      cleanup->dragCountText = label(kStage, "", 20);
      cleanup->CanLidAnimMode = true;
      cleanup->isEndMove = true;
      cleanup->isSelfOff = true;
      cleanup->onCompleteDrag.add([this] { ++finished; });
      // Runs last, so that a test can override the settings above before the first frame.
      if (tune) tune(*cleanup);
    });
    frames(2);
  }

  Ref<DustbinCleanup> cleanup;
  int finished = 0;
};

TEST_F(DustbinTest, EverythingGoesInTheOneDustbinWhoseLidOpensAsItComesNear) {
  build();
  EXPECT_EQ(cleanup->dragCountText->text, "0 / 5");
  const Obj lid = cleanup->DustbinLid;
  press({-4, -3});
  // About 1.4 from the dustbin, which opens the lid; (-4, -2) is about 6.4 away and lets it close.
  moveTo({-1, 2});
  run(1);
  EXPECT_NEAR(lid->rotation().z, 320, 1);
  moveTo({-4, -2});
  run(1);
  EXPECT_NEAR(lid->rotation().z, 0, 1);
  moveTo({0, 0});  // exactly 3 from the dustbin: it is not thrown in
  release({0, 0});
  run(0.35F);
  EXPECT_TRUE(isNear(cleanup->DragObjects[0]->position(), {-4, -3}));
  for (int i = 0; i < 5; ++i) {
    // Ends 0.5 from the dustbin, where the release at a distance of 3 was refused.
    stroke({-4.F + 2 * static_cast<float>(i), -3}, {0, 2.5F});
    run(0.35F);
  }
  EXPECT_EQ(cleanup->dragCountText->text, "5 / 5");
  EXPECT_EQ(finished, 1);
  run(1.1F);
  EXPECT_FALSE(cleanup->object()->shown());
}

TEST_F(DustbinTest, FreezeModeStopsEveryDragAfterTheFirstThrow) {
  build([](DustbinCleanup& kit) { kit.isFreezeMode = true; });
  stroke({-4, -3}, {0, 3});
  stroke({-2, -3}, {0, 3});
  EXPECT_EQ(cleanup->CompletedItems, 1);
  EXPECT_TRUE(isNear(cleanup->DragObjects[1]->position(), {-2, -3}));
}

}  // namespace
}  // namespace scenes
