// The juices that go into the chilled chocolate colour it once they are whisked in: the mixture in the bowl turns a
// fruity chocolate, and the tin, the sheet, the strips and the rolls keep that colour, cream and all, to the last bite.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/roll_cake/roll_cake.h"
#include "scenes/sweets/roll_cake/second_set.h"

namespace scenes::roll_cake {
namespace {

// How much of the juices' colour the chocolate takes, over its pictures and the cream in the rolls.
constexpr float kStrength = 0.7F;

Color mix(Color from, Color to, float share) {
  return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share, 1};
}

class JuiceColour final : public Component {
 public:
  Ref<level3> level;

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
    // The whisk has begun once the batter itself gives way to it.
    const Obj batter = level->batter.bowl->child(level3::kBatterLayer);
    if (batter->alpha() < 1) whisking_ = true;
    if (!whisking_) return;
    const float each = 1 / static_cast<float>(kinds);
    juice = {juice.r * each, juice.g * each, juice.b * each, 1};
    const Color colour = mix({1, 1, 1, 1}, juice, kStrength * (1 - left));
    tint(batter, colour);
    for (const Obj made : madeOfIt()) tint(made, colour);
  }

 private:
  std::array<bool, kJarJuices.size()> poured_{};
  bool whisking_ = false;
  std::vector<std::pair<Obj, Color>> own_;

  // Over the colour the picture had of its own, which is kept the first time; its alpha is left as the fades set it.
  void tint(Obj thing, Color colour) {
    const auto picture = thing->get<SpriteRenderer>();
    if (!picture) return;
    auto own = std::ranges::find(own_, thing, &std::pair<Obj, Color>::first);
    if (own == own_.end()) {
      own_.emplace_back(thing, picture->color);
      own = std::prev(own_.end());
    }
    const Color base = own->second;
    picture->color = {base.r * colour.r, base.g * colour.g, base.b * colour.b, picture->color.a};
  }

  List<Obj> madeOfIt() const {
    List<Obj> made{level->bowl3->child(0), level->ball, level->choclateLayer, level->bakedLayer};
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
  level->object()->add<JuiceColour>()->level = level;
}

}  // namespace scenes::roll_cake
