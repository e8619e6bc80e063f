// Bowls. Each is a back, its contents and a front, so that things can go inside. Their box shapes are off, and reach
// well above the rim, where a child holds what is poured.
#pragma once

#include <vector>

#include "scenes/props/streams.h"

namespace scenes::props {

struct Filling {
  Sprite picture;  // one of art::kitchen::bowl..., of which bowlMix is white, for tinting
  Color color;
  float alpha = 0;
};

// The big spotted bowl. Its children are the fillings in order, then its front, its stream and its shadow: with seven
// fillings the stream is child 8. It pours `flow` when it is tipped to the right, once that stream is aimed.
Obj mixingBowl(Obj parent, const std::vector<Filling>& fillings, const Flow& flow, const Pose& pose);
Ref<ParticleSystem> streamOf(Obj mixingBowl);
Landing intoBowl(Obj mixingBowl);

// A smaller bowl of glass. Child 0 is what it holds, unseen.
Obj glassBowl(Obj parent, Sprite contents, const Pose& pose);
Landing intoGlassBowl(Obj glassBowl);
// The same with two layers, children 0 and 1, for two creams that may go in one after the other.
Obj glassBowlOfCreams(Obj parent, Sprite first, Sprite second, const Pose& pose);

}  // namespace scenes::props
