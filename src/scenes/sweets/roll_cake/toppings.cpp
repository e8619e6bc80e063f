// What goes on the chocolate: a rack of creams, a cocoa and a sugar shaker, and a grid of fruit.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/fruit.h"
#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "scenes/props/bakeware.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/roll_cake/roll_cake.h"

namespace scenes::roll_cake {
namespace {

constexpr int kBottles = 4;
constexpr float kBottleSpacing = 2.9F;  // in the rack's space, where a bottle stands at scale 0.4
constexpr float kRackScale = 0.64F;
// The rack of creams stands a little right of its place, clear of the baking plate's handle, and the tray of fruit
// a little right and up, clear of the rack and of the tick below it.
constexpr Vec2 kRackShift{0.2F, 0};
constexpr Vec2 kTrayShift{0.25F, 0.15F};
constexpr int kBottleOrder = 63;
// Where the rack stands once it has come in, and the top of the shelf that the shakers stand on, just below them.
constexpr Vec2 kHangerPlace = kRackAnchor + Vec2{1, 1.4F};
constexpr Vec2 kShakerShelf{3.32F, -0.46F};
constexpr int kOnSheet = 6;  // lift of the toppings above the plate
// Two columns of three on the tray, each slice about 90 px, the most the tray's place beside the rack leaves room for.
constexpr std::array kFruitCells{Vec2{0.82F, 1.08F},  Vec2{2.38F, 1.08F},  Vec2{0.82F, -0.42F},
                                 Vec2{2.38F, -0.42F}, Vec2{0.82F, -1.92F}, Vec2{2.38F, -1.92F}};

// A cream is piped, not faded in: while a bottle pours, its cream is laid solid behind the nozzle, row after row, from
// one end of the sheet to the other and back, as a piping bag lays it down. The pour's own faint layer is not drawn.
class PipedAlongTheRows final : public Component {
 public:
  List<Obj> zones;
  List<Obj> piped;  // each row's cream, solid, as far as it has been piped
  List<Obj> masks;  // the part of the row piped so far

  void onLateFrame() override {
    List<int> pouring;
    float poured = 0;
    for (int i = 0; i < std::ssize(zones); ++i) {
      piped[i]->hide();
      const float alpha = zones[i]->alpha();
      if (alpha <= 0) continue;
      pouring.push_back(i);
      poured = std::max(poured, alpha);
    }
    constexpr float kPouredAt = 0.8F;  // the layer's alpha once the bottle is done
    const float done = std::clamp(poured / kPouredAt, 0.0F, 1.0F) * static_cast<float>(std::ssize(pouring));
    for (int k = 0; k < std::ssize(pouring); ++k) {
      const int i = pouring[k];
      const float row = std::clamp(done - static_cast<float>(k), 0.0F, 1.0F);
      if (row <= 0) continue;
      piped[i]->show();
      piped[i]->setSprite(zones[i]->sprite());
      const Color cream = zones[i]->get<SpriteRenderer>()->color;
      piped[i]->get<SpriteRenderer>()->color = {cream.r, cream.g, cream.b, 1};
      constexpr float kRowWidth = 4.4F;
      constexpr float kMaskWidth = 1.6F;
      const float from = k % 2 == 0 ? -1.0F : 1.0F;  // left to right, then back
      masks[i]->setLocalPosition({from * (kRowWidth / 2) * (1 - row), 0});
      masks[i]->setScale({row * kRowWidth / kMaskWidth, 1.3F, 1});
    }
  }
};

// A shaker that goes home to the shelf by itself comes up over the board's end, not through it: once it nears the
// shelf from below, its picture rises ahead of it to the height it stands at. What it touches stays where it is.
class OverTheShelf final : public Component {
 public:
  static constexpr float kStandsAbove = 0.86F;  // from the shelf's top to a shaker standing on it
  static constexpr float kShelfLeft = kShakerShelf.x - 2.1F;
  static constexpr float kShelfRight = kShakerShelf.x + 2.1F;
  static constexpr float kNearing = 0.9F;  // how far beside the shelf's end the picture begins to rise
  static constexpr float kPace = 10;       // units a second, so the picture glides rather than jumps

  Obj picture;

