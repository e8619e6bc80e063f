// Every scene of the game.
#pragma once

#include "engine/catalogue.h"

namespace scenes {

const engine::Catalogue& catalogue();

}  // namespace scenes
