/*
 * Checks the naming and slot rules that the drag kits share, without any pointer input. Names
 * carry the ids: one group of tests writes or reads them on bare objects, and the last test calls
 * the slot functions directly through a struct that makes them public. World objects are made
 * inside world().build, and the rules are then tried on them.
 */
#include "game/kits/kit_drag.h"

#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

using namespace game::kits;

class KitDragTest : public WorldTest {};

// The name is category, dash, index, and the index runs on across categories instead of
// restarting: with counts 2 and 3 the third item is 1-2, not 1-0.
TEST_F(KitDragTest, SortingNamesFollowTheCounts) {
  struct Case {
    List<std::string> counts;
    int items;
    List<std::string> names;
  };
  const Case cases[] = {
      {{"2", "3"}, 5, {"0-0", "0-1", "1-2", "1-3", "1-4"}},
      // A zero count is not skipped, and an item past the counts falls into the next category.
      {{"1", "0", "1"}, 3, {"0-0", "1-1", "2-2"}},
      {{"2", "3"}, 6, {"0-0", "0-1", "1-2", "1-3", "1-4", "2-5"}},
  };
  for (const Case& c : cases) {
    List<Obj> items;
    List<Obj> targets;
    world().build([&] {
      for (int j = 0; j < c.items; ++j) items.push_back(group(kStage));
      for (int k = 0; k < 2; ++k) targets.push_back(group(kStage));
    });
    nameSortingItems(items, targets, c.counts);
    for (int j = 0; j < c.items; ++j) EXPECT_EQ(items[j]->name, "DragObjects-" + c.names[j]);
    EXPECT_EQ(targets[1]->name, "1");
    // Reads the name back into its two numbers, so writing and parsing are held to the same
    // format.
    const SortedId last = sortedId(items.back());
    EXPECT_EQ(log::join(last.category, "-", last.index), c.names.back());
  }
}

TEST_F(KitDragTest, ASeventhItemNeedsAThirdCount) {
  List<Obj> items;
  world().build([&] {
    for (int j = 0; j < 7; ++j) items.push_back(group(kStage, {.name = "item"}));
  });
  // Items 0 to 4 use up the counts 2 and 3, and item 5 still gets category 2. Going on to item 6
  // needs a count for that category, and there is none. Renaming happens in place, so the six
  // names given before the throw remain.
  EXPECT_THROW(nameSortingItems(items, {}, {"2", "3"}), std::exception);
  EXPECT_EQ(items[5]->name, "DragObjects-2-5");
  EXPECT_EQ(items[6]->name, "item");
}

TEST_F(KitDragTest, IdsComeFromNames) {
  world().build([] {
    EXPECT_EQ(plainId(group(kStage, {.name = "3"}), 7), 3);
    EXPECT_EQ(plainId(group(kStage, {.name = "lid"}), 7), 7);
    // Here the item comes first and the group second, the reverse of the sorting names, where the
    // category leads.
    const GroupedId id = groupedId(group(kStage, {.name = "2-1"}));
    EXPECT_EQ(id.item, 2);
    EXPECT_EQ(id.group, 1);
    EXPECT_THROW(groupedId(group(kStage, {.name = "2-x"})), GameError);
  });
}

// The slots' own rules, seen from a kit.
struct SlotKit : GroupedEndSlots {
  using GroupedEndSlots::chooseGroup, GroupedEndSlots::createSlotFlags, GroupedEndSlots::freeSlotNear,
      GroupedEndSlots::resetSlots, GroupedEndSlots::takeSlot, GroupedEndSlots::curGroupEndObjs;
};

TEST_F(KitDragTest, AnItemTakesTheFirstFreeSlotOfItsGroupStrictlyWithinReach) {
  SlotKit kit;
  Obj finger;
  world().build([&] {
    kit.group1EndObjs = {image(kStage, kSquare, {.at = {0, 0}}), image(kStage, kSquare, {.at = {0.5F, 0}}),
                         image(kStage, kSquare, {.at = {3, 0}})};
    kit.group0EndObjs = {image(kStage, kSquare, {.at = {9, 0}})};
    finger = group(kStage, {.at = {0.25F, 0}});
  });
  kit.createSlotFlags();
  kit.resetSlots({});
  EXPECT_EQ(kit.group1EndObjs[2]->name, "2-1");
  EXPECT_EQ(kit.slotCount(), 4);

  float dist = 0;
  kit.chooseGroup(1);
  // Slots 0 and 1 are both 0.25 from the finger, so list order decides. Slot 2 is 2.75 away,
  // outside the reach of 1, which is why taking the first two leaves -1.
  EXPECT_EQ(kit.freeSlotNear(finger, 1, dist), 0);
  kit.takeSlot(0, 1);
  EXPECT_EQ(kit.freeSlotNear(finger, 1, dist), 1);
  kit.takeSlot(1, 1);
  EXPECT_EQ(kit.freeSlotNear(finger, 1, dist), -1);
  EXPECT_FLOAT_EQ(dist, 2.75F) << "the last distance measured stays";
  EXPECT_EQ(kit.freeSlotNear(finger, 2.75F, dist), -1) << "exactly at the threshold is a miss";

  // A group outside 0 to 9 keeps the group of the last drag; a new drag of the group sees its own flags.
  kit.chooseGroup(12);
  EXPECT_EQ(kit.curGroupEndObjs.count(), 3);
  kit.chooseGroup(1);
  EXPECT_TRUE(kit.isGroupObjPlaced(1)[1]);
  EXPECT_EQ(kit.freeSlotNear(finger, 3, dist), 2);
}

}  // namespace
}  // namespace scenes
