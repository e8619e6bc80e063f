#include "scenes/diner/kitchen/kitchen_room.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/frying_pan.h"
#include "scenes/props/streams.h"
#include "sound/fx.h"

namespace scenes::kitchen {
namespace {

constexpr Vec3 kSinkPlace{-3.98F, -1.3F};
constexpr Vec2 kTapOnSink{1.05F, 0.55F};
constexpr Vec2 kSpout{0.9F, 1.05F};  // of the tap, where the water leaves it
constexpr Vec2 kBasin{0.15F, 0.2F};  // of the sink, where the water lands
constexpr Vec3 kPanOnStove{0, 1.1F};
// Under what is fried in it, whose pieces are drawn at 35, and over the flames; its rim then goes over them.
constexpr int kPanOrder = 33;
constexpr Vec3 kServingTable{0, -2.3F};
constexpr Vec2 kTreat{0, -1.4F};  // where the servings stand to be eaten
constexpr std::array kSeasoningTints{rgb(0xe8623f), rgb(0x6fbf5a), rgb(0xf2c14e)};

// The sounds that several of the kitchen's steps share. Those that a step starts again on every physics step are
// short; those that run while a finger holds a tool on, loop.
void addSounds(levelFries& level, Obj sounds) {
  level.waterSound = loopingAudio(sounds, sound::fx::tapFlow);
  level.oilPourSound = loopingAudio(sounds, sound::fx::pour);
  level.pouringSound = audio(sounds, sound::fx::pour);
  level.saltSound = audio(sounds, sound::fx::powder);
  level.dropSound = audio(sounds, sound::fx::drop);
  level.rubSound = audio(sounds, sound::fx::rub);
  level.decApplySound = audio(sounds, sound::fx::apply);
  level.eating.eatSound = audio(sounds, sound::fx::bite);
  level.eating.drinkSound = audio(sounds, sound::fx::slurp);
  level.machines.juicerSound = loopingAudio(sounds, sound::fx::juicer);
  level.machines.fridgeSound = loopingAudio(sounds, sound::fx::fridge);
}

// The stove waits below the counter. Its pan's oil and seasonings fade in as they are poured; its two slots take what
// is fried.
props::Stove layOutStove(levelFries& level) {
  const props::Stove stove =
      props::stove(kStage, {.name = "stove", .at = levelFries::kStovePlace + Vec3{0, props::kParked}});
  kitchenItem(stove.body, {.pulses = false});
  level.stove = stove.body;
  const Obj pan =
      sprite(stove.contents, art::kitchen::fryingPan, {.name = "fryPan", .at = kPanOnStove, .order = kPanOrder});
  box(pan, {2.9F, 1}, {}, Starts::off);
  sprite(pan, props::panOil(), {.name = "oil", .alpha = 0, .lift = 1});
  group(pan, {.name = "left", .at = {-0.7F, 0.05F}, .lift = 2});
  group(pan, {.name = "right", .at = {0.7F, 0.05F}, .lift = 2});
  sprite(pan, art::kitchen::fryingPanRim, {.name = "front", .lift = 10});
  for (const Color tint : kSeasoningTints) {
    sprite(pan, props::panOil(), {.name = "seasoning", .scale = 0.8F, .color = tint, .alpha = 0, .lift = 1});
  }
  level.fryPan = pan;
  return stove;
}

// The sink comes up when a potato is to be washed. Its tap is only pressed and held.
void layOutSink(levelFries& level) {
  const Obj sink = sprite(kStage, art::kitchen::sink, {.name = "sink", .at = kSinkPlace, .order = 30, .hidden = true});
  // Turned so that its spout is over the basin.
  const Obj tap = sprite(sink, art::kitchen::tap, {.name = "tap", .at = kTapOnSink, .scale = {-1, 1}, .lift = -1});
  box(tap, {1.2F, 2}, {0.3F, -0.9F}, Starts::off);
  kitchenItem(tap, {.pulses = false});
  level.machines.sink = sink;
  level.machines.tap = tap;
  level.machines.waterFall = props::stream(tap, kSpout, {.kind = props::Flow::liquid, .color = rgb(0x9fdcff)});
  props::aim(level.machines.waterFall, {.targets = {sink}, .at = kBasin, .width = 1, .clearance = 0});
}

void layOutTables(levelFries& level) {
  level.table1 = group(kStage, {.name = "table1"});
  level.table2 =
      sprite(kStage, art::kitchen::tableCloth, {.name = "table2", .at = kServingTable, .order = 20, .hidden = true});
  level.characters = props::audience();
  level.eating.eatText = props::eatPrompt(kStage, kTreat);
  level.eating.eatParticle = props::starBurst(kStage);
}

}  // namespace

Room kitchenRoom() {
  const auto level = group(kStage, {.name = "levelFries"})->add<levelFries>();
  Room room{.frame = props::kitchen(level, art::kitchen::dinerBackdrop), .level = level};
  addSounds(*level, room.frame.sounds);
  room.stove = layOutStove(*level);
  layOutSink(*level);
  layOutTables(*level);
  return room;
}

Obj kitchenItem(Obj object, props::Handling handling) {
  props::draggable<levelFriesDragTool>(object, handling);
  object->add<Body>();
  return object;
}

}  // namespace scenes::kitchen
