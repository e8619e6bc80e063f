// The chocolate roll cake's second set of steps: the mixer, the cream bowls, fruit and juice, the slush machine and
// its glass, crushed ice, water and glitter, the fridge with a door and the jars. Each scene that opens at one of
// them lays all of it out under the stage, beside the recipe, and says where it starts.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "game/levels/roll_cake/roll_cake.h"
#include "game/stages/slush_glass.h"
#include "scenes/props/fruits.h"
#include "scenes/props/kitchen.h"

namespace scenes::roll_cake {

// The juices of the jars, as their pictures' variants and the layers they pour: each its fruit's juice.
inline constexpr std::array kJarJuices{props::kStrawberry.juice, props::kOrange.juice, props::kKiwi.juice,
                                       props::kPlum.juice};

// The cream that the mixer whips up last and that fills the small bowls.
inline constexpr Color kMixerCream = rgb(0xffc9dd);

// Its parts, in the order in which it is laid out.
enum class SecondPart : std::uint8_t { mixer, creamBowls, fruit, juicer, slush, ice, glitter, jars };

// The later stage of each glass of the slush machine, which holds its pictures.
using GlassStages = std::array<int, 4>;

struct SecondSet {
  Ref<DecoManager> slushStage;  // the glass's: it fills the glass at the slush machine's taps
  GlassStages glassStages{};
  // The stage of each part that play comes to only later, for the scene to say when play comes near it.
  std::map<SecondPart, int> laterStages;
};

// Those that a scene comes to, in play.
using SecondParts = std::set<SecondPart>;
inline const SecondParts kAllParts{SecondPart::mixer, SecondPart::creamBowls, SecondPart::fruit,   SecondPart::juicer,
                                   SecondPart::slush, SecondPart::ice,        SecondPart::glitter, SecondPart::jars};

// After the recipe is laid out, which it takes some of its things from. The parts that the scene never comes to are
// laid out all the same, for the level's sake, but their pictures are never loaded; those of the parts it comes to
// `later` are loaded once it says that play is near them.
SecondSet layOutSecondSet(Ref<level3> level, const props::Kitchen& kitchen, const SecondParts& comesTo = kAllParts,
                          const SecondParts& later = {});

// The slush machine, its glass and the glass's decoration.
void layOutSlush(Ref<level3> level, const props::Kitchen& kitchen, SecondSet& set);

// The juices whisked into the chocolate colour it, in the bowl and in all that is made of it after, to the rolls
// that are eaten.
void juicesColourTheChocolate(Ref<level3> level);

// A glass of the slush machine that a scene hands the level at the start, full and topped with ice.
Obj presetGlass(Ref<level3> level, const SecondSet& set, int glass);

}  // namespace scenes::roll_cake