  void onLateFrame() override {
    const Vec3 at = object()->localPosition();
    const float home = kShakerShelf.y + kStandsAbove;
    const bool byItself = pointer().held() != object();
    const float toHome = std::hypot(at.x - home_.x, at.y - home);
    // Only a shaker that has stood on the shelf goes home to it: on its way in from below the counter it rises as
    // it is.
    const bool goingHome = stood_ && byItself && toHome < lastToHome_ - 1e-4F;
    if (std::abs(at.y - home) < 0.05F && byItself) {
      home_ = {at.x, home};
      stood_ = true;
    }
    lastToHome_ = toHome;
    const float nearing =
        std::clamp(std::min(at.x - (kShelfLeft - kNearing), (kShelfRight + kNearing) - at.x) / kNearing, 0.0F, 1.0F);
    const float wanted = goingHome && at.y < home ? (home - at.y) * nearing : 0;
    const float step = kPace * world().frameTime();
    rise_ = std::min(std::clamp(wanted, rise_ - step, rise_ + step), wanted);  // never above where it stands
    picture->setLocalPosition({0, rise_, 0});
  }

 private:
  Vec2 home_{kShakerShelf.x, kShakerShelf.y + kStandsAbove};
  float lastToHome_ = 1e9F;
  float rise_ = 0;
  bool stood_ = false;
};

Obj shaker(Obj parent, const char* name, Sprite picture, Vec2 at, const props::Flow& flow, Obj target) {
  const Obj tool = group(parent, {.name = name, .at = at, .order = props::kToolOrder});
  const auto stream = props::stream(tool, {0, 1.0F}, flow);
  props::aim(stream, {.targets = {target}, .at = {0, 0.2F}, .width = 3.4F, .clearance = 1.2F, .needsContact = true});
  tool->add<OverTheShelf>()->picture = sprite(tool, picture, {.scale = 0.8F});
  box(tool, {1.4F, 2.1F}, {}, Starts::off)->grip = {1.65F, 2.1F};  // a shaker is narrow: it takes presses beside it
  item(tool, {.pulses = false});
  addHeartbeat(tool);
  return tool;
}

}  // namespace

void layOutToppings(Ref<level3> level, const props::Kitchen& kitchen) {
  (void)kitchen;
  const Obj plate = level->machine3;
  const auto piping = plate->add<PipedAlongTheRows>();
  for (int i = 0; i < 3; ++i) {
    const Obj zone = sprite(plate, art::roll_cake::creamStripe[0],
                            {.name = "cream" + std::to_string(i),
                             .tag = level3::kCreamZoneTag,
                             .at = {0, 0.95F - 0.95F * static_cast<float>(i)},
                             .alpha = 0,
                             .lift = kOnSheet});
    sprite(zone, art::roll_cake::creamStripe[0], {.alpha = 0, .lift = -1});
    box(zone, {4.2F, 0.8F}, {}, Starts::off);
    level->toppings.creamLayers.push_back(zone);
    zone->disable<SpriteRenderer>();
    const Obj piped = sprite(zone, art::roll_cake::creamStripe[0], {.name = "piped", .lift = 1, .hidden = true});
    piped->get<SpriteRenderer>()->masking = Masking::inside;
    const Obj mask = group(zone, {.name = "pipedSoFar"});
    const auto shape = mask->add<SpriteMask>();
    shape->sprite = art::roll_cake::maskPiece;
    shape->scope = piped;
    piping->zones.push_back(zone);
    piping->piped.push_back(piped);
    piping->masks.push_back(mask);
  }
  level->toppings.powderLayer = group(plate, {.name = "powderLayer"});
  sprite(level->toppings.powderLayer, art::roll_cake::cocoaSprinkles,
         {.at = {0, 0.05F}, .alpha = 0, .lift = kOnSheet + 2});
  level->toppings.sugarLayer = group(plate, {.name = "sugarLayer"});
  sprite(level->toppings.sugarLayer, art::roll_cake::sugarDust, {.at = {0, 0.05F}, .alpha = 0, .lift = kOnSheet + 3});
  for (int i = 0; i < level3::kFruitPlaces; ++i) {
    const float x = -1.5F + 1.5F * static_cast<float>(i % 3);
    const float y = 0.95F - 0.95F * static_cast<float>(i / 3);
    level->toppings.dummyFruits.push_back(
        group(plate, {.name = "fruitPlace" + std::to_string(i), .at = {x + 0.2F, y + 0.1F}}));
  }

  level->toppings.gridCreamPos = group(kStage, {.name = "gridCreamPos", .at = kRackAnchor});
  level->toppings.gridPos2 = group(kStage, {.name = "gridPos2", .at = kGridAnchor});

  level->toppings.hanger = group(kStage, {.name = "hanger", .at = {kRackAnchor.x + 1, props::kParked}});
  props::bottleRack(level->toppings.hanger,
                    {.at = kRackShift + Vec2{0, -0.7F}, .scale = kRackScale, .order = kBottleOrder + 2});
  // The shakers stand on a little wall shelf above the bottles, which comes and goes with the rack.
  sprite(level->toppings.hanger, art::roll_cake::shakerShelf,
         {.at = kShakerShelf - kHangerPlace, .scale = 0.95F, .order = kBottleOrder - 2});
  for (int i = 0; i < kBottles; ++i) {
    const Vec3 rest{kRackShift.x + (static_cast<float>(i) - 1.5F) * kBottleSpacing * 0.4F, kRackShift.y + 0.2F};
    const Obj bottle = group(
        level->toppings.hanger,
        {.name = std::to_string(i), .tag = level3::kCreamBottleTag, .at = rest, .scale = 0.4F, .order = kBottleOrder});
    const auto stream = props::stream(bottle, {0, 2.8F}, {props::Flow::cream, kCreams.at(i), 1.1F});
    props::aim(stream, {.targets = level->toppings.creamLayers, .clearance = 0.6F, .needsContact = true});
    sprite(bottle, art::roll_cake::creamBottle[i], {.at = {0, 0.6F}, .scale = 2.2F});
    box(bottle, {3, 3.8F}, {0, 0.6F}, Starts::off);
    item(bottle, {.pulses = false});
    addHeartbeat(bottle);
    level->toppings.creams.push_back(bottle);
    level->toppings.creamPos.push_back(rest);
    level->toppings.creamSprite.push_back(art::roll_cake::creamStripe[i]);
  }

  level->toppings.powder3 = shaker(kStage, "powder3", art::roll_cake::cocoaShaker[0], {2.03F, -10.59F},
                                   {props::Flow::powder, rgb(0x5b2c14)}, plate);
  level->toppings.sugar2 = shaker(kStage, "sugar2", art::roll_cake::cocoaShaker[1], {4.61F, -10.59F},
                                  {props::Flow::grains, rgb(0xffffff)}, plate);

  level->toppings.gridFruit1 =
      group(kStage, {.name = "gridFruit1", .at = {kGridAnchor.x + 10.6F, kGridAnchor.y + 0.6F}});
  // The slices are set out on a tray that stands on the counter, rather than hang on the wall.
  sprite(level->toppings.gridFruit1, art::kitchen::tray,
         {.at = kTrayShift + Vec2{1.6F, -0.38F}, .scale = 0.82F, .order = props::kToolOrder - 1});
  // Six different fruits, so that every choice is a choice.
  const std::array slices{art::fruit::strawberrySlice, art::fruit::orangeSlice,     art::fruit::kiwiSlice,
                          art::fruit::plumSlice,       art::fruit::watermelonSlice, art::roll_cake::bananaSlice};
  for (int i = 0; i < std::ssize(slices); ++i) {
    const Obj fruit = sprite(level->toppings.gridFruit1, slices.at(i),
                             {.name = std::to_string(i),
                              .tag = level3::kFruitPieceTag,
                              .at = kTrayShift + kFruitCells.at(i),
                              .scale = 1.0F,
                              .order = props::kToolOrder});
    // A grip as wide as its cell, so that a small finger takes the slice; the fruit lands by its own box.
    box(fruit, {1.4F, 1.4F}, {}, Starts::off)->grip = {1.64F, 1.64F};
    item(fruit, {.pulses = false});
    addHeartbeat(fruit);
    level->toppings.fruits1.push_back(fruit);
  }
  level->tickBtn3 = props::tickButton(kitchen.hud, "tickBtn3", callback(level, &level3::tickPress3))->object();
  // A clear gap below the tray of fruit.
  level->tickBtn3->setLocalPosition(kBesideTheRack + Vec2{0, -24});
}

}  // namespace scenes::roll_cake
