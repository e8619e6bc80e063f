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
constexpr Vec2 kTap{7.75F, 1.7F};       // its foot on the counter right of the basin, its spout over the plate
constexpr Vec2 kSpout{-0.96F, -0.62F};  // of the tap
// The sink stands left of where its plates come in, so that it is whole on the stage; its backdrop stays put.
constexpr Vec2 kSinkAt{-2.4F, 0};
// The plates still to wash wait in a stack on the counter, and the washed ones stack up on the other side, right of the
// tap's foot.
constexpr Vec2 kDirtyStack{-1.9F, -0.55F};
constexpr Vec2 kCleanStack{7.6F, -0.55F};
constexpr float kStackStep = 0.13F;

// Shows as many plates in each stack as there are plates waiting, or washed, below the stage.
class PlateStacks final : public Component {
 public:
  const DishWashing* sink = nullptr;
  Obj dirty;
  Obj clean;

  void onLateFrame() override {
    int waiting = 0;
    int washed = 0;
    for (int i = 0; i < sink->platesW.count(); ++i) {
      if (sink->platesW[i]->position().y > kParked / 2) continue;  // in the sink, or on its way
      if (sink->dustPlate[i]->alpha() > 0) {
        ++waiting;
      } else {
        ++washed;
      }
    }
    showFirst(dirty, waiting);
    showFirst(clean, washed);
  }

 private:
  static void showFirst(Obj stack, int count) {
    for (int i = 0; i < stack->childCount(); ++i) stack->child(i)->setActive(i < count);
  }
};

Obj plateStack(Obj parent, std::string name, Vec2 at, bool dirty) {
  const Obj stack = group(parent, {.name = std::move(name), .at = at});
  for (int i = 0; i < DishWashing::kPlates; ++i) {
    const Obj plate = sprite(
        stack, art::kitchen::plate,
        {.at = {0, kStackStep * static_cast<float>(i)}, .scale = 0.55F, .order = kSinkOrder + 1 + i, .hidden = true});
    if (dirty) sprite(plate, art::house::plateDirt, {.at = {0, 0.1F}, .scale = {1, 0.5F}, .lift = 1});
  }
  return stack;
}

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
  sink.sinkBg = group(kStage, {.name = "sinkBg", .at = kSinkAt, .hidden = true});
  sprite(sink.sinkBg, art::house::sink, {.at = Vec2{} - kSinkAt, .order = kSinkOrder});
  const auto stacks = sink.sinkBg->add<PlateStacks>();
  stacks->sink = &sink;
  stacks->dirty = plateStack(sink.sinkBg, "toWash", kDirtyStack - kSinkAt, true);
  stacks->clean = plateStack(sink.sinkBg, "washed", kCleanStack - kSinkAt, false);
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
                             .scale = 1.3F,
                             .order = kPlateOrder + 8,
                             .hidden = true});
  boxAround(sponge, Starts::off);
  sink.sponge3 = item(sponge);
}

}  // namespace scenes::house
