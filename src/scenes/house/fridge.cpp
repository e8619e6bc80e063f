// The fridge, as the room shows it and close up: the old things to clear, the dirt, and the new things to put away.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/covered_cake.h"
#include "art/fruit.h"
#include "art/house.h"
#include "art/kitchen.h"
#include "scenes/house/house.h"
#include "scenes/props/hand.h"
#include "scenes/props/shelf.h"
#include "scenes/props/shopping.h"
#include "sound/fx.h"

namespace scenes::house {
namespace {

// The room's fridge stands in the corner at the right, its feet on the floor line, clear of the basket that comes in
// left of it.
constexpr Vec2 kRoomFridge{7.38F, -0.05F};
constexpr float kRoomFridgeScale = 0.5F;
constexpr float kViewScale = 0.9F;
constexpr float kZoom = kViewScale / kRoomFridgeScale;  // how much nearer the close-up is than the room
constexpr int kViewOrder = 60;
constexpr int kBasketOrder = 90;
constexpr int kHeldOrder = kBasketOrder + 12;  // what is carried to the basket passes in front of it
// The shelves of the close-up, in its own space.
constexpr float kTopShelf = 1.5F;
constexpr float kMiddleShelf = -0.45F;
constexpr float kBottomShelf = -2.45F;
// The close-up's shelves as the room's fridge has them: from its middle, in its space, and its things spread wider.
constexpr Vec2 kRoomShelves{0, 0.1F};
constexpr float kRoomScale = 0.78F;
constexpr float kRoomSpread = 1.25F;
// While the fridge is open close up, the bar lies on the floor on its right, clear of the fridge's foot.
constexpr Vec3 kFridgeBar{430, -250};
constexpr float kFridgeBarScale = 0.72F;
// How far the close-up's room is raised, in world units, so that its floor starts where the baskets stand.
constexpr float kFloorRaised = 1.1F;

// The room seen from near by shows only as the close-up arrives in its place, and fades as it leaves: while the
// close-up waits below the stage, none of it shows over the room.
class FadesInNearItsPlace final : public Component {
 public:
  Obj view;

  void onLateFrame() override {
    const float away = (view->position() - FridgeCleaning::kPlaces.view).length();
    object()->setAlpha(std::clamp(1 - (away / kFading), 0.0F, 1.0F));
  }

 private:
  static constexpr float kFading = 2.5F;  // in world units from its place
};

// Moves the bar beside the open fridge while it is in view, and back to where the other stages have it after. It
// watches from an object that is never hidden.
class BarBesideTheFridge final : public Component {
 public:
  Obj view;
  Obj bar;
  Vec3 home;
  Vec3 homeScale;

