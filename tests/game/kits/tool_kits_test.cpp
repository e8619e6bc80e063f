/*
 * Covers three tool kits, each with its own scene: a magnet that carries things to a box, stickers
 * that go to their places, and a whisk that changes a bowl over time. The magnet is driven by the
 * pointer through drag events, while the other two have their begin and end methods called
 * directly. Kits and counters are declared outside the build function because the checks after it
 * need them.
 */
#include "game/kits/drag_tool_manager.h"
#include "game/kits/mix_tool_control.h"
#include "game/kits/single_tools.h"
#include "kit_fixture.h"

namespace scenes {
namespace {

using namespace game::kits;

class ToolKitTest : public KitTest {};

TEST_F(ToolKitTest, TheMagnetCarriesTheFirstThingItMeetsAndKeepsItOverAMiss) {
  Ref<DragToolManager> kit;
  world().build([&] {
    addSettings();
    kit = group(kStage, {.name = "kit"})->add<DragToolManager>();
    kit->toolObj = thing("magnet", {6, 0});
    kit->toolHitObj = thing("held", {6, 0}, true);
    // As a child of the magnet, the held picture travels with it.
    kit->toolHitObj->setParent(kit->toolObj);
    for (const float x : {0.F, 0.3F, 3.F}) kit->items.push_back(thing("nut", {x, 0}));
    // Two places for three things. The test sees the kit complete after the second delivery, while
    // the counter still reads 2/3.
    for (int i = 0; i < 2; ++i) kit->endItems.push_back(thing("inBox", {-6, static_cast<float>(i)}, true));
    kit->dropPos = group(kStage, {.at = {-6, 3}});
    kit->countTxt = label(kStage, "", 40);
    kit->pickHitValue = 0.5F;
    kit->dropHitHitValue = 1;
    kit->isDefaultStart = true;
    kit->hand = group(kStage);
    kit->rewP = particles(kStage, {});
    // The new name serves as a flag that the completion event has fired.
    kit->OnComplete.add([&kit] { kit->object()->name = "done"; });
    const auto events = kit->toolObj->add<DragEvents>();
    events->began.add(kit, &DragToolManager::ToolBeginDrag);
    events->dragged.add(kit, &DragToolManager::ToolDrag);
    events->ended.add(kit, &DragToolManager::ToolEndDrag);
  });
  frames();
  EXPECT_EQ(kit->countTxt->text, "0/3");

  // Jumps to the first point and then to the second, so things lying between them are not met on
  // the way.
  const auto carry = [&](Vec2 over, Vec2 end) {
    press(kit->toolObj->position());
    moveTo(over);
    moveTo(end);
    release(end);
  };
  // The point is 0.15 from both of the first two nuts, and (2, 2) is far from the drop position,
  // so the nut stays on the magnet.
  carry({0.15F, 0}, {2, 2});
  EXPECT_TRUE(kit->carrying());
  EXPECT_FALSE(kit->items[0]->active()) << "the earlier of the two within reach";
  EXPECT_TRUE(kit->items[1]->active());
  EXPECT_TRUE(isNear(kit->toolObj->position(), {0, 0})) << "back where it picked the nut up";
  carry({0.3F, 0}, {-6, 3});
  EXPECT_TRUE(kit->items[1]->active()) << "nothing more is picked up while one is carried";
  EXPECT_EQ(kit->delivered(), 1);
  EXPECT_TRUE(kit->endItems[0]->active());
  carry({3, 0}, {-6, 3});
  EXPECT_EQ(kit->countTxt->text, "2/3");
  EXPECT_FALSE(kit->toolObj->active());
  EXPECT_EQ(kit->object()->name, "done");
}

TEST_F(ToolKitTest, EachStickerShowsFaintlyWhileItIsCarriedAndTheLastOneCompletes) {
  Ref<DragToolSetup> kit;
  int completions = 0;
  world().build([&] {
    addSettings();
    const Obj sheet = thing("sheet", {5, 0});
    kit = sheet->add<DragToolSetup>();
    kit->defaultStart = true;
    // The places are 1 apart, so a sticker laid on its own place is out of reach of its
    // neighbours.
    kit->hitValue = 0.5F;
    for (int i = 0; i < 3; ++i) {
      const Obj sticker = thing("sticker", {5, static_cast<float>(i)});
      sticker->setParent(sheet);
      kit->dragObjs.push_back(sticker);
      kit->endObjs.push_back(thing("place", {-5, static_cast<float>(i)}));
    }
    kit->OnComplete.add([&completions] { ++completions; });
  });
  frames();
  EXPECT_FALSE(kit->endObjs[2]->active());
  const Obj sticker = kit->dragObjs[2];
  kit->BeginDrag(sticker);
  EXPECT_TRUE(kit->endObjs[2]->active());
  EXPECT_FLOAT_EQ(alphaOf(kit->endObjs[2]), 0.5F);
  // The sticker is now 5 across and 2 down from its place, a clear miss. The place hides again and
  // the sticker returns to where it began.
  sticker->setPosition({0, 0});
  kit->EndDrag();
  EXPECT_FALSE(kit->endObjs[2]->active());
  EXPECT_FLOAT_EQ(alphaOf(kit->endObjs[2]), 1) << "whole again for the next try";
  EXPECT_TRUE(isNear(sticker->position(), {5, 2}));

  for (int i = 0; i < 3; ++i) {
    kit->BeginDrag(kit->dragObjs[i]);
    kit->dragObjs[i]->setPosition(kit->endObjs[i]->position());
    kit->EndDrag();
    // Checked after each sticker, so a completion that came too early would show as well.
    EXPECT_EQ(completions, i == 2 ? 1 : 0);
  }
  EXPECT_FLOAT_EQ(alphaOf(kit->endObjs[0]), 1);
}

TEST_F(ToolKitTest, TheWhiskChangesTheBowlInItsTimeAndCompletesOnce) {
  Ref<MixToolControl> kit;
  int completions = 0;
  world().build([&] {
    addSettings();
    const Obj whisk = thing("whisk", {5, 0});
    kit = whisk->add<MixToolControl>();
    kit->defaultStart = true;
    kit->hitValue = 1;
    // Two seconds for the whole change, so the fill should be near 0.5 after one second; the
    // tolerance allows for uneven frames.
    kit->fadeTime = 2;
    kit->hand = group(kStage);
    kit->animObjs = {thing("whirl", {0, 0})};
    kit->fadeObjs = {thing("batter", {0, 0})};
    kit->animFadeObjs = {thing("flour", {0, 0})};
    kit->isFillFadeForAnimObj = true;
    kit->finalSpr = kTall;
    kit->OnComplete.add([&completions] { ++completions; });
  });
  run(1.1F);
  EXPECT_FALSE(kit->fadeObjs[0]->active()) << "hidden until the whisk comes";
  kit->BeginDrag();
  kit->object()->setPosition({1, 0});  // exactly at reach: a miss
  kit->EndDrag();
  EXPECT_TRUE(isNear(kit->object()->position(), {5, 0}));
  kit->BeginDrag();
  // Half a unit from the bowl, inside the reach of 1 that the drop before just missed.
  kit->object()->setPosition({0.5F, 0});
  kit->EndDrag();
  EXPECT_TRUE(kit->animObjs[0]->active());
  run(1);
  EXPECT_NEAR(kit->animFadeObjs[0]->get<Image>()->fill, 0.5F, 0.05F);
  // Brings the total to 2.1 seconds, just past fadeTime, so the whirl has been hidden and the
  // completion has fired.
  run(1.1F);
  EXPECT_FALSE(kit->animObjs[0]->active());
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(kit->object()->active()) << "it stays, showing its last look";
  EXPECT_EQ(kit->object()->get<Image>()->sprite, Sprite(kTall));
  EXPECT_FALSE(kit->object()->get<CanvasGroup>()->interactable);
}

}  // namespace
}  // namespace scenes
