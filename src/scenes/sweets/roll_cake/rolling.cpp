// The baked sheet in three strips, the rolling pin, the arrow that shows which way to roll, and the plate.
#include <array>
#include <string>

#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "scenes/props/counter.h"
#include "scenes/props/dough.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/fx.h"
#include "sound/roll_cake.h"

namespace scenes::roll_cake {
namespace {

constexpr int kPiecesPerStrip = 4;
constexpr float kStripHeight = 3.16F;
// In the plate's space, where the pin's three columns fall once the plate has moved up for rolling.
constexpr std::array kStripX{1.53F, -0.07F, -1.42F};
constexpr std::array kColumns{-0.7F, -2.3F, -3.65F};
constexpr int kStripLift = 7;
constexpr int kPlateOrder = 40;
constexpr float kPinScale = 0.45F;  // as wide as a strip

Obj strips(Ref<level3> level) {
  const Obj cut = group(level->machine3, {.name = "cutLayer", .hidden = true});
  for (const float x : kStripX) {
    const Obj strip = sprite(cut, art::roll_cake::strip, {.at = {x, 0.05F}, .lift = kStripLift});
    strip->get<SpriteRenderer>()->masking = Masking::outside;
  }
  return cut;
}

Obj pieces(Ref<level3> level, int roll) {
  const Obj parent = group(level->machine3, {.name = "roolMask" + std::to_string(roll + 1)});
  for (int i = 0; i < kPiecesPerStrip; ++i) {
    const float y = 0.05F - kStripHeight / 2 + (static_cast<float>(i) + 0.5F) * kStripHeight / kPiecesPerStrip;
    const Obj piece =
        group(parent, {.name = "piece" + std::to_string(i), .tag = level3::kRollPieceTag, .at = {kStripX.at(roll), y}});
    const auto mask = piece->add<SpriteMask>();
    mask->sprite = art::roll_cake::maskPiece;
    mask->setEnabled(false);
    box(piece, {1.3F, 0.6F}, {}, Starts::off);
  }
  return parent;
}

}  // namespace

void layOutRolling(Ref<level3> level, const props::Kitchen& kitchen) {
  level->rolling.cutLayer = strips(level);
  level->rolling.roolMask1 = pieces(level, 0);
  level->rolling.roolMask2 = pieces(level, 1);
  level->rolling.roolMask3 = pieces(level, 2);

  // The pin waits under its first column, clear of the pieces.
  const Obj counter = counterOf(level);
  level->rolling.roolTool =
      item(props::rollingPin(counter, {.name = "rollTool", .at = {kColumns[0], -12}, .scale = kPinScale}));
  // Tall enough to be taken by a small finger, and taller still to press, though it rolls by its box.
  level->rolling.roolTool->get<BoxShape>()->size = {4.4F, 2.6F};
  level->rolling.roolTool->get<BoxShape>()->grip = {4.4F, 3.6F};
  for (int roll = 0; roll < level3::kRolls; ++roll) {
    level->rolling.roolsCut.push_back(sprite(counter, art::roll_cake::roll,
                                             {.name = "roll" + std::to_string(roll),
                                              .at = {kColumns.at(roll), -10},
                                              .scale = 0.8F,
                                              .order = props::kToolOrder + 3,
                                              .hidden = true}));
  }

  level->rolling.arrow1 = sprite(counter, art::kitchen::arrowYellow,
                                 {.name = "arrow1", .scale = 1.4F, .angle = 180, .order = 90, .hidden = true});
  for (int roll = 0; roll < level3::kRolls; ++roll) {
    const float x = kColumns.at(roll) + 0.95F;
    animate(level->rolling.arrow1,
            Clip("arrowAni" + std::to_string(roll + 1))
                .position(level->rolling.arrow1, {{0, {x, -1.3F}}, {1.2F, {x, 1.6F}, Ease::easeInOutSine}})
                .alpha(level->rolling.arrow1, {{0, 0}, {0.2F, 1}, {1, 1}, {1.2F, 0}})
                .looping());
  }

  level->rolling.plateRool = sprite(counter, art::kitchen::plate,
                                    {.name = "plateRool", .at = {3.99F, -10}, .scale = 0.8F, .order = kPlateOrder});
  box(level->rolling.plateRool, {4.4F, 2.6F}, {0, 0.5F}, Starts::off);
  // The three rolls lie end to end as one log, each over the cut end of the one to its left, so only the front end
  // shows its spiral until the rolls before it are eaten.
  for (int roll = 0; roll < level3::kRolls; ++roll) {
    const auto place = static_cast<float>(roll - 1);
    level->glazeAndCups.roolP.push_back(
        sprite(level->rolling.plateRool, art::roll_cake::roll,
               {.at = {place * kLogSpacing, 0.75F}, .lift = kRollLift[roll], .hidden = true}));
  }
  level->rubSound = loopingAudio(kitchen.sounds, sound::fx::rub);
  level->makeRools = audio(kitchen.sounds, sound::rollCake::makeRolls);
}

}  // namespace scenes::roll_cake
