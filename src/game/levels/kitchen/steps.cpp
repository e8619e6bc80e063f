/*
 * Runs a linked step, or throws an error naming the empty link.
 */
#include "game/levels/kitchen/steps.h"

#include <string>

namespace game::kitchen {

Routine StepLink::operator()() const {
  if (!step_) throw GameError("the kitchen has no step " + std::string(name_));
  return step_();
}

}  // namespace game::kitchen
