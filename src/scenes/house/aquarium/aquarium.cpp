// The aquarium's glass is wiped clean, and the fish are happy.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {

void buildHouseAquarium() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutAquarium(*level);
  // The card stands on the wall right of the tank, clear of its glass, the lamp and the screen's edge, just above the
  // bucket.
  house::endsOnCard(level, level->aquarium.dustAqback, false, 1.2F, {.at = {456, -24}, .scale = 0.5F});
  level->openWith(level->aquarium, &game::Aquarium::AqCome);
}

}  // namespace scenes
