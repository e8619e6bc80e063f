// The shop: a shelf of seven things, the list that ticks them off, and the basket that they go into.
#include <array>
#include <string>

#include "art/fruit.h"
#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/props/shopping.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/roll_cake.h"

namespace scenes::roll_cake {
namespace {

constexpr Vec2 kShelfPlace{-3.3F, -0.2F};
constexpr Vec2 kBasketPlace = Shopping::kPlaces.basket.xy();
constexpr Vec2 kListPlace{1.9F, 1.5F};
constexpr int kShelfOrder = 20;
constexpr int kItemOrder = 40;
constexpr int kBasketOrder = 50;  // the back; what falls in draws between it and the front
constexpr float kShelfPause = 3;  // seconds between the wares' beats
// The basket stands a little larger than the shop's other baskets, so that its inside is deeper than the hop and the
// fall of what drops in: a thing peeks over the rim as it lands, and comes to rest on the bottom, inside.
constexpr float kBasketScale = 1.25F;
constexpr float kBoughtScale = 0.55F / kBasketScale;  // a bought thing's copy, to its size on the shelf
constexpr float kBoughtFall = 1.5F / kBasketScale;    // how far its copy goes down in all, hop and fall
constexpr float kFloorClearance = 0.14F;              // its copy's foot at rest, over the inside's bottom
constexpr float kPeeks = 0.4F;  // how much of a bought thing is seen over the rim once it lies in the basket

struct Ware {
  Sprite picture;
  Vec2 at;  // on the shelf
  float scale;
};

// Where the copy of a thing waits in the basket, so that it ends standing on the basket's bottom.
Vec2 boughtPlace(const Ware& ware, int i) {
  const float floor = boundsOf(art::kitchen::basketFront).min.y - 0.1F + kFloorClearance;
  const float foot = boundsOf(*ware.picture).min.y * ware.scale * kBoughtScale;
  return {-0.85F + 0.3F * static_cast<float>(i), floor - foot + kBoughtFall};
}

// Where a bought thing is seen lying in the basket, the top of it over the rim among the others.
Vec2 lyingPlace(const Ware& ware, int i) {
  const float rim = boundsOf(art::kitchen::basketFront).max.y - 0.1F;
  const Rect bounds = boundsOf(*ware.picture);
  const float size = ware.scale * kBoughtScale;
  const float foot = rim - (1 - kPeeks) * (bounds.max.y - bounds.min.y) * size;
  return {-0.85F + 0.3F * static_cast<float>(i), foot - bounds.min.y * size};
}

// A thing falls in deeper than the front lets it be seen: as its copy comes down past the place where it is to lie,
// it is seen to stop there, on top of what is already in the basket.
class LiesInTheBasket final : public Component {
 public:
  Obj lying;

  void onLateFrame() override {
    const float y = object()->localPosition().y;
    const float there = lying->localPosition().y;
    risen_ = risen_ || y > there;
    if (risen_ && y <= there) lying->show();
  }

 private:
  bool risen_ = false;
};

// Two rows: the upper board's top is at y 0.2, the lower one's at -2.3.
std::array<Ware, level3::kShopItems> wares() {
  return {{{art::roll_cake::chocolateBar, {-5.72F, 0.9F}, 0.8F},
           {art::roll_cake::cocoa, {-4.1F, 1.35F}, 0.85F},
           {art::kitchen::flour, {-2.55F, 1.3F}, 0.75F},
           {art::kitchen::milk, {-0.85F, 1.45F}, 0.72F},
           {art::roll_cake::eggBox, {-5.5F, -1.5F}, 0.95F},
           {art::kitchen::sugar, {-3.2F, -1.3F}, 0.75F},
           {art::fruit::strawberry, {-1.05F, -1.4F}, 0.62F}}};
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

  level->shopping.shelf =
      sprite(kStage, art::roll_cake::shopShelf, {.name = "shelf", .at = kShelfPlace, .order = kShelfOrder});

  level->shopping.basket = props::basket(
      kStage,
      {.name = "basket", .at = {kBasketPlace.x, kBasketPlace.y - 10}, .scale = kBasketScale, .order = kBasketOrder});

  const auto goods = wares();
  List<Sprite> toBuy;
  for (const Ware& ware : goods) toBuy.push_back(ware.picture);
  level->shopping.book =
      props::shoppingList(kStage, toBuy, {.name = "book", .at = kListPlace, .scale = 1.1F, .order = 60});
  props::addPulse(level->shopping.book, kPulseRest);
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
    // The seven beat together, and rest longer than other things in this kitchen between beats.
    addHeartbeat(onShelf, kShelfPause);
    level->shopping.itemP1.push_back(onShelf);

    // Its copy waits in the basket, hops up as it lands, and falls to the bottom; it is then seen lying there.
    const Obj copy = sprite(level->shopping.basket, ware.picture,
                            {.name = "bought" + std::to_string(i),
                             .at = boughtPlace(ware, i),
                             .scale = ware.scale * kBoughtScale,
                             .lift = 2 + i,
                             .hidden = true});
    copy->add<LiesInTheBasket>()->lying = sprite(level->shopping.basket, ware.picture,
                                                 {.name = "lying" + std::to_string(i),
                                                  .at = lyingPlace(ware, i),
                                                  .scale = ware.scale * kBoughtScale,
                                                  .lift = 1,
                                                  .hidden = true});
    level->shopping.itemsShadow1.push_back(copy);
  }

  level->buyItems = audio(kitchen.sounds, sound::rollCake::buyItems);
  props::handClip(level->handIndi, "handIndiShop", {{kBasketPlace.x, kBasketPlace.y + 1}});
}

}  // namespace scenes::roll_cake
