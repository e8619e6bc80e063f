/*
 * Turns changes of a component's state into hook calls, and passes its routines and delayed calls
 * to the world's scheduler. setEnabled and remove only set flags and leave it to settle to compare
 * these with what has already been called.
 */
#include "engine/component.h"

#include "engine/systems.h"
#include "engine/world.h"

namespace engine {
namespace {

Scheduler& scheduler() {
  return world().systems().scheduler;
}

}  // namespace

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  settle();
}

void Component::remove() {
  // Set first, so that settle does not wake a component that never woke, and startAs refuses
  // routines that onDisable tries to start.
  removed_ = true;
  stopRoutines();
  cancelCalls();
  settle();
  world().toSweep_.push_back(object_);
}

// A hook may change the state again, so each stage looks at it afresh.
void Component::settle() {
  // While the world is building, changes are only recorded in the flags.
  if (world().building_) return;
  if (!woken_ && !removed_ && object_->shown()) {
    // Set before the hook, so a nested settle does not wake it twice.
    woken_ = true;
    guarded(object_, [this] { onWake(); });
  }
  if (running_ == (woken_ && isLive())) return;
  // Flipped before the hook for the same reason: a change made inside it is measured against the
  // new state.
  running_ = !running_;
  if (running_ && !started_) world().unstarted_.push_back(this);
  guarded(object_, [this] { running_ ? onEnable() : onDisable(); });
}

RoutineId Component::startAs(Operation operation, Routine routine) {
  if (removed_ || !object_->shown()) return RoutineId::none;
  return scheduler().start(*this, operation, std::move(routine));
}

void Component::stop(RoutineId routine) {
  scheduler().stopWhere(*this, [routine](const Task& task) { return task.id == routine; });
}

void Component::stop(Operation operation) {
  scheduler().stopWhere(*this, [operation](const Task& task) { return task.operation == operation; });
}

void Component::stopRoutines() {
  scheduler().stopWhere(*this, [](const Task&) { return true; });
}

void Component::schedule(Operation method, Callback call, float delay, std::optional<float> period) {
  scheduler().schedule(*this, method, std::move(call), delay, period);
}

void Component::cancel(Operation method) {
  scheduler().cancel(*this, method);
}

void Component::cancelCalls() {
  scheduler().cancel(*this, std::nullopt);
}

}  // namespace engine
