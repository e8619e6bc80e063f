// The game speaks the engine's language. Every header under game/ starts from this one.
#pragma once

#include "engine/engine.h"

namespace game {
using namespace engine;
}
