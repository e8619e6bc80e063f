// Breakfast: a fried egg, toast and fruit juice, fed to the girl; then the table is cleared, the dishes washed and the
// room decorated.
#include <array>

#include "art/house.h"
#include "art/kitchen.h"
#include "game/frame/motion_helpers.h"
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {
namespace {

// What is cleared from the table is what the girl ate from: her three plates, her empty glass and the knife that cut
// her orange, lying flat, on the mat (she ate every crumb of her toast), which lies to the right of her, clear of her
// waving hand.
void clearsHerBreakfast(game::level2k& level) {
  constexpr float kRightOfHer = 1.0F;
  struct Used {
    engine::Picture picture;
    float scale;
    float angle = 0;
  };
  const std::array<Used, game::TableClearing::kItems> used{{{art::house::juiceGlassEmpty, 0.5F},
                                                            {art::kitchen::plate, 0.45F},
                                                            {art::kitchen::plate, 0.4F},
                                                            {art::kitchen::knife, 0.45F, -90},
                                                            {art::kitchen::plate, 0.4F}}};
  game::TableClearing& table = level.table;
  for (int i = 0; i < game::TableClearing::kItems; ++i) {
    const Used& thing = used.at(i);
    const engine::Obj item = table.items.items[i];
    // Its pulse is around its own size.
    if (const auto pulse = item->get<game::ScaleHelper2>()) {
      pulse->FinalScale = pulse->FinalScale * (thing.scale / item->scale().x);
    }
    item->setSprite(thing.picture);
    item->setScale(thing.scale);
    item->setAngle(thing.angle);
    table.items.bins[i]->setSprite(thing.picture);
    // In the basket it keeps the size it had in the child's hand.
    table.items.bins[i]->setScale(thing.scale);
    table.items.bins[i]->setAngle(thing.angle);
  }
  for (const engine::Obj laid : {table.mat, table.tablePlates->find("cleanMat")}) {
    laid->setLocalPosition(laid->localPosition() + engine::Vec3{kRightOfHer, 0});
  }
  for (const engine::Obj thing : table.items.items) {
    thing->setLocalPosition(thing->localPosition() + engine::Vec3{kRightOfHer, 0});
  }
}

// What is left of the breakfast stays in the room once it is tidy: the jug of orange juice that was made stands on the
// room's table by the washed plates, so that the end of the level still shows it.
void leavesTheJuice(game::level2k& level) {
  constexpr Vec3 kOnTheTable{2.05F, -1.86F};  // standing on the room's table, at its right end
  constexpr int kOver = 16;                   // over the table and its mat, under the decorations and the controls
  const Obj juice =
      group(kStage, {.name = "juiceLeft", .at = kOnTheTable, .scale = 0.42F, .order = kOver, .hidden = true});
  const Obj jug = sprite(juice, art::kitchen::jugBack, {.name = "jug", .at = {0, 1.45F}});
  // Her glass was poured from it: what is left stands lower in the jug, and the glass she drank went to the basket.
  constexpr Vec3 kLeft{1, 0.7F, 1};
  constexpr Vec3 kLower{0, -0.3F};
  sprite(jug, art::house::jugMilk,
         {.at = kLower, .scale = kLeft, .color = engine::rgb(0xfff1d8), .alpha = 0.95F, .lift = 2});
  sprite(jug, art::house::jugMilk,
         {.at = kLower, .scale = kLeft, .color = engine::rgb(0xffa12e), .alpha = 0.8F, .lift = 2});
  sprite(jug, art::kitchen::jugFront, {.lift = 3});
  house::showWhenSeen(juice, level.decoration.gridBtns);
}

}  // namespace

void buildHouseBreakfast() {
  const Ref<game::level2k> level = house::houseLevel();
  // The web brush of the floor waits out of sight, and the breakfast puts it away.
  house::layOutFloor(*level);
  // Its floor was cleaned before the breakfast: none of the spots shows.
  for (const auto* spots : {&level->floor.waterFloor, &level->floor.dustFloor, &level->floor.spider}) {
    for (const engine::Obj spot : *spots) spot->hide();
  }
  house::layOutRoadFromTable(level, /*platesOnTheWall=*/true);
  house::layOutBreakfast(*level);
  house::layOutJuiceAndPlates(*level);
  level->breakfast.brushSpider = level->floor.brushSpider;
  clearsHerBreakfast(*level);
  leavesTheJuice(*level);
  // The breakfast table gives way to the room once the dishes are being washed.
  house::hideWhenSeen(level->breakfast.canvasTable, level->sink.sinkBg);
  level->openWith(level->breakfast, &game::Breakfast::tableCoeme);
}

}  // namespace scenes
