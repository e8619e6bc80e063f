// The chair in front of the door: two nails hammered in, and its crack brushed away.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {
namespace {

constexpr float kBelowThePicture = 45;  // in the card's canvas units

}  // namespace

void buildHouseChair() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutDoor(level);
  house::layOutChair(*level);
  house::endsOnCard(level, level->chair.fridgeBack, true, 1.5F);
  // The card stands on the right wall a little lower than in other rooms, below the picture that hangs there.
  const engine::Obj card = level->levelUp->find("endHome")->parent();
  card->setLocalPosition(card->localPosition() - engine::Vec3{0, kBelowThePicture, 0});
  level->openWith(level->chair, &game::ChairRepair::hammerCome);
}

}  // namespace scenes
