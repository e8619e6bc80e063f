// Lets a toddler loose on a scene, and judges how that went.
//
// A run passes if it reaches the scene's end with no error logged, and no stream and no looping sound but the music is
// left running. A level ends with its end panel, and a story by leading to another scene. Any other screen has no end:
// it is played for a set time, and a child who goes through one of its doors is brought back. Where one press reaches
// the end sooner than that, the toddler plays the scene again from the start, leaving that press alone for as long,
// so that its run tries the scene and not just the way out of it.
#pragma once

#include <memory>
#include <string>

#include "play/rig.h"

namespace play {

struct Verdict {
  bool finished = false;
  int errors = 0;
  std::string trouble;  // empty if the run passed
};

struct Trial {
  std::unique_ptr<Rig> rig;  // of the run that was judged
  Verdict verdict;
};

Trial runTrial(const engine::Catalogue& catalogue, const engine::SceneEntry& scene, Rig::Options options);

struct Seeds {
  int first = 1;
  int last = 1;
};

// Runs every seed in a process of its own, so that it repeats exactly whatever ran before it and a crash costs one run.
// Prints the seeds that fail, and then "ID runs=N finished=N errors=N". True if all passed.
bool runTrials(const engine::Catalogue& catalogue, const engine::SceneEntry& scene, Seeds seeds, int jobs,
               Rig::Options options);

}  // namespace play
