// The sink close up: the plates come in one by one under the tap.
#include <string>

#include "art/effects.h"
#include "art/house.h"
#include "art/kitchen.h"
#include "scenes/house/house.h"
#include "sound/fx.h"

namespace scenes::house {
namespace {

constexpr int kSinkOrder = 21;  // over the room and its furniture
constexpr int kPlateOrder = 30;
constexpr Vec2 kTap{7.3F, 1.7F};
constexpr Vec2 kSpout{-0.96F, -0.62F};  // of the tap

Ref<ParticleSystem> runningWater(Obj tap) {
  return particles(tap,
                   {.sprites = {art::effects::drop},
                    .colors = {rgb(0x8fd3ff), rgb(0xc8ecff)},
                    .rate = 60,
                    .loop = true,
                    .area = {0.3F, 0.05F},
                    .direction = 270,
                    .spread = 6,
                    .life = {0.35F, 0.45F},
                    .speed = {3.5F, 4.5F},
                    .gravity = 6,
                    .size = {0.35F, 0.5F},
                    .pointsAhead = true},
                   {.at = kSpout, .layer = Layer::particle});
}

}  // namespace

void layOutSink(level2k& level) {
  DishWashing& sink = level.sink;
  sink.sinkBg = group(kStage, {.name = "sinkBg", .hidden = true});
  sprite(sink.sinkBg, art::house::sink, {.order = kSinkOrder});
  for (int i = 0; i < DishWashing::kPlates; ++i) {
    const Obj plate =
        sprite(sink.sinkBg, art::kitchen::plate,
               {.name = "plateW", .at = DishWashing::kPlaces.plateGone.xy(), .scale = 0.75F, .order = kPlateOrder + i});
    box(plate, {3.0F, 1.2F}, {0, 0.05F}, Starts::off);
    sink.dustPlate.push_back(sprite(plate, art::house::plateDirt, {.name = "dirt", .at = {0, 0.1F}, .lift = 1}));
    sink.foamPlate.push_back(sprite(plate, art::house::foam, {.name = "foam", .at = {0, 0.2F}, .alpha = 0, .lift = 2}));
    sink.platesW.push_back(plate);
  }
  sink.washBubbles = puffs(sink.sinkBg, rgb(0xffffff), DishWashing::kPlaces.plate.xy() + Vec2{0, 0.3F}, 2.2F);

  const Obj tap = sprite(sink.sinkBg, art::house::tap, {.name = "tap", .at = kTap, .order = kPlateOrder + 10});
  box(tap, {2.6F, 2.2F}, {0, 0.1F}, Starts::off);
  sink.tab = pressable(tap, {.pulses = false, .frozen = true});
  sink.waterFall = runningWater(tap);
  sink.waterSound = loopingAudio(tap, sound::fx::tapFlow);

  const Obj sponge = sprite(kStage, art::house::sponge[2],
                            {.name = "sponge3",
                             .at = DishWashing::kPlaces.sponge.xy(),
                             .scale = 0.9F,
                             .order = kPlateOrder + 8,
                             .hidden = true});
  boxAround(sponge, Starts::off);
  sink.sponge3 = item(sponge);
}

}  // namespace scenes::house
