// The juices that go into the chilled chocolate colour it once they are whisked in: the mixture in the bowl turns a
// fruity chocolate, and the tin, the sheet, the strips and the rolls keep that colour, cream and all, to the last bite.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "art/roll_cake.h"
#include "game/levels/roll_cake/roll_cake.h"
#include "scenes/props/bowls.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/roll_cake/second_set.h"

namespace scenes::roll_cake {
namespace {

// The juices whisked in give the chocolate their colour, plainly: strawberry and plum make a raspberry chocolate,
// orange and kiwi a lime one. Mixed as paints are, their colours would meet in a muddy mauve, so the
// chocolate takes the hue between theirs, as bright as the fruit: a cheerful berry that reads beside a pink glaze. A
// colour laid over a brown picture could only darken it, so the chocolate's pictures are drawn from grey copies of
// themselves given the colour, and the batter in the bowl, a pale picture given the chocolate's colour, is given the
// fruit chocolate's.
// The sponge is a light fruit colour, so that the glaze and the hearts laid on it plainly show.
constexpr float kFruitSaturation = 0.72F;  // the juice the whisk flicks up
constexpr float kSpongeSaturation = 0.5F;
constexpr float kBatterValue = 0.86F;  // the batter in the bowl, given straight: as deep as it shows in the tin
constexpr float kGreyedValue = 1.0F;   // over the grey copies, whose lights and shades darken it
// Over the grey copies, this gives back the chocolate's own browns.
constexpr Color kGreyedChocolate = rgb(0xc4703f);
constexpr float kTurn = 6.2831853F;

Color mix(Color from, Color to, float share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share, 1};
}

// A colour's hue, as an angle.
float hueOf(Color colour) {
  const float high = std::max({colour.r, colour.g, colour.b});
  const float low = std::min({colour.r, colour.g, colour.b});
  if (high <= low) return 0;
  const float span = high - low;
  float sixths = 0;
  if (high == colour.r) {
    sixths = (colour.g - colour.b) / span;
  } else if (high == colour.g) {
    sixths = 2 + (colour.b - colour.r) / span;
  } else {
    sixths = 4 + (colour.r - colour.g) / span;
  }
  return sixths * kTurn / 6;
}

Color ofHue(float hue, float saturation, float value) {
  const auto channel = [&](float n) {
    const float k = std::fmod(n + hue * 6 / kTurn + 6, 6.0F);
    return value - value * saturation * std::clamp(std::min(k, 4 - k), 0.0F, 1.0F);
  };
  return {channel(5), channel(3), channel(1), 1};
}

// The hue halfway round between the juices', each counted once. Juices from across the colour wheel, as kiwi and
// plum, have no fruity colour between them (theirs would be a blue): then the one poured last, which lies on top, is
// the one the sponge takes.
float hueBetween(const std::vector<Color>& juices) {
  constexpr float kCloseEnough = 0.5F;  // of the length of the juices' hues added up, as if they were one
  constexpr float kNearRed = 0.77F;     // within 40 degrees of red
  constexpr float kRedWeight = 3;
  float x = 0;
  float y = 0;
  float weights = 0;
  for (const Color juice : juices) {
    // A red juice, as a berry's, shows in a sponge more than the others: with plum it makes a raspberry, not a grape.
    const float hue = hueOf(juice);
    const float weight = std::cos(hue) > kNearRed ? kRedWeight : 1;
    x += weight * std::cos(hue);
    y += weight * std::sin(hue);
    weights += weight;
  }
  if (std::hypot(x, y) < kCloseEnough * weights) return hueOf(juices.back());
  return std::atan2(y, x);
}

class JuiceColour final : public Component {
 public:
  Ref<level3> level;
  std::vector<std::pair<Sprite, Sprite>> greyed;  // each picture of the chocolate, and its grey copy

  void onFrame() override {
    const List<Obj>& layers = level->secondSet.jarsStage.juiceBowl;
    float left = 0;  // of the juice not yet whisked in
    for (std::size_t i = 0; i < kJarJuices.size() && i < layers.size(); ++i) {
      const float shown = std::min(layers[i]->alpha(), 1.0F);
      if (shown > 0 && std::ranges::find(poured_, i) == poured_.end()) poured_.push_back(i);
      left = std::max(left, shown);
    }
    std::vector<Color> juices;
    for (const std::size_t i : poured_) juices.push_back(kJarJuices[i]);
    if (juices.empty()) return;
    const float hue = hueBetween(juices);
    const Obj batter = level->batter.bowl->child(level3::kBatterLayer);
    // The whisk flicks up what lies on top: the juice while it is still there, then the chocolate it goes into.
    const Color juice = ofHue(hue, kFruitSaturation, 1);
    level->mixParticle->emitter.colors = {mix(batter->get<SpriteRenderer>()->color, juice, left)};
    // The whisk has begun once the batter itself gives way to it.
    if (batter->alpha() < 1) whisking_ = true;
    if (!whisking_) return;
    // The chilled batter stays a full bowl while it is whisked: it turns the juices' colour as they go into it, rather
    // than fading to show the bowl and the empty layers under it.
    // The whisk is done once the juices are all in, and then the bowl may empty as it is poured.
    if (left <= 0) whisked_ = true;
    if (!whisked_) {
      batter->setAlpha(kOpaque);
      for (int i = 0; i < level3::kBatterLayer; ++i) level->batter.bowl->child(i)->setAlpha(0);
    } else if (const float a = batter->alpha(); a > 0 && a < 1 && a != shownAlpha_) {
      // As it is poured out the batter stays its own colour, not a wash over the blue bowl, until the last of it goes.
      shownAlpha_ = std::min(a / kLastOfIt, 1.0F);
      batter->setAlpha(shownAlpha_);
    }
    const float share = 1 - left;
    blend(batter, ofHue(hue, kSpongeSaturation, kBatterValue), share);
    props::recolour(props::streamOf(level->batter.bowl), batter->get<SpriteRenderer>()->color);
    const Color colour = mix(kGreyedChocolate, ofHue(hue, kSpongeSaturation, kGreyedValue), share);
    for (const Obj made : madeOfIt()) tint(made, colour);
  }

