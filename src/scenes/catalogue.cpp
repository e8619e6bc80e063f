#include "scenes/catalogue.h"

#include "art/dishes.h"
#include "scenes/builders.h"
#include "scenes/frame/persistent.h"

namespace scenes {

// Builds the table on the first call and returns the same object on every later one. C++
// initialises function-local statics once, even if several threads make the first call together,
// so callers need no set-up step before asking for it.
const engine::Catalogue& catalogue() {
  // Declared before the table because the table's initialiser reads it. The three slush entries
  // share it as their `self`, while only "sweets/slush" also takes it as its aliases, so both
  // replay names lead to that one entry. The strings are matched as text: the space in
  // "level10Part2 1" belongs to the name.
  static const std::vector<std::string> kSlushReplays{"level10Part2", "level10Part2 1"};
  // An id is unique here but a name need not be: "level4" stands on both "sweets/donuts" and
  // "diner/pizza", and the donuts come first. Keep a dish's main scene above its stations, as
  // "sweets/roll-cake" stands above its mixer, ice and jug, or the shared name "level3" would open
  // a station instead. Fields left out, such as the playroom's names or the stations' icons, keep
  // their defaults. Designated initialisers must follow the order in which the struct declares its
  // members, so a new field goes in its declared place. `standIn` repeats an id from the list as
  // plain text; rename the two together.
  static const engine::Catalogue kAll{
      .scenes =
          {
              // The frame. The first scene opens the game.
              {.id = "frame/title", .name = "MainScene", .aliases = {"Home", "HomeTitle"}, .build = buildTitle},
              {.id = "frame/selection", .name = "selection", .aliases = {"Selection", "mene"}, .build = buildSelection},
              {.id = "frame/sweets", .name = "Selection1", .build = buildSweets, .icon = art::dishes::sweets},
              {.id = "frame/shop", .name = "Shop", .build = buildShop, .icon = art::dishes::shop},
              {.id = "frame/consent", .name = "ConsentScene", .build = buildConsent},

              // Sweets. Where scenes share a name, the name opens the first.
              {.id = "sweets/slush",
               .name = "level1",
               .self = kSlushReplays,
               .aliases = kSlushReplays,
               .build = buildSlush,
               .icon = art::dishes::slush},
              {.id = "sweets/slush-juice",
               .name = "level1",
               .self = kSlushReplays,
               .build = buildSlushJuice,
               .icon = art::dishes::slushJuice},
              {.id = "sweets/slush-twin",
               .name = "level1",
               .self = kSlushReplays,
               .build = buildSlushTwin,
               .icon = art::dishes::slushTwin},
              {.id = "sweets/cupcake",
               .name = "level2",
               .self = {"level3"},
               .build = buildCupcake,
               .icon = art::dishes::cupcake},
              {.id = "sweets/cupcake-shapes",
               .name = "level2",
               .self = {"level3"},
               .build = buildCupcakeShapes,
               .icon = art::dishes::cupcakeShapes},
              {.id = "sweets/frozen-slush",
               .name = "level5",
               .build = buildFrozenSlush,
               .icon = art::dishes::frozenSlush},
              {.id = "sweets/frozen-slush-crusher", .name = "level5", .build = buildFrozenSlushCrusher},
              {.id = "sweets/frozen-slush-crushed-ice", .name = "level5", .build = buildFrozenSlushCrushedIce},
              {.id = "sweets/frozen-slush-glitter", .name = "level5", .build = buildFrozenSlushGlitter},
              {.id = "sweets/frozen-slush-juicer", .name = "level5", .build = buildFrozenSlushJuicer},
              {.id = "sweets/frozen-slush-mixer", .name = "level5", .build = buildFrozenSlushMixer},
              {.id = "sweets/roll-cake", .name = "level3", .build = buildRollCake, .icon = art::dishes::rollCake},
              {.id = "sweets/roll-cake-mixer", .name = "level3", .build = buildRollCakeMixer},
              {.id = "sweets/roll-cake-ice", .name = "level3", .build = buildRollCakeIce},
              {.id = "sweets/roll-cake-jug", .name = "level3", .build = buildRollCakeJug},
              {.id = "sweets/roll-cake-glitter", .name = "level3", .build = buildRollCakeGlitter},
              {.id = "sweets/roll-cake-fridge", .name = "level3", .build = buildRollCakeFridge},
              {.id = "sweets/roll-cake-fruit", .name = "level3", .build = buildRollCakeFruit},
              {.id = "sweets/roll-cake-hammer", .name = "level3", .build = buildRollCakeHammer},
              {.id = "sweets/roll-cake-crushed-ice", .name = "level3", .build = buildRollCakeCrushedIce},
              {.id = "sweets/donuts", .name = "level4", .build = buildDonuts, .icon = art::dishes::donuts},
              {.id = "sweets/doll-cake", .name = "level6", .build = buildDollCake, .icon = art::dishes::dollCake},
              {.id = "sweets/doll-cake-cones", .name = "level6", .build = buildDollCakeCones},
              {.id = "sweets/doll-cake-shapes", .name = "level6", .build = buildDollCakeShapes},
              {.id = "sweets/covered-cake",
               .name = "level7",
               .build = buildCoveredCake,
               .icon = art::dishes::coveredCake},
              {.id = "sweets/covered-cake-flour", .name = "level7", .build = buildCoveredCakeFlour},
              {.id = "sweets/covered-cake-topping", .name = "level7", .build = buildCoveredCakeTopping},
              {.id = "sweets/fruit-drink", .name = "level8", .build = buildFruitDrink, .icon = art::dishes::fruitDrink},
              {.id = "sweets/tray-cake", .name = "level9", .build = buildTrayCake, .icon = art::dishes::trayCake},
              {.id = "sweets/tray-cake-photo", .name = "level9", .build = buildTrayCakePhoto},
              {.id = "sweets/tray-cake-shelf", .name = "level9", .build = buildTrayCakeShelf},
              {.id = "sweets/tray-cake-cheese", .name = "level9", .build = buildTrayCakeCheese},
              {.id = "sweets/tray-cake-candles", .name = "level9", .build = buildTrayCakeCandles},
              {.id = "sweets/tray-cake-cones", .name = "level9", .build = buildTrayCakeCones},

              // The playroom.
              {.id = "playroom/makeup", .build = buildMakeUp, .icon = art::dishes::makeup},
              {.id = "playroom/dressup", .build = buildDressup, .icon = art::dishes::dressup},
              {.id = "playroom/dressup-scroll", .build = buildDressupScroll, .icon = art::dishes::dressupScroll},
              {.id = "playroom/outfit", .build = buildOutfit},
              {.id = "playroom/picnic", .build = buildPicnic},

              // The diner. The sweets' "level10" is its batter too.
              {.id = "diner/pizza", .name = "level4", .build = buildPizza, .icon = art::dishes::pizza},
              {.id = "diner/chocolate-cake",
               .name = "level7",
               .build = buildChocolateCake,
               .icon = art::dishes::chocolateCake},
              {.id = "diner/batter",
               .name = "level10",
               .aliases = {"level10"},
               .build = buildBatter,
               .icon = art::dishes::batter},
          },
      .buildPersistent = buildPersistent,
      .commonBooks = {"sweets", "frame"},
      .planned = {"diner/level1", "diner/level2", "diner/level3", "diner/level5", "diner/level6", "diner/level8",
                  "diner/level9"},
      .standIn = "frame/selection",
  };
  // The reference stays valid after the return because the table is static and lives until the
  // program ends. It is const, so every caller reads the same unchanging list.
  return kAll;
}

}  // namespace scenes
