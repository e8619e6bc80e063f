// What drinks are served in and made with: a tall glass, the flavour machine, and the crate that fruit is chosen from.
#pragma once

#include <functional>

#include "scenes/props/appliances.h"
#include "scenes/stage.h"

namespace scenes::props {

// A tall glass, drawn by its back. Children, which steps rely on: 0 the plain juice that is poured in first, unseen,
// 1 the drink, which takes its picture from a flavour and starts unseen over the juice, 2 the area that takes stamps,
// with its shape off, 3 its front, and 4 to 6 the places for a rim, a straw and a garnish, hidden. Its box shape is
// off.
struct TallGlass {
  static constexpr float kMouth = 2.02F;  // over the pivot, as is the foot under it
  static constexpr float kFoot = -2.04F;

  Obj glass;
  Obj drink;
  Obj juice;
  Obj scope;
  Obj rim;
  Obj straw;
  Obj garnish;
};
TallGlass tallGlass(Obj parent, Sprite drink, const Pose& pose);

// The jug floats over the glass from wherever it met it, pours until the juice is in, and goes back onto its motor.
Clip pourIntoGlass(std::string name, const Juicer& juicer, const TallGlass& glass);

// A dispenser that a tall glass stands in at 0.51 of its size, 0.1 left of and 0.07 below the machine's pivot.
// Child 0 is its button, with a box shape that is off; child 1 the drops that fall while it runs; child 2 its window,
// empty and hidden until a flavour is chosen.
struct FlavourMachine {
  Obj machine;
  Obj button;
  Obj window;
};
FlavourMachine flavourMachine(Obj parent, const Pose& pose);
// From the moment a flavour is picked, the window shows its syrup and the drops fall in its colour. The flavours are
// the drink's pictures, in the order of `art::drink::machineWindow`; `picked` says whether a choice has been made.
void showFlavourInMachine(const FlavourMachine& machine, Obj drink, const List<Sprite>& flavours,
                          std::function<bool()> picked);

// A low wooden crate: what it holds are its children, drawn between its back and its front slat.
Obj fruitCrate(Obj parent, const Pose& pose);

}  // namespace scenes::props
