// Fruit, and the board and plates that it is cut and carried on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/fruit.h"
#include "game/recipe/stages/cutting.h"
#include "scenes/stage.h"

namespace scenes::props {

struct Fruit {
  Picture whole;
  std::array<Picture, 3> pieces;  // from right to left, which together look like the whole
  Picture slice;
  Color juice;  // what it makes in a juicer, and what every bowl, tank and glass of that juice shows
};

inline constexpr Fruit kStrawberry{art::fruit::strawberry, art::fruit::strawberryPiece, art::fruit::strawberrySlice,
                                   rgb(0xff7aa2)};
inline constexpr Fruit kOrange{art::fruit::orange, art::fruit::orangePiece, art::fruit::orangeSlice, rgb(0xff9a3d)};
inline constexpr Fruit kKiwi{art::fruit::kiwi, art::fruit::kiwiPiece, art::fruit::kiwiSlice, rgb(0x74d957)};
inline constexpr Fruit kPlum{art::fruit::plum, art::fruit::plumPiece, art::fruit::plumSlice, rgb(0xb67ef0)};
inline constexpr Fruit kWatermelon{art::fruit::watermelon, art::fruit::watermelonPiece, art::fruit::watermelonSlice,
                                   rgb(0xff7aa2)};
inline constexpr std::array kFruits{kStrawberry, kOrange, kKiwi, kPlum, kWatermelon};

// Where a fruit lies on the board.
inline constexpr Vec2 kCuttingPlace{-0.3F, -0.1F};

// Its box shape is off.
Obj cuttingBoard(Obj parent, const Pose& pose);
// Child 0 is a group in its middle, for what it carries.
Obj plate(Obj parent, const Pose& pose);

// A fruit that rides on the board: on the cutting place at first, and at `destination` once a step has moved
// its object from `start` to `aside`.
// Child 0 is its body, which is tagged "Finish", has a box shape that is on, and has the three pieces as children.
// Child 1 holds three arrows on the first cut; they are on the second once they have the local position of piece 1.
Obj fruitToCut(Obj board, const Fruit& fruit, Vec2 start, CuttingStage::Aside aside, Vec2 destination);

// A fruit's three pieces as they lie once it has been cut on the board, at the size that it was cut.
Obj cutPieces(Obj parent, const Fruit& fruit, const Pose& pose);

// A slice, with further slices as its children at these places, taken from the fruits in turn.
Obj slices(Obj parent, const std::vector<Fruit>& fruits, const std::vector<Vec2>& places, const Pose& pose);

// A plate of fruit on its way into a jug.
struct Tipping {
  Obj plate;
  List<Obj> servings;  // on the plate; they slide off and are hidden
  Obj jug;
  float mouth = 0;      // how far above the jug's middle its opening is
  float above = 0.85F;  // how far above the opening the plate tips, which a jug under the banner takes lower
  List<Obj> pieces;     // in the jug; they are shown, and fall to where they were built
};

// The plate floats over the jug from wherever it is, the fruit drops in after one second, and the plate leaves the
// stage.
Clip tipping(std::string name, const Tipping& scene);

}  // namespace scenes::props
