// The bakery's stove, with its pan, the grater standing in it and the bar of chocolate grated on it.
#include "scenes/props/stove.h"
#include "art/bakery.h"
#include "game/levels/bakery/bakery.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/bakery/bakery.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::bakery {
namespace {

using namespace cake;
using props::kParked;

// The steps place the stove lower and further left than the counter's corner; this brings it beside the tray.
constexpr Vec2 kStoveCorner = Vec2{1.77F, 1.41F} + kForward;

}  // namespace

// The stove carries the pan and, standing with its foot in the pan, the crusher that the bar is grated on.
void layOutStove(level9& level, const props::Kitchen& kitchen) {
  const Obj corner = group(kStage, {.name = "stoveCorner", .at = kForward});
  const props::Stove stove = cake::layOutStove(level, kKit, kitchen,
                                               {.corner = corner,
                                                .place = group(kStage, {.name = "stovePlace", .at = kStoveCorner}),
                                                .pieces = art::bakery::grated});
  level.stoveStage.crusher =
      sprite(stove.body, art::bakery::crusher,
             {.name = "crusher", .at = {0.25F, 1.9F}, .angle = -8, .order = props::kOnStoveOrder + 6});
  box(level.stoveStage.crusher, {1.1F, 1.2F}, {0, 0.1F}, Starts::off);
  // The shavings fall from the grater's foot into the pan, on the chocolate already grated, not down its front.
  const auto shavings = props::stream(level.stoveStage.crusher, {0, -0.6F}, {props::Flow::chocolate, kChocolate, 0.6F});
  props::aim(shavings, {.targets = {stove.body}, .at = {0.15F, 0.8F}, .width = 0.5F, .clearance = 0});

  const Obj bar = sprite(corner, art::bakery::chocolateBar,
                         {.name = "choclate", .at = {3.57F, kParked}, .order = props::kToolOrder});
  boxAround(bar, Starts::off);
  level.stoveStage.choclate = kKit.item(bar, {});
  level.rubSound = audio(kitchen.sounds, sound::fx::rub);

  props::soundCue(
      kitchen.sounds, [bar = level.stoveStage.choclate] { return bar->get<Shape>()->enabled(); },
      sound::voice::meltChocolate);
  props::soundCue(
      kitchen.sounds,
      [filling = level.Cone->child(CakeLevel::kConeFilling), spoon = level.stoveStage.spoonD2] {
        return filling->shown() && !spoon->get<Shape>()->enabled() && spoon->localPosition().y < 1;
      },
      sound::voice::coverTheCake);
}

}  // namespace scenes::bakery
