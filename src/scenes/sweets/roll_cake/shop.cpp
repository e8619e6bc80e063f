// The shop: a shelf of seven things, the list that ticks them off, and the basket that they go into.
#include <array>
#include <string>

#include "art/fruit.h"
#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/roll_cake.h"

namespace scenes::roll_cake {
namespace {

constexpr Vec2 kShelfPlace{-3.3F, -0.2F};
constexpr Vec2 kBasketPlace{5.85F, -0.65F};
constexpr Vec2 kListPlace{1.75F, 1.55F};
constexpr int kShelfOrder = 20;
constexpr int kItemOrder = 40;
constexpr int kBasketOrder = 50;  // the back; what falls in draws between it and the front

struct Ware {
  Sprite picture;
  Vec2 at;  // on the shelf
  float scale;
};

// Two rows: the upper board's top is at y 0.2, the lower one's at -2.3.
std::array<Ware, level3::kShopItems> wares() {
  return {{{art::roll_cake::chocolateBar, {-6.1F, 0.85F}, 0.78F},
           {art::roll_cake::cocoa, {-4.45F, 1.15F}, 0.68F},
           {art::kitchen::flour, {-2.7F, 1.1F}, 0.6F},
           {art::kitchen::milk, {-1.0F, 1.2F}, 0.6F},
           {art::roll_cake::eggBox, {-5.6F, -1.65F}, 0.78F},
           {art::kitchen::sugar, {-3.3F, -1.5F}, 0.6F},
           {art::fruit::strawberry, {-1.2F, -1.55F}, 0.48F}}};
}

}  // namespace

void layOutShop(Ref<level3> level, const props::Kitchen& kitchen) {
  // The kitchen's own things come first: its table, then the shop, which covers the kitchen until the basket is full.
  const Obj scenery = group(kStage, {.name = "scenery"});
  level->table = group(scenery, {.name = "table", .hidden = true});
  sprite(scenery, art::roll_cake::shopWall, {.layer = Layer::backdrop, .order = 5});
  group(scenery, {.name = "shopLights"});
  group(scenery, {.name = "shopSign"});
  level->bgmixing = group(scenery, {.name = "bgmixing", .hidden = true});

  level->shelf = sprite(kStage, art::roll_cake::shopShelf, {.name = "shelf", .at = kShelfPlace, .order = kShelfOrder});

  level->basket = sprite(kStage, art::roll_cake::basketBack,
                         {.name = "basket", .at = {kBasketPlace.x, kBasketPlace.y - 10}, .order = kBasketOrder});
  sprite(level->basket, art::roll_cake::basketFront, {.at = {0, -0.1F}, .lift = 10});
  box(level->basket, {3.6F, 3.2F}, {0, -0.2F}, Starts::off);

  level->book = sprite(kStage, art::roll_cake::list, {.name = "book", .at = kListPlace, .scale = 0.85F, .order = 60});
  props::addPulse(level->book);
  const auto lineY = [](int i) { return 1.21F - 0.5F * static_cast<float>(i); };
  for (int i = 0; i < level3::kShopItems; ++i) {
    sprite(level->book, art::roll_cake::tick,
           {.name = "tick" + std::to_string(i),
            .at = {0.72F, lineY(i) + 0.05F},
            .scale = 0.7F,
            .lift = 2,
            .hidden = true});
  }

  const auto goods = wares();
  for (int i = 0; i < level3::kShopItems; ++i) {
    const Ware& ware = goods.at(i);
    const Obj onShelf = sprite(kStage, ware.picture,
                               {.name = std::to_string(i),
                                .tag = level3::kShopItemTag,
                                .at = ware.at,
                                .scale = ware.scale,
                                .order = kItemOrder});
    boxAround(onShelf, Starts::off);
    item(onShelf, {.pulses = false, .frozen = false});
    addHeartbeat(onShelf);
    level->itemP1.push_back(onShelf);

    // Its copy waits over the basket, and falls in.
    level->itemsShadow1.push_back(sprite(kStage, ware.picture,
                                         {.name = "bought" + std::to_string(i),
                                          .at = kBasketPlace + Vec2{-1.1F + 0.37F * static_cast<float>(i), 1.3F},
                                          .scale = ware.scale * 0.55F,
                                          .order = kBasketOrder + 2 + i,
                                          .hidden = true}));
    // The list shows what to buy.
    sprite(level->book, ware.picture, {.at = {-0.45F, lineY(i)}, .scale = 0.4F * ware.scale / 0.6F, .lift = 1});
  }

  level->buyItems = audio(kitchen.sounds, sound::rollCake::buyItems);
  props::handClip(level->handIndi, "handIndiShop", {{kBasketPlace.x, kBasketPlace.y + 1}});
}

}  // namespace scenes::roll_cake
