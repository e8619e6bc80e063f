// What is in the breakfast's jug: the milk rises in it pale, the sugar tops it up, and while the juicer works the
// oranges turn it, little by little, to a full jug of orange juice.
#include <algorithm>

#include "art/house.h"
#include "game/recipe/hold.h"
#include "scenes/house/house.h"

namespace scenes::house {
namespace {

constexpr float kJugBottom = -1.45F;  // the inside's foot, in the jug's space
constexpr Vec3 kEmpty{1, 0.05F, 1};
constexpr Vec3 kMilked{1, 0.5F, 1};
constexpr float kMilkAlpha = 0.95F;
constexpr float kSugared = 0.65F;  // how high it stands before the juicer runs
// Pressed, the oranges colour the milk without hiding it: the juice comes out a creamy orange.
constexpr float kJuiceOverMilk = 0.8F;

// Follows the juicer's bar: the higher it stands, the more the jug holds and the more orange it is.
class FillsAsItIsPressed final : public Component {
 public:
  const level2k* level = nullptr;
  Obj contents;
  Obj juice;
  float made = 0;

  void onLateFrame() override {
    if (level->breakfast.isJuicerWorking) {
      made = std::max(made, std::min(1.0F, level->statusSlider->value() / Hold::kDoneAbove));
    }
    juiceColouredBursts(made > 0 && object()->shown());
    if (made <= 0) return;
    juice->setAlpha(made * kJuiceOverMilk);
    // The halves are pressed to juice as it is made.
    level->breakfast.fruits->setAlpha(1 - made);
    contents->setScale({1, kSugared + ((1 - kSugared) * made), 1});
  }

 private:
  // While the jug is being made into juice, the step's burst around it is in the juice's own orange and cream, so
  // that nothing blue or green seems to churn in with the oranges.
  void juiceColouredBursts(bool juicing) {
    if (juicing == juicing_) return;
    if (party_.empty()) {
      for (const Ref<ParticleSystem>& burst : level->explosion) party_.push_back(burst->emitter.colors);
    }
    for (std::size_t i = 0; i < level->explosion.size(); ++i) {
      level->explosion[i]->emitter.colors =
          juicing ? List<Color>{rgb(0xffa12e), rgb(0xffc45e), rgb(0xffe39a), rgb(0xfff1d8)} : party_[i];
    }
    juicing_ = juicing;
  }

  bool juicing_ = false;
  List<List<Color>> party_;
};

}  // namespace

void fillTheJug(level2k& level, Obj jug, Clip& milkPour, Clip& sugarPour) {
  const Obj contents = group(jug, {.name = "contents", .at = {0, kJugBottom}, .scale = kEmpty, .lift = 2});
  const Vec2 up{0, -kJugBottom};
  // Milk, white with a cream shade, never pink.
  const Obj milk =
      sprite(contents, art::house::jugMilk, {.name = "milk", .at = up, .color = rgb(0xfff1d8), .alpha = 0});
  // Orange juice, the colour of its fruit, over the milk.
  const Obj juice =
      sprite(contents, art::house::jugMilk, {.name = "juice", .at = up, .color = rgb(0xffa12e), .alpha = 0});
  // The milk is a little see-through, so the halves show in it until they are pressed.
  // What is poured rises from the moment its stream reaches the jug, once the bottle is tipped.
  milkPour.alpha(milk, {{0, 0}, {0.3F, 0}, {0.45F, kMilkAlpha}})
      .scale(contents, {{0, kEmpty}, {0.3F, kEmpty}, {2.2F, kMilked}});
  sugarPour.scale(contents, {{0, kMilked}, {0.3F, kMilked}, {2.2F, {1, kSugared, 1}}});
  const auto fills = jug->add<FillsAsItIsPressed>();
  fills->level = &level;
  fills->contents = contents;
  fills->juice = juice;
}

}  // namespace scenes::house
