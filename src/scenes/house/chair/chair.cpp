// The chair in front of the door: two nails hammered in, and its crack brushed away.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {
namespace {

constexpr float kOffTheEdge = 28;  // in the card's canvas units

}  // namespace

void buildHouseChair() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutDoor(level);
  house::layOutChair(*level);
  // The card stands on the left wall, over the door, so that the mended chair and the girl sitting on it stay in view;
  // a little in from the screen's edge, and its confetti with it.
  house::endsOnCard(level, level->chair.fridgeBack, true, 1.5F, /*onTheLeft=*/true);
  const engine::Obj card = level->levelUp->find("endHome")->parent();
  card->setLocalPosition(card->localPosition() + engine::Vec3{kOffTheEdge, 0, 0});
  const engine::Obj confetti = level->explosion1->object();
  confetti->setPosition(confetti->position() + engine::Vec3{kOffTheEdge / scenes::kCanvasUnitsPerUnit, 0, 0});
  level->openWith(level->chair, &game::ChairRepair::hammerCome);
}

}  // namespace scenes
