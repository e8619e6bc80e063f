// The aquarium's glass is wiped clean, and the fish are happy.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {

void buildHouseAquarium() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutAquarium(*level);
  house::endsOnCard(level, level->aquarium.dustAqback, false, 1.2F);
  level->openWith(level->aquarium, &game::Aquarium::AqCome);
}

}  // namespace scenes
