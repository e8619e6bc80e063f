// The stove with its pan, the bottle of oil and the frying spoon.
#include <algorithm>
#include <string>

#include "art/donuts.h"
#include "art/kitchen.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/dough.h"
#include "scenes/props/frying_pan.h"
#include "scenes/props/pourers.h"
#include "scenes/props/stove.h"
#include "scenes/sweets/donuts/donuts.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::donuts {
namespace {

using props::kParked;

// The pan is a large one, so that it takes the six rings at nearly the size they were cut; they lie a little over one
// another, as donuts crowd a pan.
constexpr float kPanScale = 1.2F;
// The larger pan stands a little left on the grate, so that its handle stays in view.
constexpr Vec2 kPanFoot = props::kOnTheGrate + Vec2{-0.5F, 0};
constexpr float kRingSize = 1.35F;
constexpr props::Ingredient kOil{art::kitchen::oil, {0, 1.45F}, {props::Flow::liquid, rgb(0xffd84a), 0.8F}};

// A film of oil stays in the pan once it has been poured: the bright oil fades as the donuts soak it up while they
// fry, but the pan is never dry under them.
class OilStays final : public Component {
 public:
  Obj oil;
  void onLateFrame() override {
    most_ = std::max(most_, std::min(1.0F, oil->alpha()));
    object()->setAlpha(kFilm * most_);
  }

 private:
  static constexpr float kFilm = 0.6F;
  float most_ = 0;
};

void addPlacesInPan(level4& level, const props::FryingPan& pan) {
  for (int i = 0; i < std::ssize(pan.places); ++i) {
    const Obj place = pan.places[i];
    place->name = "pan" + std::to_string(i);
    place->tag = level4::kPlaceTag;
    sprite(place, art::donuts::ring, {.color = props::kCutterOutline, .alpha = 0.7F, .lift = 1});
    box(place, {1.4F, 1}, {}, Starts::off);
    place->hide();
    level.itemsShadow2.push_back(place);
  }
}

Obj fryingSpoon(Obj table) {
  const Obj spoon = group(table, {.name = "spoonD", .at = {-2.58F, kParked}, .angle = -36, .order = props::kToolOrder});
  const Obj nozzle = group(spoon, {.name = "spoonDCollider", .at = {0, 0.8F}});
  box(nozzle, {1, 1.2F}, {}, Starts::off);
  nozzle->add<level4Collider>();
  sprite(spoon, art::kitchen::fryingSpoon, {.at = {0, -0.4F}});
  props::shadow(spoon, -2.5F, 1.2F);
  box(spoon, {1.4F, 3.6F}, {0, -0.2F}, Starts::off)->grip = {1.7F, 3.6F};
  spoon->add<Body>();
  props::addPulse(spoon);
  return pressable(spoon);
}

}  // namespace

void layOutFrying(level4& level, Obj table, const props::Kitchen& kitchen) {
  const props::Stove stove =
      props::stove(table, {.name = "stove", .at = level4::kStepPlaces.stoveGone.xy()}, props::panOil());
  const props::FryingPan pan = props::fryingPan(stove.body, kPanFoot, props::kOnStoveOrder, stove.contents,
                                                level4::kPieces, kRingSize, kPanScale);
  addPlacesInPan(level, pan);
  const Obj oil = stove.contents;
  sprite(stove.body, props::panOil(),
         {.name = "oilFilm",
          .at = oil->localPosition(),
          .scale = oil->scale().x,
          .color = rgb(0xe0a63a),
          .alpha = 0,
          .order = oil->order() - 1})
      ->add<OilStays>()
      ->oil = oil;
  // Oil is poured into the pan, so the stove takes it there as well.
  const auto reach = stove.body->get<BoxShape>();
  reach->size = {4.2F, 3.6F};
  reach->centre = {0, -0.35F};
  level.stove = pressable(stove.body);
  level.stoveSound = loopingAudio(kitchen.sounds, sound::fx::sizzle);

  const props::Landing intoPan{.targets = {level.stove},
                               .at = pan.pan->localPosition().xy(),
                               .width = 2.2F,
                               .clearance = 1.4F,
                               .needsContact = true};
  level.oil = item(props::pourer(table, kOil, intoPan, {.name = "oil", .at = {1.49F, kParked}, .scale = 0.7F}));
  level.spoonD = fryingSpoon(table);
  sayWhenOffered(level.oil, sound::voice::pourTheOil);
  props::soundCue(
      level.stove,
      [stove = level.stove] { return stove->get<Shape>()->enabled() && stove->child(level4::kOil)->alpha() >= 1; },
      sound::voice::turnOnTheStove);

  level.itemP2 = level.shapes;
  level.itemP3 = level.shapes;
  level.shapePos.resize(level.shapes.size());
}

}  // namespace scenes::donuts
