// The breakfast table close up: the used things to clear, and the mat that the spray cleans.
#include <array>
#include <string>

#include "art/effects.h"
#include "art/house.h"
#include "art/kitchen.h"
#include "scenes/house/house.h"
#include "scenes/props/shopping.h"
#include "sound/fx.h"

namespace scenes::house {
namespace {

constexpr int kTableOrder = 20;  // over the room and its furniture
constexpr int kBasketOrder = 50;
constexpr int kHeldOrder = kBasketOrder + 12;  // what is carried to the basket passes in front of it
// The mat is spread wide enough that each thing left on it is a good handful for a small child and stands whole on it.
constexpr Vec2 kMat{-3.0F, -2.05F};
constexpr float kMatScale = 1.22F;
// The bottle is held up and to the left of where it sprays, high above the mat rather than on it: tilted as it is in
// the hand, its nozzle points down at that place and its mist lands on the mat there, under the child's finger, so
// that the stain being sprayed stays in view below the bottle.
constexpr Vec2 kBottle{-1.5F, 2.75F};
constexpr float kBottleScale = 0.9F;
constexpr Vec2 kNozzle = kBottle + Vec2{0.52F, 0.92F} * kBottleScale;
constexpr float kMistDirection = -70;  // from the nozzle down to the place it sprays

struct Thing {
  Picture picture;
  Vec2 at;
  float scale;
};

// Left on the mat, whole on it, where they were used.
std::array<Thing, TableClearing::kItems> usedThings() {
  return {{{art::house::cup[0], {-5.0F, -1.45F}, 1.1F},
           {art::kitchen::plate, {-3.2F, -1.75F}, 0.55F},
           {art::house::cup[2], {-1.2F, -1.45F}, 1.1F},
           {art::house::bread[1], {-4.5F, -2.85F}, 0.95F},
           {art::kitchen::dessertCup[1], {-1.8F, -2.75F}, 0.5F}}};
}

}  // namespace

void layOutTable(level2k& level) {
  TableClearing& table = level.table;
  table.tablePlates = group(kStage, {.name = "tablePlates", .hidden = true});
  sprite(table.tablePlates, art::house::tableTop, {.order = kTableOrder});
  sprite(table.tablePlates, art::house::mat[0],
         {.name = "cleanMat", .at = kMat, .scale = kMatScale, .order = kTableOrder + 5});
  table.mat = sprite(table.tablePlates, art::house::matSoiled[0],
                     {.name = "mat", .at = kMat, .scale = kMatScale, .order = kTableOrder + 6});
  box(table.mat, {4.6F, 2.6F}, {}, Starts::off);
  growsWhenSeen(table.mat);
  table.germFridge = group(table.mat, {.name = "germFridge"});

  BasketDrop& drop = table.items;
  drop.basket =
      basket(kStage, {.name = "basket4", .at = TableClearing::kPlaces.basketGone.xy(), .order = kBasketOrder});
  drop.dropSound = audio(drop.basket, sound::fx::drop);
  // Full, it is seen carried down off the table rather than gone from one moment to the next.
  seenTravelling(drop.basket, 12);
  const auto all = usedThings();
  for (int i = 0; i < TableClearing::kItems; ++i) {
    const Thing& used = all.at(i);
    const Obj thing = sprite(table.tablePlates, used.picture,
                             {.name = std::to_string(i),
                              .tag = TableClearing::kItemTag,
                              .at = used.at,
                              .scale = used.scale,
                              .order = kHeldOrder,
                              .hidden = true});
    grabbable(thing);
    growsWhenSeen(thing);
    drop.items.push_back(item(thing, {.frozen = false}));
    drop.bins.push_back(sprite(drop.basket, used.picture,
                               {.name = "inBasket" + std::to_string(i),
                                .at = inBasket(i, TableClearing::kItems),
                                .scale = used.scale * 0.75F,
                                .lift = 2 + i,
                                .hidden = true}));
  }

  const Obj spray =
      group(kStage, {.name = "spray", .at = TableClearing::kPlaces.sprayGone.xy(), .order = kBasketOrder + 4});
  // A cone of fine mist that shoots from the nozzle at the stain while the trigger is worked, widening and fading as
  // it settles on the mat, with a few droplets in it.
  particles(spray,
            {.sprites = {art::effects::puff, art::effects::puff, art::effects::dot},
             .colors = {rgb(0xe4f4ff).withAlpha(0.75F), rgb(0xbfe4fb).withAlpha(0.7F), rgb(0x8fd0fb)},
             .rate = 120,
             .duration = 0.25F,
             .area = {0.08F, 0.08F},
             .direction = kMistDirection,
             .spread = 22,
             .life = {0.3F, 0.42F},
             .speed = {7.0F, 9.0F},
             .size = {0.18F, 0.3F},
             .endSize = 4.5F,
             .fade = 0.5F},
            {.at = kNozzle, .layer = Layer::particle});
  sprite(spray, art::house::spray, {.at = kBottle, .scale = kBottleScale});
  // Over the bottle and the place below its nozzle, so that it is found by its picture and cleans where it sprays.
  box(spray, {3.3F, 3.9F}, Vec2{kBottle.x * 0.5F, kBottle.y * 0.6F}, Starts::off);
  table.spray = item(spray);
  // Once the mat is clean the bottle is put away quickly, wholly out of view, rather than trailing across the edge.
  seenTravelling(spray, 45);
  table.spraySound = loopingAudio(spray, sound::fx::fizz);
}

}  // namespace scenes::house
