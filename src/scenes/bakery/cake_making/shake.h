// The milkshake glass as the rounds draw it, and the buttons that choose the pictures for its face.
#pragma once

#include "scenes/bakery/cake_making/making.h"
#include "scenes/builders.h"

namespace scenes::cake_making {

// The glass's pictures are drawn at this part of its size and this far below its place, so that at its full size in
// the middle of the stage, where it is decorated, it stands on the counter: its topping clear of the shelf above, and
// room under its foot for the button to the next shake.
inline constexpr float kLook = 0.68F;
inline constexpr float kLookDrop = 0.58F;  // how far the glass's look stands below its place
inline constexpr Vec2 kLookBelow{0, -kLookDrop};
constexpr Vec2 inGlass(Vec2 at) {
  return at * kLook + kLookBelow;
}

// The blender's lid has one place on the counter, in front of the machine's feet where it waits, clear of the board,
// of the milk and the sugar as they pour, and of the glass and the jug's way to it: its hinge, in the world. It lies
// there whenever it is off the jug.
inline constexpr Vec2 kLidLies{2.95F, -4.88F};

// Where the face's three parts sit on a glass.
inline constexpr Vec2 kFaceAt[game::ShakeDecoration::kParts] = {{-0.62F, 0.55F}, {0.62F, 0.55F}, {0, -0.72F}};

// Each picture on the glass reads plainly from across the table, and each, with the cream piped round it, lies wholly
// on the glass: the two eyes side by side just fill its width, clear of its sides and of each other. A part is painted
// in through its spots, in a ring round its middle, each growing as the bag pipes it.
inline constexpr float kFaceScale = 1.3F;
inline constexpr int kSpots = 5;
inline constexpr float kSpotRing = 0.08F;    // of the spots round a part's middle, in its space
inline constexpr float kSpotPainted = 0.5F;  // a painted spot's scale: the five together just cover the part's picture
// A mouth's garnish is a picture twice a sticker's size: it is drawn at half an eye's scale, so that it too lies
// within its cream.
inline constexpr float kMouthPicture = 0.5F;
constexpr float pictureScale(int part) {
  return part == 2 ? kMouthPicture : 1;
}
// The mouth's smile is wider than an eye, as a face's is: the whole part, its spots with it, is drawn this much larger.
inline constexpr float kMouthWider = 1.75F;
constexpr float partSize(int part) {
  return part == 2 ? kMouthWider : 1;
}

// The eyes sit on dollops of the bag's cream; the mouth, a smile of fruit, is painted straight onto the glass, so that
// its shape is the smile's own.
constexpr bool hasCream(int part) {
  return part != 2;
}

// The bag's pink cream, piped as a dollop at a painted spot: a little wider than the spot, so that it rims the picture.
void pipedCream(Obj parent, Vec2 at, float scale);

// On a glass of the row at the end the face the child piped in a round: each part's cream with its picture on it.
void paintedFace(Obj glass, int round);

// The cream that puffs out of the bag's tip as a part is finished, about the glass's middle and clear of its rim.
Ref<ParticleSystem> creamPuffs(Obj glass);

// The pictures offered for a part of a round's face: two eyes from the stamps, and a mouth from the garnishes.
Picture facePicture(int round, int part, int choice);

// The cone that paints, with its tip (child 0) and the drop at the tip, and the three guides on the glass of what it
// paints; and the crock it stands in, which this gives back.
Obj pipingBag(CakeMakingManager& level);

// For each round a row of buttons, each opening a grid of pictures for one part of the face.
void decorationControls(Ref<CakeMakingManager> level, Obj hud);

// Brought to the glass the jug is drawn above its rim, and the pieces of fruit in it stay inside its walls.
void jugKeepsItsShape(game::FruitJuicer& f);

// The place on the glass of the part whose pictures are open glows, so that the child sees where the picture will go.
void chosenPlaceGlows(Ref<CakeMakingManager> level);

// The milk's cap comes off onto the counter as the bottle pours, and goes back on once it is done.
void capOffToPour(const CakeMakingManager& level);

// The round's fruit's stalk, leaf or hull stays on the board when its piece goes into the jug.
void stalkStaysOnTheBoard(const CakeMakingManager& level);

}  // namespace scenes::cake_making
