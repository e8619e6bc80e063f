// What the bakery's dough walkthroughs share: the five ingredients poured, each seen as it pours.
#pragma once

#include <string>

#include "game/levels/cake_making/cake_making.h"
#include "play/walkthrough.h"

namespace play::making {

// Each ingredient pours as soon as it touches the bowl, and the next comes once it has gone. Each is seen mid-pour,
// and the egg as it opens over the bowl.
inline void pourTheDough(Player& child) {
  using game::CakeMakingManager;
  for (const char* ingredient : {"flour", "waterjug", "Egg", "MilkJug", "Sugar"}) {
    child.waitUntilPressable(ingredient);
    child.drag(ingredient, "bowl");
    const engine::Obj item = child.waitUntilShown(ingredient);
    if (std::string(ingredient) == "Egg") {
      const engine::Obj open = item->child(2);
      child.waitUntil([open] { return open->active(); }, "the egg to open");
      child.shoot("the egg cracks");
      continue;
    }
    const auto stream = item->child(CakeMakingManager::kStream)->get<engine::ParticleSystem>();
    child.waitUntil([stream] { return stream->isEmitting(); }, std::string(ingredient) + " to pour");
    child.wait(1.5F);
    child.shoot(std::string("the ") + ingredient + " pours");
  }
}

}  // namespace play::making
