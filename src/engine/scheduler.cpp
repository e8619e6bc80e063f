/*
 * Resumes waiting routines and fires delayed calls once the world's clocks reach their due times.
 * Starting a routine runs it at once up to its first wait, which writes into the task what to
 * resume and when; later passes compare that with the current frame and time. Stopping and
 * cancelling only mark entries, and the sweep erases the marked ones, along with calls whose owner
 * is gone.
 */
#include "engine/scheduler.h"

#include "engine/systems.h"
#include "engine/world.h"

namespace engine {
namespace {

// Nothing is due in the frame in which it began to wait.
bool hasCome(double due, std::int64_t waitingSince, double now) {
  return world().frame() > waitingSince && now + kTimeSlack >= due;
}

double clockOf(Wait::For kind) {
  return kind == Wait::For::realTime ? world().realTime() : world().time();
}

}  // namespace

void Wait::await_suspend(Routine::Handle routine) const {
  Task& task = *routine.promise().task;
  task.waiting = routine;
  task.waitsFor = what;
  task.due = clockOf(what) + seconds;
  task.waitingSince = world().frame();
}

RoutineId Scheduler::start(Component& owner, Operation operation, Routine routine) {
  const Routine::Handle handle = routine.handle_;
  Task& task = *tasks_.emplace_back(new Task{RoutineId{++started_}, owner, operation, std::move(routine), handle});
  // Linked before the first resume, because a wait finds its task through the promise.
  handle.promise().task = &task;
  resume(task);
  return task.id;
}

void Scheduler::resume(Task& task) {
  task.waiting.resume();
  if (!task.routine.handle_.done()) return;
  task.over = true;
  // The promise has kept any exception that ended the routine; await_resume rethrows it here,
  // inside the guard.
  guarded(task.owner->place(), [&task] { task.routine.await_resume(); });
}

void Scheduler::schedule(Component& owner, Operation method, Callback call, float delay, std::optional<float> period) {
  calls_.push_back({owner, method, std::move(call), world().time() + delay, period, world().frame()});
}

void Scheduler::cancel(const Component& owner, std::optional<Operation> method) {
  for (DelayedCall& call : calls_) call.over |= call.owner.get() == &owner && (!method || call.method == *method);
}

// These loops go by index, because what they call may add to the lists.
void Scheduler::runDue() {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (task.over || task.waitsFor == Wait::For::endOfFrame) continue;
    if (hasCome(task.due, task.waitingSince, clockOf(task.waitsFor))) resume(task);
  }
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    DelayedCall& call = calls_[i];
    if (call.over || !call.owner || !hasCome(call.due, call.waitingSince, world().time())) continue;
    call.over = !call.period;
    // Counted from the due time, not from now, so lateness does not add up: due at 2.0 with a
    // period of 0.5 but run at 2.1, the call is next due at 2.5.
    call.due += call.period.value_or(0);
    call.call();
  }
}

void Scheduler::runEndOfFrame() {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (!tasks_[i]->over && tasks_[i]->waitsFor == Wait::For::endOfFrame) resume(*tasks_[i]);
  }
}

void Scheduler::sweep() {
  std::erase_if(tasks_, [](const auto& task) { return task->over; });
  std::erase_if(calls_, [](const DelayedCall& call) { return call.over || !call.owner; });
}

}  // namespace engine
