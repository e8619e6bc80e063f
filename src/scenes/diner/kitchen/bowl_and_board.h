// The kitchen's things that several dishes build alike: the board on which three vegetables are cut with "knife3",
// the big mixing bowl, its shakers, and the egg that is cracked into it.
#pragma once

#include <functional>
#include <span>

#include "scenes/diner/kitchen/kitchen_room.h"
#include "scenes/props/vegetables.h"

namespace scenes::kitchen {

// The board and its knife wait below the stage, each under its place.
void vegetableBoard(levelFries& level, std::span<const props::Vegetable> kinds);

// Three pieces of a vegetable, as the board cut them, side by side: one, with the others as its children.
Obj threePieces(Obj parent, Sprite piece, Pose pose);

// The mixing bowl, named "bowl", below the stage under `x`: its back, then what `fill` puts in it as its children in
// the order that the dish's steps count them, then its front. Its shape is off.
Obj mixingBowl(float x, float scale, const std::function<void(Obj bowl)>& fill);
// Makes the hand mixer, once it is held against `vessel` (which has a child "front"), turn its blade inside it.
Obj handMixerFor(Obj mixer, Obj vessel);
// The seasonings, which the bowl's layers take on: white specks, tinted.
Obj seasoning(Obj bowl, Color color);

// Five shakers named "saltM", each waiting below its place, with its stream as child 0.
List<Obj> shakers(Vec2 place, Obj bowl);

// An egg with its shell as its own picture, and the halves and the yolk as its children, not drawn. Its clip lifts it
// over the bowl, opens it and drops the yolk, which fades in as `yolkInBowl`; the shell's halves fall away and fade.
Obj crackingEgg(Vec2 place);
Clip cracking(std::string name, Obj egg, Obj bowl, Obj yolkInBowl);

// The diners who come to the table when the dish is served, the table they sit at, the prompt to take a bite over
// `treat`; the crumbs of a bite are the room's.
void mealTable(levelFries& level, Vec2 treat);

}  // namespace scenes::kitchen
