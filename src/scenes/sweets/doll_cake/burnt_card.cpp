// The doll cake: what the card after a burn shows.
#include "scenes/sweets/doll_cake/burnt_card.h"

#include <algorithm>
#include <vector>

#include "art/doll_cake.h"
#include "scenes/stage.h"

namespace scenes {
namespace {

// The burnt cream takes the look of the cream in the tin, whichever was chosen, and shows only once one was.
class BurntLikeTheTin final : public Component {
 public:
  Obj cream;  // on the batter in the tin
  void onLateFrame() override {
    const Sprite put = cream->shown() ? cream->sprite() : Sprite{};
    if (put && object()->sprite() != put) object()->setSprite(put);
    object()->setAlpha(put ? 1.0F : 0.0F);
  }
};

// In the oven the cream and the fruit on the dome scorch with it as it burns, and come back as they were when the
// child tries again.
class ScorchesWithTheDome final : public Component {
 public:
  Obj burnt;  // the tin's burnt dome
  std::vector<Obj> toppings;
  void onLateFrame() override {
    constexpr Color kCharred = rgb(0x5a3a2a);
    const float t = std::clamp(burnt->alpha() / game::kOpaque, 0.0F, 1.0F);
    if (t == scorched_) return;
    scorched_ = t;
    for (const Obj topping : toppings) {
      const auto picture = topping->get<SpriteRenderer>();
      const Color was = picture->color;
      picture->color = {1 + ((kCharred.r - 1) * t), 1 + ((kCharred.g - 1) * t), 1 + ((kCharred.b - 1) * t), was.a};
    }
  }

 private:
  float scorched_ = 0;
};

}  // namespace

void burntCreamOnTheCard(game::level6& level) {
  const auto scorches = level.tray->add<ScorchesWithTheDome>();
  scorches->burnt = level.tray->child(game::CakeLevel::kTrayBurnt);
  scorches->toppings = {level.tray->child(game::CakeLevel::kTrayCream), level.tray->child(game::CakeLevel::kTrayFruit)};
  // A little lighter than the burnt fruit, so that the cream's own shapes still show through the char.
  constexpr Color kBurnt = rgb(0x9a6a48);
  constexpr Color kCharredFruit = rgb(0x4e3428);
  const Obj cream = level.tray->child(game::CakeLevel::kTrayCream);
  for (const Obj card : level.oven.burntPanel->children()) {
    for (const Obj dish : card->children()) {
      if (dish->name != "burnt") continue;         // the burnt cake's picture
      dish->setSprite(art::doll_cake::burntDome);  // this cake's own dome, burnt in its tin
      // The cream and the fruit lie low on the dome, as they did on the batter, not heaped above it.
      const Obj burnt =
          image(dish, cream->sprite(), {.name = "burntCream", .at = {0, 10}, .scale = {0.85F, 0.6F}, .color = kBurnt});
      burnt->add<BurntLikeTheTin>()->cream = cream;
      // Under the fruit, which lies on the cream as it did in the tin, charred nearly black.
      if (const Obj fruit = dish->find("burntFruit")) {
        burnt->setSiblingIndex(fruit->siblingIndex());
        fruit->setLocalPosition({0, 28});
        fruit->setScale(0.6F);
        fruit->get<Graphic>()->color = kCharredFruit;
      }
    }
  }
}

}  // namespace scenes
