/*
 * Plays the screw kit by calling its drag methods directly and placing the carried object by hand,
 * with no pointer involved. Work goes in two stages: loose items are dropped on the places of
 * their group, then the screwdriver is dropped on each filled place. Two counters, fed by the
 * kit's step events, show when a stage is reported as done.
 */
#include "game/kits/screw_kits.h"

#include "kit_fixture.h"

namespace scenes {
namespace {

using namespace game::kits;

// Two groups of two places each, far apart, and a screwdriver.
class ScrewKitTest : public KitTest {
 protected:
  void build(bool oneByOne = false) {
    world().build([&] {
      addSettings();
      kit = group(kStage, {.name = "kit"})->add<ScrewSetup>();
      kit->runObj = thing("run", {}, true);
      kit->hand = group(kStage);
      kit->rewP = particles(kStage, {});
      kit->hitValue = 0.5F;
      kit->isOnebyone = oneByOne;
      kit->isDefaultStart = true;
      for (int g = 0; g < 2; ++g) {
        for (int i = 0; i < 2; ++i) {
          // Neighbouring places are 2 apart while hitValue is 0.5, so a drop can be in reach of
          // one place at most.
          const Vec2 at{static_cast<float>(i * 2), static_cast<float>(g * 2)};
          kit->groupEndObjs(g).push_back(thing("slot", at));
          // The name holds the item number and then the group. Items are pushed group by group, so
          // item 1 of group 1 has index 3, which item() relies on.
          kit->dragObjs.push_back(thing(log::join(i, "-", g), {-5, 0}));
          kit->screwAnimObjs.push_back(thing("turn", at, true));
        }
      }
      kit->screwDriver = thing("driver", {5, 0});
      kit->screwDriverHit = kit->screwDriver;
      // The list needs its two entries before listeners can be added to them.
      kit->Steps.resize(2);
      kit->Steps[0].add([this] { ++filled; });
      kit->Steps[1].add([this] { ++fastened; });
    });
    frames();
  }

  // A drop of item a-g on place i of group g.
  void place(int a, int g, int i) {
    kit->BeginDragGroup(item(a, g));
    // The drop is judged by where runObj is, not by the item, so the test moves runObj between
    // begin and end.
    kit->runObj->setPosition(kit->groupEndObjs(g)[i]->position());
    kit->EndDragGroup();
  }

  void screw(int g, int i) {
    kit->BeginDragObj(kit->screwDriver);
    kit->screwDriver->setPosition(kit->groupEndObjs(g)[i]->position());
    // Each group has its own end method for the driver, and the wait afterwards outlasts the
    // turning of the screw.
    if (g == 0) {
      kit->EndDragDriver();
    } else {
      kit->EndDragDriver1();
    }
    run(ScrewKit::kScrewTime + 0.1F);
  }

  Obj item(int a, int g) const { return kit->dragObjs[g * 2 + a]; }

  Ref<ScrewSetup> kit;
  int filled = 0;
  int fastened = 0;
};

TEST_F(ScrewKitTest, EachGroupNeedsAllOfItsOwnScrews) {
  build();
  EXPECT_FALSE(kit->groupEndObjs(0)[0]->active()) << "the places wait hidden";
  for (int g = 0; g < 2; ++g) {
    for (int i = 0; i < 2; ++i) place(i, g, i);
  }
  EXPECT_EQ(filled, 1);

  screw(0, 0);
  EXPECT_TRUE(kit->screwDriver->active()) << "back for the next screw";
  screw(0, 0);
  EXPECT_EQ(fastened, 0) << "a fastened screw is not fastened again";
  screw(0, 1);
  EXPECT_EQ(fastened, 1);
  EXPECT_FALSE(kit->screwDriver->active());

  // The driver was hidden when the first group was done, so it is brought back for the second.
  kit->screwDriver->show();
  screw(1, 0);
  EXPECT_EQ(fastened, 1) << "the second group is not done after its first screw";
  screw(1, 1);
  EXPECT_EQ(fastened, 2);
}

TEST_F(ScrewKitTest, OneByOneRefusesALaterGroupUntilTheOneBeforeIsFull) {
  build(true);
  place(0, 1, 0);
  EXPECT_TRUE(item(0, 1)->active()) << "refused, and shown again";
  EXPECT_FLOAT_EQ(alphaOf(item(0, 1)), 1);
  // Both places of group 0 have to be filled before the item refused above is accepted.
  place(0, 0, 0);
  place(1, 0, 1);
  place(0, 1, 0);
  EXPECT_FALSE(item(0, 1)->active());
}

TEST_F(ScrewKitTest, AMissShowsTheThingAgainWhereItLay) {
  build();
  const Obj wheel = item(0, 0);
  kit->BeginDragGroup(wheel);
  EXPECT_FLOAT_EQ(alphaOf(wheel), 0);
  kit->runObj->setPosition({0.5F, 0});  // exactly at the threshold of place 0
  kit->EndDragGroup();
  EXPECT_FLOAT_EQ(alphaOf(wheel), 1);
  EXPECT_TRUE(wheel->active());
  EXPECT_FALSE(kit->runObj->active());
  EXPECT_FALSE(kit->groupEndObjs(0)[0]->active());
}

}  // namespace
}  // namespace scenes
