/*
 * Takes a room through its two stages, putting things away and then cleaning with tools in the
 * order of a digit string, and checks the clock on its wall. The fixture wires the drags of items
 * and tools to the manager and counts the two completion events separately. A cleaning test must
 * tidy up first, since the tools come after that.
 */
#include "game/kits/cleaning_manager.h"

#include <ctime>

#include "kit_test.h"

namespace scenes {
namespace {

namespace ext = ExtensionMethods;
using kits::CleaningManager;

class CleaningManagerTest : public KitTest {
 protected:
  // Three toys for the box at (-5, 3) and three clothes for the wardrobe at (5, 3), along y = -3; four tools at
  // y = -1, and the spray's water at (0, 1).
  void build(std::string order) {
    world().build([&] {
      props::soundFacade();
      room = group(kStage)->add<CleaningManager>();
      for (int i = 0; i < 6; ++i) {
        room->DragObjects.push_back(draggable(
            kStage, {-5.F + 2 * static_cast<float>(i), -3}, [this] { room->beginDragItems(pointer().selection); },
            [this] { room->onDragItems(); }, [this] { room->EndDragItems(); }));
        room->DragEndObjs.push_back(group(kStage));
      }
      // Splits the six items into two runs of three: items 0 to 2 belong to DragHit[0], items 3 to
      // 5 to DragHit[1].
      room->dragItemsSeperator = {"3", "3"};
      room->DragHit = {group(kStage, {.at = {-5, 3}}), group(kStage, {.at = {5, 3}})};
      room->dragCountText = label(kStage, "", 20);
      room->StarParticle = particles(kStage, {});
      for (int n = 0; n < 4; ++n) {
        room->CleanObjects.push_back(draggable(
            kStage, {-3.F + 2 * static_cast<float>(n), -1}, [this] { room->BeginClean(pointer().selection); },
            [this] { room->onDrag(); }, [this] { room->EndClean(); }));
        room->CleanParticle.push_back(particles(kStage, {.sprites = {kSquare}}));
      }
      room->cleaningOrder = std::move(order);
      // Water and mud lie on the same spots; the water starts invisible and the mud fully visible.
      for (const float x : {0.F, 0.2F}) {
        room->sprayWater.push_back(amount(kStage, {x, 1}, 0));
        room->dirtyMud.push_back(amount(kStage, {x, 1}, 1));
      }
      room->loader = group(kStage);
      room->bar = group(kStage);
      room->popup = group(kStage);
      room->cleanObjPanel = group(kStage);
      room->secondStick = group(kStage);
      room->MinuteStick = group(kStage);
      room->HourStick = group(kStage);
      room->onCompleteDragItem.add([this] { ++tidied; });
      room->onCompleteCleaning.add([this] { ++cleaned; });
    });
    frames(2);
  }

  void tidyUp() {
    for (int i = 0; i < 6; ++i) stroke({-5.F + 2 * static_cast<float>(i), -3}, {i < 3 ? -5.F : 5.F, 3});
  }
  int rubsToFinish(int tool) {
    press({-3.F + 2 * static_cast<float>(tool), -1});
    int frames = 0;
    // The first move is made by the loop's initialiser and is not counted in frames, hence the + 1
    // below. The limit of 1000 keeps a tool that never finishes from hanging the test.
    for (moveTo({0.1F, 1}); room->CleanObjects[tool]->shown() && frames < 1000; ++frames) moveTo({0.1F, 1});
    release({0.1F, 1});
    return frames + 1;
  }

  Ref<CleaningManager> room;
  int tidied = 0;
  int cleaned = 0;
};

TEST_F(CleaningManagerTest, ThingsGoOnlyToThePlaceOfTheirKindAndTheCounterCountsThemAll) {
  build("12");
  // The name carries the kind and then the index: item 3 is the first of kind 1.
  EXPECT_EQ(room->DragObjects[3]->name, "DragObjects-1-3");
  stroke({1, -3}, {-5, 3});  // a piece of clothing is not a toy
  EXPECT_TRUE(room->DragObjects[3]->shown());
  EXPECT_TRUE(isNear(room->DragObjects[3]->position(), {1, -3}));
  // Item 3 must be back at its starting place, because tidyUp picks it up from there.
  tidyUp();
  EXPECT_EQ(room->dragCountText->text, "6/6");
  EXPECT_EQ(tidied, 1);
  EXPECT_TRUE(room->CleanObjects[1]->shown());
}

TEST_F(CleaningManagerTest, TheSprayWetsInFiveRubsAndTheClothTakesWaterAndMudAway) {
  // The order is shorter than the tool numbers in it: each tool still has its own flag.
  build("12");
  tidyUp();
  EXPECT_EQ(rubsToFinish(1), 5);
  EXPECT_TRUE(room->CleanObjects[2]->shown());
  // The cloth is far slower than the spray. This lower bound guards against a tool that finishes
  // early.
  EXPECT_GT(rubsToFinish(2), 190);
  EXPECT_LT(ext::getAlpha(room->dirtyMud[0]), 0.03F);
  EXPECT_EQ(cleaned, 1);
}

TEST_F(CleaningManagerTest, TheClockShowsTheLocalTime) {
  std::tm local{};
  // Years count from 1900 and months from 0, so this is 29 December 2026. The -1 below lets mktime
  // work out daylight saving itself.
  local.tm_year = 126;
  local.tm_mon = 11;
  local.tm_mday = 29;
  local.tm_hour = 15;
  local.tm_min = 7;
  local.tm_sec = 30;
  local.tm_isdst = -1;
  // Set before the room is built, so the hands take this time from the start.
  device.clock = std::chrono::system_clock::from_time_t(std::mktime(&local));
  build("1");
  auto turn = [](Obj hand) { return hand->rotation().z; };
  // Angles are read back between 0 and 360. 30 seconds at -6 degrees each give -180, read as 180;
  // 7 minutes give -42, read as 318.
  EXPECT_NEAR(turn(room->secondStick), 180, 1e-3F);  // -180 degrees
  EXPECT_NEAR(turn(room->MinuteStick), 318, 1e-3F);  // -42
  // 15 hours at -30 degrees each give -450, read as 270. The minutes do not move the hour hand.
  EXPECT_NEAR(turn(room->HourStick), 270, 1e-3F);    // -450
  // The device's clock is moved by hand, and the run gives the room time to follow it: 31 x -6 =
  // -186, read as 174.
  device.clock += std::chrono::seconds(1);
  run(1);
  EXPECT_NEAR(turn(room->secondStick), 174, 1e-3F);
}

}  // namespace
}  // namespace scenes
