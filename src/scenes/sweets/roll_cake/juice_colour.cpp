// The juices that go into the chilled chocolate colour it once they are whisked in: the mixture in the bowl turns a
// fruity chocolate, and the tin, the sheet, the strips and the rolls keep that colour, cream and all, to the last bite.
#include <algorithm>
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

// How much of the juices' colour the chocolate takes: a warm hint of the fruit, little enough that the batter, the
// sheet and the rolls stay a clear chocolate brown rather than a muddy mix. A colour laid over a brown picture could
// only darken it, so the chocolate's pictures are drawn from grey copies of themselves given the mixed colour, and the
// batter in the bowl, a pale picture given the chocolate's colour, has the juices' mixed into its own: the fruity
// chocolate the child whisked stays in sight from the bowl to the last roll.
constexpr float kShare = 0.35F;
// Over the grey copies, this gives back the chocolate's own browns.
constexpr Color kGreyedChocolate = rgb(0xc4703f);

Color mix(Color from, Color to, float share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share, 1};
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
      if (shown > 0) poured_[i] = true;
      left = std::max(left, shown);
    }
    Color juice{0, 0, 0, 1};
    int kinds = 0;
    for (std::size_t i = 0; i < kJarJuices.size(); ++i) {
      if (!poured_[i]) continue;
      juice = {juice.r + kJarJuices[i].r, juice.g + kJarJuices[i].g, juice.b + kJarJuices[i].b, 1};
      ++kinds;
    }
    if (kinds == 0) return;
    const float each = 1 / static_cast<float>(kinds);
    juice = {juice.r * each, juice.g * each, juice.b * each, 1};
    const Obj batter = level->batter.bowl->child(level3::kBatterLayer);
    // The whisk flicks up what lies on top: the juice while it is still there, then the chocolate it goes into.
    level->mixParticle->emitter.colors = {mix(batter->get<SpriteRenderer>()->color, juice, left)};
    // The whisk has begun once the batter itself gives way to it.
    if (batter->alpha() < 1) whisking_ = true;
    if (!whisking_) return;
    const float share = kShare * (1 - left);
    blend(batter, juice, share);
    props::recolour(props::streamOf(level->batter.bowl), batter->get<SpriteRenderer>()->color);
    const Color colour = mix(kGreyedChocolate, juice, share);
    for (const Obj made : madeOfIt()) tint(made, colour);
  }

 private:
  std::array<bool, kJarJuices.size()> poured_{};
  bool whisking_ = false;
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
    }
    return made;
  }
};

}  // namespace

void juicesColourTheChocolate(Ref<level3> level) {
  const auto colour = level->object()->add<JuiceColour>();
  colour->level = level;
  namespace pictures = art::roll_cake;
  for (const auto& [brown, grey] :
       {std::pair{pictures::tinBatter, pictures::tinBatterPale},
        std::pair{pictures::chocSheet, pictures::chocSheetPale},
        std::pair{pictures::bakedSheet, pictures::bakedSheetPale}, std::pair{pictures::strip, pictures::stripPale},
        std::pair{pictures::roll, pictures::rollPale}, std::pair{pictures::chocBall, pictures::chocBallPale},
        std::pair{pictures::rollCrumbs, pictures::rollCrumbsPale}}) {
    colour->greyed.emplace_back(brown, grey);
  }
}

}  // namespace scenes::roll_cake
