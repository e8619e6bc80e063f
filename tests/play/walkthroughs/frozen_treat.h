// What the frozen slushes' walkthroughs check of the ice, the tanks and the treat that is eaten.
#pragma once

#include <initializer_list>
#include <string>

#include "play/player.h"

namespace play::frozen {

// What was made is what is eaten: the slush as it was poured, its crown, its stick and stamps, and every cone filled.
void expectTheTreat(Player& child);
// Every cone the child sauced is on the dish, its sauce drawn over by nothing else of the dish; expectTheTreat holds
// it to this too.
void expectTheSaucedConesInView(Player& child);
// Where ice cream was made, the machine brings the cones to the glass's saucer wholly in view, and goes once empty.
void expectTheMachineToHandOverTheCones(Player& child);

// The machine comes with a little syrup of each flavour, which the ice tipped into its tanks fills with slush.
void expectTheTanksTakeTheIce(Player& child);
// Each small bowl's crushed ice stands on its floor and within its sides.
void expectTheIceInTheBowls(Player& child);

// The tools waiting on the counter for their turn stand a tool's width apart, rather than over one another, once the
// next of them is offered.
void expectToolsApart(Player& child, const std::string& next);
// Pictures a short while apart of what is on its way, so that it is seen moving rather than come in a blink.
void shootOnTheWay(Player& child, std::initializer_list<const char*> moments);

}  // namespace play::frozen
