// The end of a bakery dish or a fruit drink. Where the dish is left, the card stands at the right, and the dish steps
// left to stand whole beside it, while the confetti falls on the wall behind it, never over it, a face or the coins.
// Where the dish has been eaten, the card stands in the middle with the chef, and the confetti falls over the card
// alone.
#pragma once

#include "game/recipe/recipe_level.h"
#include "game/recipe/verbs.h"
#include "scenes/props/kitchen.h"
#include "scenes/stage.h"

namespace scenes::ending {

inline props::Kitchen kitchenWithCardAside(Ref<RecipeLevel> level, Sprite backdrop) {
  return props::kitchen(level, backdrop, props::CardPlace::aside);
}

// For the card in the middle: a narrow rain over it, that drifts neither onto the chef beside it nor onto the coins.
inline void confettiOverTheCard(RecipeLevel& level) {
  constexpr Vec2 kOverTheCard{6, 0.4F};
  constexpr float kNearlyStraightDown = 16;
  level.explosion1->emitter.area = kOverTheCard;
  level.explosion1->emitter.spread = kNearlyStraightDown;
}

// For the card in the middle, where it must leave its words and stars clear: the card and the chef are drawn in front
// of the confetti, which falls no wider than the card, so that what shows of it rains down above the card, between
// the stars, and never reaches a face or the coins.
inline void confettiBehindTheCard(RecipeLevel& level) {
  constexpr float kCardWide = 7.6F;
  constexpr float kNearlyStraightDown = 16;
  constexpr int kInFront = 120;  // over the confetti's order
  level.explosion1->emitter.area = {kCardWide, 0.4F};
  level.explosion1->emitter.spread = kNearlyStraightDown;
  for (const char* part : {"card", "chef"}) {
    if (const Obj found = level.levelUp->find(part)) found->setLift(kInFront);
  }
}

class StepsAsideForTheCard final : public Component {
 public:
  Obj card;
  Obj confetti;
  List<Obj> dish;  // and what it stands on
  float by = 0;    // world units along x

  void onFrame() override {
    if (stepped_ || !card->shown()) return;
    stepped_ = true;
    for (const Obj& part : dish) slide(part, part->localPosition() + Vec3{by, 0, 0}, kStepTime);
    // The chef stands against the wall too: the confetti falls behind her.
    const Obj chef = world().find("chef");
    if (chef && chef->parent() == confetti->parent()) {
      const int before = chef->siblingIndex();
      confetti->setSiblingIndex(confetti->siblingIndex() < before ? before - 1 : before);
    }
  }

 private:
  static constexpr float kStepTime = 0.5F;
  bool stepped_ = false;
};

inline void endBesideTheDish(RecipeLevel& level, List<Obj> dish, float by) {
  constexpr int kWithTheChef = 1;  // over the walls, and under everything on the counter
  const Obj confetti = level.explosion1->object();
  confetti->setLayer(Layer::backdrop);
  confetti->setOrder(kWithTheChef);
  const auto aside = group(kStage, {.name = "besideTheCard"})->add<StepsAsideForTheCard>();
  aside->card = level.levelUp;
  aside->confetti = confetti;
  aside->dish = std::move(dish);
  aside->by = by;
}

}  // namespace scenes::ending
