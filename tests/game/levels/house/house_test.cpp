// The house on its real scenes, opened at the stage in question. The walkthroughs play each from end to end.
#include "game/levels/house/house.h"

#include <functional>
#include <string>

#include "art/shelf.h"
#include "game/levels/level_test.h"
#include "scenes/house/house.h"

namespace game {
namespace {

class HouseTest : public LevelTest<level2k> {
 protected:
  // Drops the first of the table's things into the basket, as the child would, and waits until it is in.
  void dropTheFirstThing() {
    TableClearing& table = level->table;
    runUntil([&] { return isArmed(table.items.items[0]); });
    carry(table.items.items[0], table.items.basket->position());
    runUntil([&] { return table.items.itemDropCount == 1; });
    letGo();
  }
  // A second confirm must not lay the table again: the thing already in the basket stays there.
  void expectTheTableNotLaidAgain(const std::function<void()>& confirmAgain) {
    confirmAgain();
    run(4);
    EXPECT_FALSE(level->table.items.items[0]->active());
    EXPECT_EQ(level->table.items.itemDropCount, 1);
  }
};

TEST_F(HouseTest, EachFloorSpotIsCleanAtItsOwnReportAndPaysOneCoin) {
  struct Row {
    Routine (FloorCleaning::*come)();
    void (FloorCleaning::*rub)();
    int reports;
  };
  for (const Row row : {Row{&FloorCleaning::wiperCome, &FloorCleaning::waterRub, 114},
                        Row{&FloorCleaning::brushDustCome, &FloorCleaning::dustRub, 76},
                        Row{&FloorCleaning::brushSpiderCome, &FloorCleaning::spiderRub, 76}}) {
    openAt(&level2k::floor, row.come, "house/cleaning");
    const int before = coins();
    for (int i = 1; i < row.reports; ++i) std::invoke(row.rub, level->floor);
    EXPECT_EQ(coins(), before);
    std::invoke(row.rub, level->floor);
    EXPECT_EQ(coins(), before + 1);
    EXPECT_EQ(level->floor.toolCount, 1);
    EXPECT_FALSE(level->statusSlider->object()->active());
  }
}

TEST_F(HouseTest, TheMatGridsConfirmActsOnceAndHides) {
  openAt(&level2k::mats, &MatChoice::gridMatCome, "house/mats");
  MatChoice& mats = level->mats;
  run(2);
  const Obj blue = mats.gridMat->find("2");
  tap(blue);
  run(0.2F);
  EXPECT_EQ(level->table.mat->sprite(), blue->sprite());
  ASSERT_TRUE(mats.tickBtn3->active());
  tap(mats.tickBtn3);
  EXPECT_FALSE(mats.tickBtn3->active());
  dropTheFirstThing();
  expectTheTableNotLaidAgain([&] { mats.matDone(); });
}

TEST_F(HouseTest, TheDoorIsDoneASpotEarlyAndItsTickTakesTheDoorAwayOnce) {
  openAt(&level2k::door, &DoorPainting::zoomInDoorCome, "house/door");
  DoorPainting& door = level->door;
  run(2);
  tap(door.gridColor->find("1"));
  run(0.2F);
  ASSERT_EQ(door.colorCount, 1);
  const int spots = door.colorMask1.count();
  const int before = coins();
  for (int i = 0; i + 2 < spots; ++i) door.colorRubbing1(door.colorMask1[i]);
  EXPECT_EQ(coins(), before);
  EXPECT_FALSE(door.tickBtn2->active());
  door.colorRubbing1(door.colorMask1[spots - 2]);
  EXPECT_EQ(coins(), before + 1);
  EXPECT_EQ(door.lowerColor->sprite(), door.doorColorSprites[1]);
  ASSERT_TRUE(door.tickBtn2->active());

  door.TickPaointPress();
  EXPECT_FALSE(door.tickBtn2->active());
  EXPECT_FALSE(door.zoomInDoor->active());
  dropTheFirstThing();
  expectTheTableNotLaidAgain([&] { door.TickPaointPress(); });
}

// A tap on the juicer shorter than its start lets go before the machine has started: nothing may start after the stop.
TEST_F(HouseTest, AJuicerTappedTooShortlyStaysQuiet) {
  openAt(&level2k::breakfast, &Breakfast::juicerCome, "house/breakfast");
  Breakfast& breakfast = level->breakfast;
  run(1);
  level->start(breakfast.juicerAqking());
  level->start(breakfast.juicerWorkingStop());
  run(0.5F);
  EXPECT_FALSE(breakfast.isJuicerWorking);
  EXPECT_FALSE(breakfast.juicerSound->isPlaying());
  EXPECT_FALSE(breakfast.juicerParticle->isEmitting());
  EXPECT_EQ(bar(), 0);
}

// The third set has no scene of its own, so the test lays out two of its things and their outlines.
TEST_F(HouseTest, TheThirdSetIsHeldOverItsOutlinesButNeverPutThere) {
  openAt(&level2k::floor, &FloorCleaning::wiperCome, "house/cleaning");
  ShelfStage& third = level->aquarium.third;
  for (int i = 0; i < 2; ++i) {
    const float x = -2 + 3 * static_cast<float>(i);
    const Obj outline =
        scenes::sprite(scenes::kStage, art::shelf::item[i],
                       {.name = "outline" + std::to_string(i), .tag = "Finish", .at = {x, 2}, .hidden = true});
    scenes::boxAround(outline, scenes::Starts::off);
    third.itemsShadow.push_back(outline);
    const Obj thing = scenes::sprite(scenes::kStage, art::shelf::item[i],
                                     {.name = std::to_string(i), .tag = "itemPic", .at = {x, -2}, .hidden = true});
    scenes::boxAround(thing, scenes::Starts::off);
    third.itemP.push_back(scenes::house::item(thing, {.frozen = false}));
  }
  level->start(level->aquarium.itemsPlaceBlinkCome3());
  run(0.9F);
  EXPECT_FALSE(third.itemP[0]->active());
  run(0.2F);
  ASSERT_TRUE(isArmed(third.itemP[1]));

  const Obj held = third.itemP[1];
  const Vec3 home = held->position();
  carry(held, third.itemsShadow[1]->position());
  EXPECT_TRUE(third.itemsShadow[1]->active());
  EXPECT_TRUE(isArmed(third.itemsShadow[1]));
  run(1);
  EXPECT_EQ(third.itemDropCount, 0);
  letGo();
  EXPECT_FALSE(third.itemsShadow[1]->active());
  run(1);
  EXPECT_EQ(held->position(), home);
  EXPECT_TRUE(isArmed(held));
}

}  // namespace
}  // namespace game
