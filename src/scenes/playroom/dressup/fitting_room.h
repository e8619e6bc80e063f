// What the three dress-up scenes share: a child who stands in a room, the screen's buttons, and the celebration.
#pragma once

#include <string>

#include "scenes/stage.h"

namespace scenes::dressup {

// All the children have one build, so a kind of clothes has one place on them: the middle of its pictures, in px from
// the middle of the head.
namespace place {
inline constexpr Vec2 kBody{0, -150};
inline constexpr Vec2 kHair{0, 10};
inline constexpr Vec2 kEyes{0, 2};
inline constexpr Vec2 kFeet{0, -388};
}  // namespace place

struct RoomPlan {
  Picture backdrop;
  float modelX = 0;
  Sound greeting;
  std::string home;  // the scene that the home button leads to
};

struct FittingRoom {
  Obj model;  // one unit is one px of its pictures, and it hops for joy when the room celebrates
  Obj screen;
  Obj doneButton;  // hidden, like the next two
  Obj waysOn;      // "levelUp", with the buttons "endReplay" and "endNext"
  Obj confetti;
  Ref<ParticleSystem> sparkle;
  Callback celebrate;
};

FittingRoom fittingRoom(const RoomPlan& plan);

// An image on the model, at a place, that a new look fills from the top down. Without a picture it starts hidden.
Obj modelImage(Obj model, Sprite picture, Vec2 at, std::string name = {});

// While `newer` fills in from the top, the old look under it is wiped away down to the same line, so that once the new
// one is whole nothing of the old one shows, however far its ears or feet reached past the new one.
void wipedAwayBy(Obj old, Obj newer);

// A panel that pops away shrinks with a spring, which would leave a tiny copy of it bobbing about at its corner: it is
// not drawn at all while it is that small.
void vanishesWhenTiny(Obj panel);

// A hidden hand whose fingertip is at its position.
Obj hintHand();

}  // namespace scenes::dressup
