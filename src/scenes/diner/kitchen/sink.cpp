#include "scenes/diner/kitchen/sink.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"
#include "scenes/props/streams.h"
#include "sound/fx.h"

namespace scenes::kitchen {
namespace {

using game::kitchen::FriesRoad;

constexpr int kBasinOrder = 28;
constexpr int kFrontOrder = 33;  // over a potato in the basin, under one that travels
constexpr Vec2 kBasinBelowPotato{0, -0.25F};
constexpr Vec2 kTapAbove{0.12F, 2.46F};  // from the potato under it
constexpr Vec2 kFromLeft{-10.5F, 2};     // where the potatoes wait
constexpr Vec2 kSpout{-0.12F, -0.76F};

}  // namespace

void washingSink(levelFries& level, int potatoes) {
  const Vec2 underTap = FriesRoad::kPlaces.underTap.xy();
  const Obj sink = group(kStage, {.name = "sink", .at = underTap + kBasinBelowPotato, .hidden = true});
  sprite(sink, art::kitchen::sinkBack, {.order = kBasinOrder});
  sprite(sink, art::kitchen::sinkFront, {.order = kFrontOrder});
  level.machines.sink = sink;

  // The tap is pressed and held, never dragged, so it has no pulse.
  const Obj tap =
      sprite(sink, art::kitchen::tap, {.name = "tap", .at = kTapAbove - kBasinBelowPotato, .order = kFrontOrder + 1});
  box(tap, {2.2F, 2.8F}, {0.7F, -1.1F}, Starts::off);
  level.machines.tap = kitchenItem(tap, {.pulses = false});
  level.machines.waterFall = props::stream(tap, kSpout, {props::Flow::liquid, rgb(0x9fe3ff), 1.3F});
  props::aim(level.machines.waterFall, {.targets = {sink}, .at = {0, 0.2F}, .clearance = 0, .endsCleanly = true});

  for (int i = 0; i < potatoes; ++i) {
    const Obj potato = sprite(kStage, art::kitchen::potato, {.name = "potato", .at = kFromLeft, .order = 35});
    sprite(potato, art::kitchen::potatoDirt, {.name = "dirt", .lift = 1});
    level.potatos.push_back(potato);
  }
}

}  // namespace scenes::kitchen
