// How a layer cake ends: the finished dish in full view beside the card that stands aside.
#include <vector>

#include "scenes/sweets/cake_steps/cake_steps.h"

namespace scenes::cake {
namespace {

// The confetti falls on the wall, behind the dish and the card: from right of the chef's hat to the card's far edge,
// from under the coins. It never crosses the dish, the card's words and buttons, a face or the coins.
constexpr Vec2 kConfettiOver{1.4F, 3.3F};
constexpr float kConfettiWidth = 9.4F;
constexpr int kOverTheWalls = 4;            // over the kitchen's walls, and under everything on the counter
constexpr Range kConfettiLife{1.7F, 2.3F};  // long enough to reach the foot of the card, not the counter's front

// When the card shows, the dish steps to the left, clear of it, and what it stands on goes with it.
class StepsAsideForTheCard final : public Component {
 public:
  Obj card;
  std::vector<Obj> under;
  float by = 0;
  void onLateFrame() override {
    if (moved_ || !card->shown()) return;
    moved_ = true;
    const Vec3 aside{by, 0};
    slideInWorld(object(), object()->position() + aside, 0.5F);
    for (const Obj& thing : under) slideInWorld(thing, thing->position() + aside, 0.5F);
  }

 private:
  bool moved_ = false;
};

}  // namespace

void keepInViewAtTheEnd(RecipeLevel& level, Obj dish, std::vector<Obj> under, float by) {
  const auto aside = dish->add<StepsAsideForTheCard>();
  aside->card = level.levelUp;
  aside->under = std::move(under);
  aside->by = by;
  const Obj confetti = level.explosion1->object();
  confetti->setLayer(Layer::backdrop);
  confetti->setOrder(kOverTheWalls);
  confetti->setPosition(kConfettiOver);
  level.explosion1->emitter.area = {kConfettiWidth, 0.4F};
  level.explosion1->emitter.life = kConfettiLife;
}

void confettiBesideTheDish(RecipeLevel& level) {
  constexpr Vec2 kRightOfTheDish{5, 3.3F};
  constexpr float kWidth = 6.6F;
  level.explosion1->object()->setPosition(kRightOfTheDish);
  level.explosion1->emitter.area = {kWidth, 0.4F};
  level.explosion1->emitter.life = {1.4F, 1.9F};  // it reaches the card's foot, not the cupboards below
}

}  // namespace scenes::cake
