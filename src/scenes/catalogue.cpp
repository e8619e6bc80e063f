#include "scenes/catalogue.h"

#include "art/dishes.h"
#include "scenes/builders.h"

namespace scenes {

const engine::Catalogue& catalogue() {
  static const engine::Catalogue kAll{
      .scenes =
          {
              // The frame. The first scene opens the game.

              // Sweets. Where scenes share a name, the name opens the first.

              // The playroom.
          },
      .commonBooks = {"sweets", "frame"},
      .planned = {"level3", "level4", "level5", "level6"},
      .standIn = "frame/selection",
  };
  return kAll;
}

}  // namespace scenes
