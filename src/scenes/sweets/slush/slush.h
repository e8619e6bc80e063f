// The rainbow slush: four colours are mixed in small bowls, go into the machine, and fill a glass in layers.
#pragma once

#include "game/levels/slush/slush.h"
#include "scenes/props/end_panel.h"

namespace scenes {

// The kitchen and the whole recipe, from the big bowl to the last bite. A variant adds its own stage to it. The end
// card stands aside of the glass unless something else stands there.
game::Ref<game::level1> layOutSlush(props::CardPlace card = props::CardPlace::aside);

}  // namespace scenes
