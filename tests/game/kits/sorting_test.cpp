/*
 * Plays two sorting kits through simulated strokes of the pointer. In the first the items
 * themselves are dragged to the target of their kind; in the second a tool is dragged, picks an
 * item up and delivers it on a later stroke. Both fixtures connect the drag events to the kit's
 * begin, drag and end methods and count completions through a listener. The tests then compare
 * what is shown, where things lie and what the counter says.
 */
#include "game/kits/sorting.h"

#include <gmock/gmock.h>

#include "kit_test.h"

namespace scenes {
namespace {

using kits::DragAndDropManager;
using kits::DragAndDropWithToolManager;

class SortingTest : public KitTest {
 protected:
  // Two toys for the box at (-4, 3), one book for the shelf at (4, 3).
  void build(std::function<void(DragAndDropManager&)> tune = {}) {
    world().build([&] {
      props::soundFacade();
      sorter = group(kStage, {.name = "sorting"})->add<DragAndDropManager>();
      const Obj room = sorter->object();
      for (const float x : {-4.F, -2.F, 2.F}) {
        // The handlers read the sorter member when an event arrives, so it has to be assigned
        // before the first drag.
        sorter->DragObjects.push_back(draggable(
            room, {x, -3}, [this] { sorter->beginDragItems(pointer().selection); }, [this] { sorter->onDragItems(); },
            [this] { sorter->EndDragItems(); }));
        // Item and end object are paired by index: placing item 2 hides it and shows end object 2.
        sorter->DragEndObjects.push_back(group(room));
      }
      sorter->DragHit = {group(room, {.at = {-4, 3}}), group(room, {.at = {4, 3}})};
      // How many items in a row belong to each target: items 0 and 1 to the first, item 2 to the
      // second. The counts add up to the three items.
      sorter->ItemSeparator = {"2", "1"};
      sorter->dragCountText = label(room, "", 20);
      sorter->HandArrow = group(room);
      sorter->onCompleteDrag.add([this] { ++finished; });
      if (tune) tune(*sorter);
    });
    run(1.5F);
  }