 private:
  std::vector<std::size_t> poured_;  // the juices, in the order they were first poured
  bool whisking_ = false;
  bool whisked_ = false;
  float shownAlpha_ = -1;
  static constexpr float kLastOfIt = 0.25F;  // of the pour, where the bowl is seen to empty
  std::vector<std::pair<Obj, Color>> own_;

  Color& ownColour(Obj thing, Color now) {
    auto own = std::ranges::find(own_, thing, &std::pair<Obj, Color>::first);
    if (own == own_.end()) {
      own_.emplace_back(thing, now);
      own = std::prev(own_.end());
    }
    return own->second;
  }

  void blend(Obj thing, Color juice, float share) {
    const auto picture = thing->get<SpriteRenderer>();
    const Color mixed = mix(ownColour(thing, picture->color), juice, share);
    picture->color = {mixed.r, mixed.g, mixed.b, picture->color.a};
  }

  // A picture of the chocolate is drawn from its grey copy, given the colour; its alpha is left as the fades set it.
  void tint(Obj thing, Color colour) {
    const auto picture = thing->get<SpriteRenderer>();
    if (!picture) return;
    const auto grey = std::ranges::find(greyed, picture->sprite, &std::pair<Sprite, Sprite>::first);
    if (grey != greyed.end()) picture->sprite = grey->second;
    if (std::ranges::find(greyed, picture->sprite, &std::pair<Sprite, Sprite>::second) == greyed.end()) return;
    picture->color = {colour.r, colour.g, colour.b, picture->color.a};
  }

  List<Obj> madeOfIt() const {
    List<Obj> made{level->bowl3->child(0), level->ball, level->choclateLayer, level->bakedLayer};
    for (const char* picture : {"round", "spread"}) {
      if (const Obj spread = level->ball->find(picture)) made.push_back(spread);
    }
    for (const Obj strip : level->rolling.cutLayer->children()) made.push_back(strip);
    for (const Obj roll : level->rolling.roolsCut) made.push_back(roll);
    for (const Obj roll : level->glazeAndCups.roolP) made.push_back(roll);
    for (int i = 0; i < level3::kRolls; ++i) {
      for (const std::string name : {"bite", "bitten"}) {
        if (const Obj roll = level->cakeEat->find(name + std::to_string(i))) made.push_back(roll);
      }
      // The sponge seen inside the bite taken from it.
      if (const Obj roll = level->cakeEat->find("bite" + std::to_string(i))) {
        if (const Obj inside = roll->find("bittenInside"); inside && inside->childCount() > 0) {
          made.push_back(inside->child(0));
        }
      }
    }
    return made;
  }
};

}  // namespace

void juicesColourTheChocolate(Ref<level3> level) {
  const auto colour = level->object()->add<JuiceColour>();
  colour->level = level;
  namespace pictures = art::roll_cake;
  // The cream rolled up in each roll is not chocolate: its spiral is laid over the coloured sponge, cream-white, from
  // the pin to the last bite.
  List<Obj> rolls = level->rolling.roolsCut;
  for (const Obj roll : level->glazeAndCups.roolP) rolls.push_back(roll);
  for (int i = 0; i < level3::kRolls; ++i) {
    if (const Obj roll = level->cakeEat->find("bite" + std::to_string(i))) rolls.push_back(roll);
  }
  for (const Obj roll : rolls) sprite(roll, pictures::rollSpiral, {.name = "cream"});
  // A fruit sponge cannot brown as the chocolate's picture does under its colour: its golden edge, matte top and pores
  // are laid over it, and come in with each step of the bake.
  sprite(level->bakedLayer->child(0), pictures::bakedCrust, {.name = "crust", .alpha = 0});
  for (const auto& [brown, grey] :
       {std::pair{pictures::tinBatter, pictures::tinBatterPale},
        std::pair{pictures::chocSheet, pictures::chocSheetPale},
        std::pair{pictures::bakedSheet, pictures::bakedSheetPale}, std::pair{pictures::strip, pictures::stripPale},
        std::pair{pictures::roll, pictures::rollPale}, std::pair{pictures::chocBall, pictures::chocBallPale},
        std::pair{pictures::rollCrumbs, pictures::rollCrumbsPale},
        std::pair{pictures::rollBitten, pictures::rollBittenPale}}) {
    colour->greyed.emplace_back(brown, grey);
  }
}

}  // namespace scenes::roll_cake
