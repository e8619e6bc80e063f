// The rack of glaze bottles, the glaze over each roll, and the shelf of cups.
#include <array>
#include <string>

#include "art/roll_cake.h"
#include "scenes/props/bakeware.h"
#include "scenes/props/counter.h"
#include "scenes/props/staging.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/roll_cake/roll_cake.h"

namespace scenes::roll_cake {
namespace {

constexpr int kBottleOrder = 63;
// The dishes to choose from are each wider than a hand and each its own shape: a round dish on a foot, an oblong tray
// with handles, a cake stand and a boat on four feet. They stand two by two on two racks, one behind the other, clear
// of the plate on their left and of the tick on their right.
constexpr float kCupScale = 0.54F;
constexpr std::array kCupColumns{-0.75F, 2.15F};
constexpr float kCupRackScale = 0.75F;
// Each rack's place, the back one first, and the line where the dishes on it stand, a little into its front.
constexpr std::array kCupRacks{Vec2{0.7F, 1.4F}, Vec2{0.7F, -0.4F}};
constexpr float kCupRackTop = 0.3F * kCupRackScale - 0.06F;
// Where each dish's foot meets the rack, below its rim, in the picture's own units.
constexpr std::array kDishFoot{0.98F, 0.84F, 1.0F, 1.02F};
// The glaze bottles stand apart on their rack, each clear of the next.
constexpr float kGlazeSpacing = 1.4F;
constexpr float kGlazeRackScale = 0.76F;
constexpr std::array kGlazes{rgb(0x6b3517), rgb(0xff7ea6), rgb(0xfff8ee), rgb(0xb58cff)};

// The level sends a poured bottle back to the rests of the cream bottles. While the glaze rack is in play those are
// the glaze bottles' own, so each goes back to its own gap in the rack, level with the others; the creams' come back
// if the creams are offered again.
class BottlesReturnToThisRack final : public Component {
 public:
  Ref<level3> level;
  List<Vec3> rests;

  void onLateFrame() override {
    const bool inPlay = object()->localPosition().y > props::kParked + 1;
    if (inPlay == inPlay_) return;
    inPlay_ = inPlay;
    if (inPlay) creams_ = level->toppings.creamPos;
    level->toppings.creamPos = inPlay ? rests : creams_;
  }

 private:
  bool inPlay_ = false;
  List<Vec3> creams_;
};

}  // namespace

// A wide, low dish, its front drawn over what sits in it, so the three rolls set in it all stay in sight.
Obj rollDish(Obj parent, int colour, const Pose& pose) {
  const Obj dish = sprite(parent, art::roll_cake::rollDish.at(colour), pose);
  sprite(dish, art::roll_cake::rollDishRim.at(colour), {.lift = kDishFrontLift});
  return dish;
}

void layOutGlaze(Ref<level3> level, const props::Kitchen& kitchen) {
  for (const Obj roll : level->glazeAndCups.roolP) {
    const Obj layer = sprite(roll, art::roll_cake::glaze[0],
                             {.name = "glaze", .tag = level3::kGlazeLayerTag, .at = {0, 0.25F}, .alpha = 0, .lift = 2});
    sprite(layer, art::roll_cake::glaze[0], {.alpha = 0, .lift = -1});
    box(layer, {kLogSpacing, 1.2F}, {}, Starts::off);  // one log's length, so each pour glazes the log it is over
    // The glaze runs onto the roll, which shows before the glaze does.
    props::declareAlso(roll, props::StagingKind::pourTarget);
    level->glazeAndCups.colorLayers.push_back(layer);
  }
  for (int i = 0; i < props::kGlazes; ++i) level->glazeAndCups.colorSprite.push_back(art::roll_cake::glaze[i]);

  level->glazeAndCups.gridColors = group(kStage, {.name = "gridColors", .at = {kRackAnchor.x + 1, props::kParked}});
  props::bottleRack(level->glazeAndCups.gridColors,
                    {.at = {0, -0.7F}, .scale = kGlazeRackScale, .order = kBottleOrder + 2});
  const auto returns = level->glazeAndCups.gridColors->add<BottlesReturnToThisRack>();
  returns->level = level;
  for (int i = 0; i < props::kGlazes; ++i) {
    const Vec3 rest{(static_cast<float>(i) - 1.5F) * kGlazeSpacing, -0.1F};  // standing in the rack, behind its front
    returns->rests.push_back(rest);
    const Obj bottle = group(
        level->glazeAndCups.gridColors,
        {.name = std::to_string(i), .tag = level3::kGlazeBottleTag, .at = rest, .scale = 0.4F, .order = kBottleOrder});
    const auto stream = props::stream(bottle, {0, 2.4F}, {props::Flow::cream, kGlazes.at(i), 1.1F});
    props::aim(stream, {.targets = level->glazeAndCups.colorLayers, .clearance = 0.6F, .needsContact = true});
    props::glazeBottle(bottle, i, {.at = {0, 0.4F}, .scale = 2.2F});
    box(bottle, {3, 3.8F}, {0, 0.6F}, Starts::off);
    item(bottle, {.pulses = false});
    addHeartbeat(bottle);
    level->glazeAndCups.colors.push_back(bottle);
  }

  rollDish(level->rolling.plateRool, 0,
           {.name = "cup", .at = kDishOnPlate, .scale = kDishScale, .lift = 1, .hidden = true});
  for (int i = 0; i < kRollDishes; ++i) {
    level->glazeAndCups.cupsprite.push_back(art::roll_cake::rollDish.at(i));
    level->glazeAndCups.cupUpperSprites.push_back(art::roll_cake::rollDishRim.at(i));
  }

  level->glazeAndCups.gridCups =
      group(kStage, {.name = "gridCups", .at = {kRackAnchor.x + 1, props::kParked}, .hidden = true});
  for (const Vec2 rack : kCupRacks) {
    props::bottleRack(level->glazeAndCups.gridCups, {.at = rack, .scale = kCupRackScale, .order = 50});
  }
  for (int i = 0; i < kRollDishes; ++i) {
    const float x = kCupColumns.at(i % 2);
    const float y = kCupRacks.at(i / 2).y - kCupRackTop + kDishFoot.at(i) * kCupScale;
    const Obj shelved =
        rollDish(level->glazeAndCups.gridCups, i,
                 {.name = std::to_string(i), .tag = level3::kCupTag, .at = {x, y}, .scale = kCupScale, .order = 55});
    box(shelved, {4.2F, 3.6F}, {0, 0.3F}, Starts::off);
    level->glazeAndCups.cups.push_back(item(shelved));
  }
  level->tickBtn4 = props::tickButton(kitchen.hud, "tickBtn4", callback(level, &level3::tick4Press))->object();
  level->tickBtn4->setLocalPosition(kBesideTheRack);
  level->tickBtn6 = props::tickButton(kitchen.hud, "tickBtn6", callback(level, &level3::tick6Press))->object();
  level->tickBtn6->setLocalPosition(kBesideTheRack);
}

}  // namespace scenes::roll_cake