  Ref<DragAndDropManager> sorter;
  int finished = 0;
};

TEST_F(SortingTest, EachItemGoesOnlyToItsOwnKindsTargetAndTheLastFinishesOnce) {
  build();
  const Obj book = sorter->DragObjects[2];
  // Only 0.1 from the toy box but 7.9 from the shelf, so the return shows that the kind matters
  // and not just the distance.
  stroke({2, -3}, {-3.9F, 3});  // the toy box is no place for a book
  EXPECT_TRUE(book->shown());
  EXPECT_TRUE(isNear(book->position(), {2, -3}));
  EXPECT_EQ(sorter->CompletedItems, 0);

  // Ends 1 below the shelf, so a drop need not be exact. The book may go first because one-by-one
  // order is off here.
  stroke({2, -3}, {4, 2});
  EXPECT_FALSE(book->shown());
  EXPECT_TRUE(sorter->DragEndObjects[2]->shown());
  EXPECT_EQ(sorter->dragCountText->text, "1/3");
  stroke({-4, -3}, {-4, 3});
  EXPECT_EQ(finished, 0);
  stroke({-2, -3}, {-4, 3});
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(sorter->dragCountText->text, "3/3");
}

TEST_F(SortingTest, OneByOneRefusesAnItemBeforeTheOneBeforeIt) {
  build([](DragAndDropManager& kit) { kit.Isonebyone = true; });
  // Item 1 is dropped right on its target and still refused, because item 0 is not placed yet. The
  // same stroke counts once item 0 is in.
  stroke({-2, -3}, {-4, 3});
  EXPECT_TRUE(sorter->DragObjects[1]->shown());
  EXPECT_EQ(sorter->CompletedItems, 0);
  stroke({-4, -3}, {-4, 3});
  stroke({-2, -3}, {-4, 3});
  EXPECT_EQ(sorter->CompletedItems, 2);
}

TEST_F(SortingTest, FreezeModeIgnoresEveryDragAfterThePlacements) {
  build([](DragAndDropManager& kit) { kit.isFreezeMode = true; });
  stroke({-4, -3}, {-4, 3});
  // The first placement has frozen the kit, so this toy ends where it started and the count stays
  // at 1.
  stroke({-2, -3}, {-4, 3});
  EXPECT_EQ(sorter->CompletedItems, 1);
  EXPECT_TRUE(isNear(sorter->DragObjects[1]->position(), {-2, -3}));
}

TEST_F(SortingTest, WithoutAListenerTheLastPlacementOnlyLogs) {
  // Clears the listener that build has just added, which works because tune runs after it.
  build([](DragAndDropManager& kit) { kit.onCompleteDrag = {}; });
  for (const float x : {-4.F, -2.F}) stroke({x, -3}, {-4, 3});
  stroke({2, -3}, {4, 3});
  EXPECT_TRUE(logged.contains("DRAG AND DROP FINISHED"));
  EXPECT_TRUE(sorter->object()->shown());
}

class CarryingTest : public KitTest {
 protected:
  // Five cars on the floor and a truck that carries them to the garage at (5, 3).
  void build() {
    world().build([&] {
      props::soundFacade();
      carrier = group(kStage)->add<DragAndDropWithToolManager>();
      const Obj room = carrier->object();
      for (const float x : {-4.F, -3.6F, -1.F, 1.F, 3.F}) {
        // The cars are plain images without drag events. They can be moved only by way of the
        // tool.
        carrier->DragObjects.push_back(image(room, kSquare, {.at = {x, -3}, .size = {0.5F, 0.5F}}));
        carrier->DragEndObjects.push_back(image(room, kSquare));
      }
      carrier->DragHit = {group(room, {.at = {5, 3}})};
      carrier->ItemSeparator = {"5"};
      carrier->DragTool = draggable(
          room, {0, 0}, [this] { carrier->beginDragTool(pointer().selection); }, [this] { carrier->onDragTool(); },
          [this] { carrier->EndDragTool(); });
      // A child of the tool, hidden until something is carried.
      carrier->hitObjOnTool = image(carrier->DragTool, kSquare, {.hidden = true});
      carrier->HandArrow = group(room);
      carrier->countTxt = label(room, "", 20);
      carrier->StarParticle = particles(room, {});
      carrier->onCompleteDrag.add([this] { ++finished; });
    });
    frames(2);
  }

  Ref<DragAndDropWithToolManager> carrier;
  int finished = 0;
};

TEST_F(CarryingTest, TheToolCarriesTheFirstItemItMeetsUntilItIsDelivered) {
  build();
  // Both of the first two cars lie within reach at (-3.8, -3); the earlier one is taken.
  stroke({0, 0}, {-3.8F, -3});
  EXPECT_FALSE(carrier->DragObjects[0]->shown());
  EXPECT_TRUE(carrier->DragObjects[1]->shown());
  EXPECT_TRUE(carrier->hitObjOnTool->shown());
  EXPECT_TRUE(isNear(carrier->DragTool->position(), {0, 0}));
  stroke({0, 0}, {5, 2});
  EXPECT_EQ(carrier->CompletedItems, 1);
  EXPECT_TRUE(carrier->DragEndObjects[0]->shown());
  for (const float x : {-3.6F, -1.F}) {
    // Each delivery takes two strokes, one to fetch the car and one to bring it to the garage.
    stroke({0, 0}, {x, -3});
    stroke({0, 0}, {5, 3});
  }
  EXPECT_EQ(carrier->countTxt->text, "3/5");
  for (const float x : {1.F, 3.F}) {
    stroke({0, 0}, {x, -3});
    stroke({0, 0}, {5, 3});
  }
  // With the fifth delivery the listener fires once and the tool disappears.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(carrier->DragTool->shown());
}

}  // namespace
}  // namespace scenes
