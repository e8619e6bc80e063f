// The doll cake: what the card after a burn shows.
#include "scenes/sweets/doll_cake/burnt_card.h"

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

}  // namespace

void burntCreamOnTheCard(game::level6& level) {
  // A little lighter than the burnt fruit, so that the cream's own shapes still show through the char.
  constexpr Color kBurnt = rgb(0x8c6248);
  const Obj cream = level.tray->child(game::CakeLevel::kTrayCream);
  for (const Obj card : level.oven.burntPanel->children()) {
    for (const Obj dish : card->children()) {
      if (dish->name != "burnt") continue;  // the burnt cake's picture
      const Obj burnt =
          image(dish, cream->sprite(), {.name = "burntCream", .at = {0, 24}, .scale = {0.95F, 0.7F}, .color = kBurnt});
      burnt->add<BurntLikeTheTin>()->cream = cream;
      // Under the fruit, which lies on the cream as it did in the tin.
      if (const Obj fruit = dish->find("burntFruit")) burnt->setSiblingIndex(fruit->siblingIndex());
    }
  }
}

}  // namespace scenes
