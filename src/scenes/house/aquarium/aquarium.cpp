// The aquarium's glass is wiped clean, and the fish are happy.
#include "scenes/builders.h"
#include "scenes/house/house.h"

namespace scenes {

void buildHouseAquarium() {
  const Ref<game::level2k> level = house::houseLevel();
  house::layOutAquarium(*level);
  house::endsWithoutPanel(*level);
  level->openWith(level->aquarium, &game::Aquarium::AqCome);
}

}  // namespace scenes
