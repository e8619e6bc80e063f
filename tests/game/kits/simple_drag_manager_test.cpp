/*
 * Plays the drag manager's several ways of ending a drag: on a plain place, on a grouped place, at
 * the mouth, in the dress check and on the model. The tests call the begin method, move the
 * carried object, then call the matching end method. In most of these drags the carried object is
 * runObj, standing in for the item; the model test moves the item itself.
 */
#include "game/kits/simple_drag_manager.h"

#include "kit_fixture.h"

namespace scenes {
namespace {

using namespace game::kits;

class SimpleDragManagerTest : public KitTest {
 protected:
  // Three plain places and a group of four, the mouth at (0, 5).
  void build(std::string mode = {}) {
    world().build([&] {
      kit = group(kStage, {.name = "kit"})->add<SimpleDragManager>();
      kit->runObj = thing("run", {}, true);
      kit->hand = group(kStage);
      kit->rewP = particles(kStage, {});
      kit->hitValue = 1;
      kit->levelMode = std::move(mode);
      kit->isDefaultStart = true;
      // Plain items are named by their number alone, while the grouped ones below are named item,
      // dash, group. In dragObjs the plain ones take indexes 0 to 2 and the grouped ones 3 to 6.
      for (int k = 0; k < 3; ++k) {
        kit->endObjs.push_back(thing("end", {static_cast<float>(k) * 3, -4}, true));
        kit->dragObjs.push_back(thing(std::to_string(k), {-6, 0}));
      }
      for (int i = 0; i < 4; ++i) {
        kit->group2EndObjs.push_back(thing("slot", {static_cast<float>(i) * 3, 4}, true));
        kit->dragObjs.push_back(thing(log::join(i, "-2"), {-6, 2}));
      }
      // Taken after both loops, so it counts all seven items.
      kit->dragObjsCount = kit->dragObjs.count();
      kit->mouth = group(kStage, {.at = {0, 5}});
      kit->animFood = thing("eating", {}, true);
      kit->OnComplete.add([this] { ++completions; });
    });
    frames();
  }

  void drop(Obj item, Obj at, bool grouped) {
    if (grouped) {
      kit->BeginDragGroup(item);
    } else {
      kit->BeginDrag(item);
    }
    kit->runObj->setPosition(at->position());
    if (grouped) {
      kit->EndDragGroup();
    } else {
      kit->EndDrag();
    }
  }

  Ref<SimpleDragManager> kit;
  int completions = 0;
};

TEST_F(SimpleDragManagerTest, CompletesOnceEveryPlainAndGroupedPlaceIsFilled) {
  build();
  for (int k = 0; k < 3; ++k) drop(kit->dragObjs[k], kit->endObjs[k], false);
  // Items 3, 4 and 5 go to slots 3, 2 and 1, so a grouped item need not match its slot's number.
  // Slot 0 stays free for the last item.
  for (int i = 0; i < 3; ++i) drop(kit->dragObjs[3 + i], kit->group2EndObjs[3 - i], true);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(kit->group2EndObjs[3]->active());
  // A taken place is not offered again: the last thing goes to the one place left.
  drop(kit->dragObjs[6], kit->group2EndObjs[3], true);
  EXPECT_TRUE(kit->dragObjs[6]->active()) << "the place was taken";
  drop(kit->dragObjs[6], kit->group2EndObjs[0], true);
  EXPECT_EQ(completions, 1);
  // The count of placed things starts again from zero once the kit has completed.
  EXPECT_EQ(kit->placed(), 0);
}

TEST_F(SimpleDragManagerTest, ThePaintOfCanModeStaysAndColoursEachPlace) {
  build(std::string(SimpleDragManager::kCanMode));
  const Obj paint = kit->dragObjs[3];
  // Given before the drag, so that the slot's sprite at the end can be told from the square it was
  // made with.
  paint->get<Image>()->sprite = kTall;
  for (int i = 0; i < 2; ++i) drop(paint, kit->group2EndObjs[i], true);
  EXPECT_TRUE(paint->active());
  EXPECT_FLOAT_EQ(alphaOf(paint), 1);
  EXPECT_EQ(kit->group2EndObjs[1]->get<Image>()->sprite, Sprite(kTall));
}

TEST_F(SimpleDragManagerTest, TheMouthTakesOnlyItsFoodAndOneBiteAtATime) {
  build();
  // The mouth accepts the item with this number, here the second plain one.
  kit->curFoodId = 1;
  const auto feed = [this](int k) {
    kit->BeginDrag(kit->dragObjs[k]);
    kit->runObj->setPosition(kit->mouth->position());
    kit->EndDragFeed();
  };
  feed(0);
  EXPECT_TRUE(kit->dragObjs[0]->active()) << "not the food it takes";
  feed(1);
  EXPECT_FALSE(kit->dragObjs[1]->active());
  EXPECT_TRUE(kit->animFood->active());
  // The eaten item was hidden, so it is shown again to offer a second bite while the first is
  // still going on. That bite is refused and adds no completion.
  kit->dragObjs[1]->show();
  feed(1);
  EXPECT_FLOAT_EQ(alphaOf(kit->dragObjs[1]), 1) << "refused while the last bite is eaten";
  run(SimpleDragManager::kEatTime + 0.1F);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(kit->animFood->active());
}

TEST_F(SimpleDragManagerTest, TheDressCheckRestoresTheLookOnlyFromFourAway) {
  build();
  for (const float away : {3.9F, 4.F}) {
    SCOPED_TRACE(away);
    const Obj item = kit->dragObjs[0];
    item->get<Image>()->sprite = kTall;
    // The look is remembered when the drag begins, so the tall sprite must be set before this call
    // and the square one after it.
    kit->BeginDrag(item);
    item->get<Image>()->sprite = kSquare;  // what the thing shows while it is worn
    // Both distances are beyond hitValue, so the item is not placed. At 3.9 it keeps the square
    // look, and at exactly 4 it gets the tall one back.
    kit->runObj->setPosition(kit->endObjs[0]->position() + Vec2{away, 0});
    kit->EndDrag();
    kit->EndDragDress();
    EXPECT_EQ(item->get<Image>()->sprite, Sprite(away >= SimpleDragManager::kDressReach ? kTall : kSquare));
  }
}

TEST_F(SimpleDragManagerTest, TheModelTakesTheThingItselfAndCompletesAtOnce) {
  build();
  kit->model = group(kStage, {.at = {7, 7}});
  const Obj item = kit->dragObjs[0];
  kit->BeginDragObj(item);
  // The item lies 0.5 from the model, within hitValue 1, and snaps to the model's position.
  // Completion comes although six other items are still unplaced.
  item->setPosition({6.5F, 7});
  kit->EndDragModelObj();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(isNear(item->position(), {7, 7}));
}

}  // namespace
}  // namespace scenes
