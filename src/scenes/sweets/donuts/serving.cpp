// Decorating the tray of donuts: a doily with a bow, bunting and balloons, and toppings stamped on the glaze. Then the
// children come, and the donuts are eaten one by one.
#include <algorithm>

#include "art/cupcake.h"
#include "art/donuts.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/eating.h"
#include "scenes/sweets/donuts/donuts.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::donuts {
namespace {

constexpr Vec2 kServed{-0.42F, -1.23F};  // where the tray stands meanwhile
constexpr float kStampScale = 0.75F;

Obj decorationOf(Obj parent, Sprite picture, const Pose& pose) {
  const Obj decoration = sprite(parent, picture, pose);
  decoration->disable<SpriteRenderer>();
  return decoration;
}

void addDecorations(level4& level) {
  Decoration& toppings = level.decoration;
  toppings.dec1 = decorationOf(level.bowl33, art::donuts::doily, {.name = "doily", .at = {0, -0.6F}, .lift = -1});
  decorationOf(toppings.dec1, art::donuts::bow, {.at = {0, -1.55F}, .order = kDonutOrder + 3});
  toppings.dec2 = decorationOf(kStage, art::donuts::bunting, {.name = "bunting", .at = {0, 3.3F}, .order = 8});
  toppings.dec3 = decorationOf(kStage, art::donuts::balloons, {.name = "balloons", .at = {-4.7F, 1}, .order = 8});
  level.dec4 =
      decorationOf(level.bowl33, art::donuts::candle, {.name = "candle", .at = {0, 0.6F}, .order = kDonutOrder + 2});
}

// The grids change the buttons' sizes to mark the choice, and leave their last child alone.
void endGridsWithSpace(const Decoration& toppings) {
  for (const Obj grid : toppings.decGrids) group(grid, {.name = "space"});
}

}  // namespace

void layOutServing(Ref<level4> level, const props::Kitchen& kitchen) {
  props::decoration(level, {.toppings = {List<Sprite>{art::donuts::doily}, List<Sprite>{art::donuts::bunting},
                                         List<Sprite>{art::donuts::balloons}},
                            .stamps = art::cupcake::stamp,
                            .stampScale = kStampScale,
                            .stampLift = 2});
  endGridsWithSpace(level->decoration);
  audio(level->decoration.gridBtns, sound::voice::decorate)->playOnShow = true;
  addDecorations(*level);
  level->tickBtn9 = props::tickButton(kitchen.hud, "tickBtn9", [] {})->object();

  level->eating.eatText = props::eatPrompt(kStage, kServed + Vec2{0, 0.4F});
  level->eating.eatingSound = audio(kitchen.sounds, sound::fx::bite);
  const Obj guests = group(kStage, {.name = "guests"});
  const List<Obj> children = props::audience(guests);
  props::cue(
      guests, [prompt = level->eating.eatText] { return prompt->active(); },
      [children] {
        for (const Obj child : children) child->show();
      });
  props::soundCue(
      guests, [prompt = level->eating.eatText, level] { return prompt->active() && level->eating.eatCount == 0; },
      sound::voice::timeToEat);
  props::soundCue(
      guests,
      [donuts = level->shapes, level] {
        return level->eating.eatCount > 0 && std::ranges::none_of(donuts, [](Obj d) { return d->active(); });
      },
      sound::voice::delicious);
}

}  // namespace scenes::donuts
