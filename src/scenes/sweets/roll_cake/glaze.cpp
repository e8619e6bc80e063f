// The rack of glaze bottles, the glaze over each roll, and the shelf of cups.
#include <string>

#include "art/roll_cake.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/roll_cake/roll_cake.h"

namespace scenes::roll_cake {
namespace {

constexpr int kBottles = 4;
constexpr int kCups = 4;
constexpr int kBottleOrder = 63;
constexpr float kCupSpacing = 1.35F;
constexpr std::array kGlazes{rgb(0x6b3517), rgb(0xff7ea6), rgb(0xfff8ee), rgb(0xb58cff)};

}  // namespace

void layOutGlaze(Ref<level3> level, const props::Kitchen& kitchen) {
  for (const Obj roll : level->roolP) {
    const Obj layer = sprite(roll, art::roll_cake::glaze[0],
                             {.name = "glaze", .tag = level3::kGlazeLayerTag, .at = {0, 0.25F}, .alpha = 0, .lift = 2});
    sprite(layer, art::roll_cake::glaze[0], {.alpha = 0, .lift = -1});
    box(layer, {1.5F, 1.2F}, {}, Starts::off);
    level->colorLayers.push_back(layer);
  }
  for (int i = 0; i < kBottles; ++i) level->colorSprite.push_back(art::roll_cake::glaze[i]);

  level->gridColors = group(kStage, {.name = "gridColors", .at = {kRackAnchor.x + 1, props::kParked}});
  sprite(level->gridColors, art::roll_cake::rack, {.at = {0, -0.7F}, .scale = 0.72F, .order = kBottleOrder + 2});
  for (int i = 0; i < kBottles; ++i) {
    const Vec3 rest = level->creamPos[i];
    const Obj bottle = group(
        level->gridColors,
        {.name = std::to_string(i), .tag = level3::kGlazeBottleTag, .at = rest, .scale = 0.4F, .order = kBottleOrder});
    const auto stream = props::stream(bottle, {0, 2.4F}, {props::Flow::cream, kGlazes.at(i), 1.1F});
    props::aim(stream, {.targets = level->colorLayers, .clearance = 0.6F, .needsContact = true});
    sprite(bottle, art::roll_cake::glazeBottle[i], {.at = {0, 0.4F}, .scale = 2});
    box(bottle, {3, 3.8F}, {0, 0.6F}, Starts::off);
    item(bottle, {.pulses = false});
    addHeartbeat(bottle);
    level->colors.push_back(bottle);
  }

  const Obj cup = sprite(level->plateRool, art::roll_cake::cup[0],
                         {.name = "cup", .at = {-0.23F, -0.55F}, .lift = 1, .hidden = true});
  sprite(cup, art::roll_cake::cupRim[0], {.at = {0, 0.1F}, .lift = 8});
  for (int i = 0; i < kCups; ++i) {
    level->cupsprite.push_back(art::roll_cake::cup[i]);
    level->cupUpperSprites.push_back(art::roll_cake::cupRim[i]);
  }

  level->gridCups = group(kStage, {.name = "gridCups", .at = {kRackAnchor.x + 1, props::kParked}, .hidden = true});
  sprite(level->gridCups, art::roll_cake::rack, {.at = {0, -0.7F}, .scale = 0.72F, .order = 50});
  for (int i = 0; i < kCups; ++i) {
    const float x = (static_cast<float>(i) - 1.5F) * kCupSpacing;
    const Obj shelved =
        sprite(level->gridCups, art::roll_cake::cup[i],
               {.name = std::to_string(i), .tag = level3::kCupTag, .at = {x, -0.45F}, .scale = 0.34F, .order = 55});
    sprite(shelved, art::roll_cake::cupRim[i], {.at = {0, 0.1F}, .lift = 1});
    box(shelved, {3.6F, 3.4F}, {0, 0.3F}, Starts::off);
    level->cups.push_back(item(shelved));
  }
  level->tickBtn4 = props::tickButton(kitchen.hud, "tickBtn4", callback(level, &level3::tick4Press))->object();
  level->tickBtn6 = props::tickButton(kitchen.hud, "tickBtn6", callback(level, &level3::tick6Press))->object();
}

}  // namespace scenes::roll_cake