  void onLateFrame() override {
    const bool inView = view->shown() && std::abs(view->position().y - FridgeCleaning::kPlaces.view.y) < 1;
    bar->setLocalPosition(inView ? kFridgeBar : home);
    bar->setScale(inView ? Vec3{kFridgeBarScale, kFridgeBarScale, 1} : homeScale);
  }
};

struct Thing {
  Picture picture;
  Vec2 at;  // in the close-up
  float scale;
};

std::array<Thing, FridgeCleaning::kItems> oldThings() {
  return {{{art::kitchen::custardTin, {-1.6F, kTopShelf}, 0.45F},
           {art::covered_cake::cheese, {0.2F, kTopShelf}, 0.7F},
           {art::kitchen::egg, {1.7F, kTopShelf + 0.4F}, 0.55F},
           {art::house::cup[1], {-1.0F, kMiddleShelf + 0.35F}, 0.75F},
           {art::kitchen::milk, {1.4F, kMiddleShelf}, 0.45F}}};
}

std::array<Thing, FridgeCleaning::kBlocks> newThings() {
  // Two to a shelf, so that every shelf is filled again; each as large beside the others as it is in the hand.
  return {{{art::fruit::strawberry, {-1.1F, kTopShelf + 0.55F}, 0.35F},
           {art::fruit::orange, {1.1F, kTopShelf + 0.55F}, 0.35F},
           {art::fruit::kiwi, {-1.1F, kBottomShelf + 0.45F}, 0.33F},
           {art::fruit::plum, {1.1F, kMiddleShelf + 0.42F}, 0.3F},
           {art::fruit::watermelon, {1.1F, kBottomShelf + 0.55F}, 0.4F},
           {art::kitchen::cucumber, {-1.1F, kMiddleShelf + 0.3F}, 0.8F}}};
}

void addOldThings(FridgeCleaning& fridge) {
  BasketDrop& drop = fridge.items;
  drop.basket =
      basket(kStage, {.name = "basket2", .at = FridgeCleaning::kPlaces.basketGone.xy(), .order = kBasketOrder});
  drop.dropSound = audio(drop.basket, sound::fx::drop);
  const auto all = oldThings();
  for (int i = 0; i < FridgeCleaning::kItems; ++i) {
    const Thing& old = all.at(i);
    const Obj thing = sprite(fridge.zoomInFridge, old.picture,
                             {.name = std::to_string(i),
                              .tag = FridgeCleaning::kItemTag,
                              .at = old.at,
                              .scale = old.scale / kViewScale,
                              .order = kHeldOrder});
    grabbable(thing);
    drop.items.push_back(item(thing, {.frozen = false}));
    drop.bins.push_back(sprite(drop.basket, old.picture,
                               {.name = "inBasket" + std::to_string(i),
                                .at = inBasket(i, FridgeCleaning::kItems),
                                .scale = old.scale * 0.8F,
                                .lift = 2 + i,
                                .hidden = true}));
  }
}

// A place in the fridge is drawn faint until its piece is put there, when it takes the piece's own colours: then it
// shows as bright as the piece that was carried to it.
class BrightOncePlaced final : public Component {
 public:
  void onLateFrame() override {
    const Color color = object()->get<SpriteRenderer>()->color;
    if (color.r == 1 && color.g == 1 && color.b == 1 && color.a < 1) object()->setAlpha(1);
  }
};

// How high each fresh thing peeks out of its basket: every other one a little higher, so that all are seen; the
// cucumber, the last, long and thin, lies low on the rim, so that it rests on the basket once the others are gone.
float seatInBasket(int index) {
  if (index == FridgeCleaning::kBlocks - 1) return 0.75F;
  return 1.1F + (index % 2 == 0 ? 0.0F : 0.35F);
}

void addNewThings(FridgeCleaning& fridge) {
  fridge.basket3 =
      basket(kStage, {.name = "basket3", .at = FridgeCleaning::kPlaces.basket3Gone.xy(), .order = kBasketOrder});
  const auto all = newThings();
  for (int i = 0; i < FridgeCleaning::kBlocks; ++i) {
    const Thing& fresh = all.at(i);
    const Obj outline = sprite(fridge.zoomInFridge, fresh.picture,
                               {.name = "place" + std::to_string(i),
                                .tag = props::kOutlineTag,
                                .at = fresh.at,
                                .scale = fresh.scale / kViewScale,
                                .color = rgb(0x6d4a5c),
                                .alpha = 0.45F,
                                .lift = 3,
                                .hidden = true});
    boxAround(outline, Starts::off);
    outline->add<BrightOncePlaced>();
    fridge.blocks.itemsShadow.push_back(outline);
    // They ride in on the basket, peeking out of it.
    const Obj thing = sprite(fridge.basket3, fresh.picture,
                             {.name = std::to_string(i),
                              .tag = FridgeCleaning::kBlockTag,
                              .at = {-1.25F + 0.5F * static_cast<float>(i), seatInBasket(i)},
                              .scale = fresh.scale,
                              .lift = 1});
    grabbable(thing);
    fridge.blocks.itemP.push_back(item(thing, {.frozen = false}));
  }
}

// The fridge as the room shows it, behind its glass door: a small copy of what the close-up holds, the old things and,
// hidden, the fresh ones, if they are to come, each where it stands close up.
Obj roomFridge(bool freshToCome) {
  const Obj fridge = sprite(kStage, art::house::fridgeGlass,
                            {.name = "fridgeBack", .at = kRoomFridge, .scale = kRoomFridgeScale, .order = 10});
  const auto copy = [&](const char* name, auto things, bool hidden) {
    const Obj shelves =
        group(fridge, {.name = name, .at = kRoomShelves, .scale = kRoomScale, .lift = 1, .hidden = hidden});
    for (const Thing& thing : things) {
      sprite(shelves, thing.picture, {.at = {thing.at.x * kRoomSpread, thing.at.y}, .scale = thing.scale / kViewScale});
    }
  };
  copy("oldThings", oldThings(), false);
  if (freshToCome) copy("freshThings", newThings(), true);
  return fridge;
}

}  // namespace

void layOutFridge(level2k& level) {
  FridgeCleaning& fridge = level.fridge;
  fridge.fridgeBack = roomFridge(true);
  fridge.zoomInFridge = sprite(kStage, art::house::fridgeInside,
                               {.name = "zoomInFridge",
                                .at = {FridgeCleaning::kPlaces.view.x, kParked},
                                .scale = kViewScale,
                                .order = kViewOrder});
  const auto bar = group(kStage, {.name = "fridgeBar"})->add<BarBesideTheFridge>();
  bar->view = fridge.zoomInFridge;
  bar->bar = level.statusSlider->object();
  bar->home = bar->bar->localPosition();
  bar->homeScale = bar->bar->scale();
  // Its first child is what shows while the work goes on, the second what shows once it is done.
  fridge.zoomInFridge->disable<SpriteRenderer>();
  const Obj open = sprite(fridge.zoomInFridge, art::house::fridgeInside, {.name = "open"});
  sprite(open, art::house::fridgeDoor, {.name = "door", .at = {-4.62F, 0}});
  sprite(fridge.zoomInFridge, art::house::fridgeShut, {.name = "shut", .lift = 8, .hidden = true});
  // Behind it, the room as seen from close by the fridge: its wall and floor enlarged about where the fridge stands,
  // so that the view reads as going up to the fridge, not as a giant fridge over the shelf.
  // It is lowered a little, its floor raised to meet the baskets' feet, so that they stand on the floor by the wall.
  const Vec3 zoomedRoom =
      (kRoomFridge * (1 - kZoom) - FridgeCleaning::kPlaces.view.xy() + Vec2{0, kFloorRaised}) / kViewScale;
  const Obj closeBy =
      sprite(fridge.zoomInFridge, art::house::room,
             {.name = "closeBy", .at = zoomedRoom, .scale = kZoom / kViewScale, .order = kViewOrder - 1});
  const auto fades = closeBy->add<FadesInNearItsPlace>();
  fades->view = fridge.zoomInFridge;

  fridge.dustFridge =
      sprite(fridge.zoomInFridge, art::house::smudge, {.name = "dustFridge", .at = {-1.2F, 2.6F}, .lift = 2});
  for (const Vec2 at : {Vec2{2.6F, -1.0F}, Vec2{0.6F, 0.8F}, Vec2{-0.2F, -3.4F}}) {
    sprite(fridge.dustFridge, art::house::smudge, {.at = at, .scale = 0.8F});
  }
  fridge.fridgeCollider = group(fridge.zoomInFridge, {.name = "fridgeCollider"});
  box(fridge.fridgeCollider, {5.2F, 7.2F}, {}, Starts::off);
  fridge.bubblesParticleFridge = puffs(fridge.zoomInFridge, rgb(0xdff3ff), {0, 0}, 3);
  fridge.greenSteam = puffs(fridge.zoomInFridge, rgb(0xc8e6a0), {0, 2}, 3);

  addOldThings(fridge);
  addNewThings(fridge);
  // The room's fridge shows the old things until it is opened, and the fresh ones where they were put once it shuts.
  const Obj old = fridge.fridgeBack->find("oldThings");
  const Obj fresh = fridge.fridgeBack->find("freshThings");
  hideWhenGone(old, fridge.fridgeBack);
  showWhenGone(fresh, fridge.fridgeBack);

  const Obj sponge = sprite(kStage, art::house::sponge[0],
                            {.name = "sponge2",
                             .at = {FridgeCleaning::kPlaces.sponge.x, kParked},
                             .scale = 1.25F,
                             .order = kBasketOrder + 2});
  boxAround(sponge, Starts::off);
  fridge.sponge2 = item(sponge);
  props::handClip(level.handIndi, "handIndiFridgeNew",
                  {FridgeCleaning::kPlaces.view.xy() + Vec2{-1, 1}, FridgeCleaning::kPlaces.view.xy() + Vec2{1, -1}});
}

void layOutFridgeClosing(level2k& level) {
  FridgeCleaning& fridge = level.fridge;
  fridge.fridgeBack = roomFridge(false);
  // Nothing of the close-up is seen: what the closing moves and hides waits out of sight, with nothing to show.
  fridge.zoomInFridge = group(kStage, {.name = "zoomInFridge", .at = {FridgeCleaning::kPlaces.view.x, kParked}});
  group(fridge.zoomInFridge, {.name = "open"});
  group(fridge.zoomInFridge, {.name = "shut", .hidden = true});
  fridge.items.basket = group(kStage, {.name = "basket2", .at = FridgeCleaning::kPlaces.basketGone.xy()});
  fridge.basket3 = group(kStage, {.name = "basket3", .at = FridgeCleaning::kPlaces.basket3Gone.xy()});
  fridge.sponge2 = group(kStage, {.name = "sponge2", .at = {FridgeCleaning::kPlaces.sponge.x, kParked}});
}

}  // namespace scenes::house
