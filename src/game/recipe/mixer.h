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

// For a level that keeps these fields under the names its mixer has always had; the tools are its batter stage's, if
// it has one.
template <class Level>
MixerCounter mixerCounterOf(const Level& level, int batter, int stream) {
  if constexpr (requires { level.batter.powder; }) {
    const auto& tools = level.batter;
    return {tools.sugar, tools.powder,      tools.powder2,  tools.milk,   tools.egg,
            tools.jug,   level.platesItems, level.bgmixing, level.bgBack, level.table,
            level.bowl,  level.machineM,    batter,         stream,       level.waterSound};
  } else {
    return {level.sugar, level.powder,      level.powder2,  level.milk,   level.egg,
            level.jug,   level.platesItems, level.bgmixing, level.bgBack, level.table,
            level.bowl,  level.machineM,    batter,         stream,       level.waterSound};
  }
}

Routine clearForMixer(MixerCounter counter);
Routine pourIntoMixer(MixerCounter counter);

}  // namespace game
