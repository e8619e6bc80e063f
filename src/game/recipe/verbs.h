// What a step can do to a single thing on the counter.
#pragma once

#include "game/prelude.h"

namespace game {

// The alpha of a finished layer. It is far above 1 on purpose: a later fade in small steps leaves the layer opaque.
inline constexpr float kOpaque = 255;

inline constexpr float kSlideTime = 0.5F;

// Steady moves, to a place of the item's parent or of the world, and a steady change of size.
void slide(Obj item, Vec3 to, float time = kSlideTime);
void slideInWorld(Obj item, Vec3 to, float time = kSlideTime);
void resize(Obj item, Vec3 scale, float time = kSlideTime);
// A shake that goes on until the item's tweens are stopped. Asking again while it runs changes nothing.
void rattle(Obj item, Vec2 amount, float time);
void stopTweens(const List<Obj>& items);

// An armed thing has its shape on: it reports contacts, and takes presses if it has a drag tool.
void arm(Obj thing, bool armed = true);
inline void disarm(Obj thing) {
  arm(thing, false);
}
void armAll(const List<Obj>& things, bool armed = true);

// A frozen item neither follows the finger nor glides home, and its release does nothing.
void freeze(Obj item, bool frozen = true);
// Switching a pulse off pauses every tween of the item, so slide it afterwards.
void pulse(Obj item, bool on);
void heartbeat(Obj item, bool on);
void spin(Obj item, bool on);

// Lets the child pick the item up: armed, free, and calling with its pulse or else its heartbeat, if it has either.
void offer(Obj item);
// Brings a row of items back into view, drawn again, and offers each: a set of choices coming back on stage.
void showAndOffer(const List<Obj>& items);
// An item's turn: after `lead` it slides to its place, and `settle` later it is offered.
Routine bringIn(Obj item, Vec3 place, float lead, float settle);
// The reverse.
void retire(Obj item);

// The stream that is the item's child of that index.
Ref<ParticleSystem> streamOf(Obj item, int child = 0);

// For a button or a panel that acts once per showing: hides it, and tells whether it was showing.
bool takeOnce(Obj button);

}  // namespace game
