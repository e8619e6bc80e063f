// The mixer takes over the counter: the batter's ingredients leave one after another, the kitchen's backdrop changes,
// the bowl rises to pour, and the mixer comes up small beside it. Then the bowl pours its batter into the mixer.
#pragma once

#include "game/prelude.h"

namespace game {

struct MixerCounter {
  Obj sugar, powder, powder2, milk, egg, jug, plates;
  Obj mixingBackdrop, backdrop, table;
  Obj bowl;     // `batter` is its layer of batter, under which all are hidden; `stream` its pouring stream
  Obj machine;  // child 0 is what is poured in
  int batter = 0;
  int stream = 0;
  Ref<AudioSource> pourSound;
};

Routine clearForMixer(MixerCounter counter);
Routine pourIntoMixer(MixerCounter counter);

}  // namespace game
