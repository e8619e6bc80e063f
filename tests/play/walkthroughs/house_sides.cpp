// The house's scenes that start part of the way along, or in a room of their own.
#include <algorithm>
#include <string>

#include "game/levels/house/house.h"
#include "play/walkthrough.h"

namespace play {
namespace {

using game::level2k;

// The road from the table on, as every scene that joins it plays it.
void fromTheTable(Player& child, bool clearsTheTable = true) {
  level2k& level = *level2k::instance;
  // The stove's scene joins with false and goes straight to the spray; the others drag the used
  // things into the basket first.
  if (clearsTheTable) {
    for (const engine::Obj used : level.table.items.items) child.drag(used, "basket4");
    child.wait(1.1F);
    child.shoot("the basket is carried away");
  }
  // Both ways in meet at this wait, so the rub never starts before the spray can be pressed.
  child.waitUntilPressable(level.table.spray);
  child.shoot("the spray is brought");
  child.rub(level.table.spray, level.table.mat);
  for (int i = 0; i < game::DishWashing::kPlates; ++i) {
    child.rub(level.sink.sponge3, level.sink.platesW[i]);
    child.hold("tap");
  }
  // The first pair taps categories/0, then grid0/2.
  for (const auto& [category, choice] :
       {std::pair{"0", "2"}, std::pair{"1", "1"}, std::pair{"2", "0"}, std::pair{"3", "3"}}) {
    child.tap("categories/" + std::string(category));
    child.tap("grid" + std::string(category) + "/" + choice);
  }
  child.tap("tickBtnDec");
  child.waitUntilPressable("endNext");
  child.wait(1);
  child.shoot("the end");
}

const Walkthrough kMats{
    "house/mats", {.coins = 7, .interstitials = 1}, [](Player& child) {
      child.tap("gridMat/2");
      // The mat on the table has to carry the very sprite of the button tapped, and this is looked
      // at before the tick confirms the choice.
      child.expect(level2k::instance->table.mat->sprite() == level2k::instance->mats.gridMat->find("2")->sprite(),
                   "the mat is the one chosen");
      child.shoot("a blue mat");
      child.tap("tickBtn3");
      // The picture is of a moment in passing, 0.47 seconds after the tick, so a change to the
      // scene's timing changes what it shows.
      child.wait(0.47F);
      child.shoot("the breakfast things are set down");
      fromTheTable(child);
    }};

const Walkthrough kStove{"house/stove", {.coins = 8, .interstitials = 1}, [](Player& child) {
                           level2k& level = *level2k::instance;
                           // Two sponges go over the same collider one after the other.
                           child.rub(level.stove.sponge4, level.stove.stoveCollider);
                           child.rub(level.stove.sponge5, level.stove.stoveCollider);
                           child.wait(2.6F);
                           child.shoot("the stove shines");
                           // This adds to the wait above, so the bucket is pictured about 2.9
                           // seconds after the last rub.
                           child.wait(0.3F);
                           child.shoot("the bucket is carried away");
                           child.waitUntilShown(level.stove.stoveBack);
                           child.shoot("the stove is clean");
                           fromTheTable(child, false);
                         }};

// This scene does not join the road from the table: it ends at endHome once the glass is clean,
// with a single coin.
const Walkthrough kAquarium{"house/aquarium", {.coins = 1, .interstitials = 1}, [](Player& child) {
                              level2k& level = *level2k::instance;
                              child.rub(level.aquarium.sponge, level.aquarium.dustAq);
                              child.wait(1);
                              child.shoot("the glass is clean");
                              child.waitUntilPressable("endHome");
                              child.wait(1);
                              child.shoot("the end");
                            }};

const Walkthrough kDoor{
    "house/door", {.coins = 8, .interstitials = 1}, [](Player& child) {
      level2k& level = *level2k::instance;
      child.tap("gridColor/2");
      // As a child would, each stroke goes where the door still wants paint, until it is
      // done (a spot early: the new colour covers the last).
      const auto unpainted = [&level] {
        // A spot still wants paint while its shape is enabled. The first such spot in the list is
        // returned, or an empty object when none is left.
        const auto& spots = level.door.colorMask1;
        const auto left =
            std::ranges::find_if(spots, [](engine::Obj spot) { return spot->get<engine::Shape>()->enabled(); });
        return left == spots.end() ? engine::Obj{} : *left;
      };
      // There are at most as many strokes as spots, so a spot that never takes its paint ends in
      // the failed check below rather than in an endless loop.
      for (int strokes = 0; strokes < level.door.colorMask1.count(); ++strokes) {
        // The spot is looked up afresh for each stroke, as one stroke may have painted several.
        const engine::Obj spot = unpainted();
        // The tick may show while some spots are still enabled, and painting stops then too.
        if (!spot || level.door.tickBtn2->shown()) break;
        // The brush is held until this one spot's shape is disabled. The condition keeps its own
        // copy of the spot's handle.
        child.holdOver(level.door.brush1, spot, [spot] { return !spot->get<engine::Shape>()->enabled(); });
      }
      child.expect(level.door.tickBtn2->shown(), "the door is painted");
      child.wait(0.6F);
      child.shoot("a blue door");
      child.tap("tickBtn2");
      fromTheTable(child);
    }};

const Walkthrough kChair{"house/chair", {.coins = 2, .interstitials = 1}, [](Player& child) {
                           level2k& level = *level2k::instance;
                           for (const engine::Obj nail : level.chair.shadowNail) child.drag(level.chair.hammer, nail);
                           child.rub(level.chair.brush, level.chair.crack);
                           // The checks below look at the finished chair, so they wait until this
                           // is shown.
                           child.waitUntilShown(level.chair.fridgeBack);
                           // The nails shut the split that the child saw, and the paint went over the whole chair.
                           const engine::Obj chair = level.chair.crack->parent();
                           // The splits and the paint are found by name under the parent of the
                           // crack. Both splits must have faded out entirely: an alpha of 0.1 on
                           // either one fails.
                           child.expect(chair->find("split0")->alpha() <= 0 && chair->find("split1")->alpha() <= 0,
                                        "the nails shut the split");
                           child.expect(chair->find("paint")->alpha() >= 1, "the whole chair is painted");
                           child.wait(1);
                           child.shoot("the chair is mended");
                           child.waitUntilPressable("endHome");
                           child.wait(1);
                           child.shoot("the end");
                         }};

const Walkthrough kBreakfast{
    "house/breakfast", {.coins = 8, .interstitials = 1}, [](Player& child) {
      game::Breakfast& breakfast = level2k::instance->breakfast;
      child.drag(breakfast.oil, breakfast.fryPan);
      child.drag(breakfast.egg, breakfast.fryPan);
      // The egg lies raw in the cold pan, and fries only once the burner is lit.
      child.wait(1);
      // The raw and the fried egg are two objects in the pan, told apart by their alpha. Both
      // halves must hold, so a pan that shows a mixture of the two fails.
      child.expect(breakfast.fryPan->find("rawEgg")->alpha() >= 1 && breakfast.fryPan->find("friedEgg")->alpha() <= 0,
                   "the egg lies raw in the cold pan");
      child.tap(breakfast.stove);
      child.wait(2.5F);
      child.expect(breakfast.stove->find("flame")->shown(), "the burner is lit");
      child.shoot("the egg fries");
      // The shells go down out of view with the stove, the oil and the egg box.
      const float stoveAt = breakfast.stove->localPosition().y;
      // The height was read before the wait, and the stove counts as leaving once it is more than
      // 1.5 below it: from a height of 0, at anything under -1.5. The plate and the juicer are
      // followed in the same way.
      child.waitUntil([&] { return breakfast.stove->localPosition().y < stoveAt - 1.5F; }, "the stove leaves");
      child.shoot("the stove leaves");
      child.drag(breakfast.bread1, breakfast.machine2);
      child.drag(breakfast.bread2, breakfast.machine2);
      child.tap(breakfast.machine2);
      child.wait(3.4F);
      child.shoot("the toast pops up");
      // With the 3.4 seconds before it, this makes about 5 seconds from the tap on the machine to
      // the toast on its plate.
      child.wait(1.6F);
      child.expect(breakfast.plate->find("toastServed")->shown(), "the toast is on its plate");
      child.shoot("the toast is served");
      const float plateAt = breakfast.plate->localPosition().y;
      child.waitUntil([&] { return breakfast.plate->localPosition().y < plateAt - 1.5F; }, "the toast leaves");
      child.shoot("the toast leaves");
      // The fruit takes two strokes of the knife before its plate can go to the jug.
      for (int cut = 0; cut < 2; ++cut) child.drag(breakfast.knife, breakfast.plate2);
      child.drag(breakfast.plate2, breakfast.jug);
      child.drag(breakfast.milk, breakfast.jug);
      child.drag(breakfast.sugar, breakfast.jug);
      child.hold(breakfast.juicer);
      child.shoot("the juice is made");
      const float juicerAt = breakfast.juicer->localPosition().y;
      child.waitUntil([&] { return breakfast.juicer->localPosition().y < juicerAt - 1.5F; }, "the juicer leaves");
      child.shoot("the juicer leaves");
      // What she is given first is the egg that was fried.
      child.expect(breakfast.fryPan->find("friedEgg")->alpha() >= 1, "the egg is fried");
      for (const engine::Obj food : breakfast.food) {
        child.drag(food, breakfast.mouthCollider);
        // The checks and the picture have to fall within the chewing, so this wait depends on how
        // long a mouthful lasts.
        child.wait(1.8F);
        // She chews, her waving arm down at her side.
        const float arm = breakfast.girls[0]->find("arm")->angle();
        // The angle is in degrees and the bounds are exclusive: an arm at 270 passes, while one at
        // 90 fails.
        child.expect(breakfast.girlAnimator->isIn("chew") && arm > 200 && arm < 320, "she chews, her arm down");
        child.shoot("half eaten");
      }
      // The table is cleared by the child here, so the road is joined with its default.
      fromTheTable(child);
    }};

}  // namespace
}  // namespace play
