// What the platform, or a simulated player, tells the game about fingers and keys.
#pragma once

#include <cstdint>

#include "engine/math.h"

namespace engine {

struct InputEvent {
  enum class Kind : std::uint8_t {
    down,
    move,
    up,
    cancel,     // the system took this touch away
    focusLost,  // every finger is gone
    back,       // the back key went down
  };

  Kind kind = Kind::move;
  Vec2 at;                  // window pixels, y down
  std::int64_t finger = 0;  // any number that tells the fingers apart; the mouse is one of them
};

}  // namespace engine
