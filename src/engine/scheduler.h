// Keeps the waiting routines and the delayed calls, and runs those that are due. Game code uses it through Component.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"

namespace engine {

// One run of a routine.
struct Task {
  RoutineId id;
  Ref<Component> owner;
  Operation operation;
  Routine routine;
  std::coroutine_handle<> waiting;  // the routine itself, or one that it awaits
  Wait::For waitsFor = Wait::For::gameTime;
  double due = 0;
  std::int64_t waitingSince = 0;
  bool over = false;
};

class Scheduler {
 public:
  RoutineId start(Component& owner, Operation operation, Routine routine);
  void schedule(Component& owner, Operation method, Callback call, float delay, std::optional<float> period);

  // A stopped routine is only marked, since it may be the one that is running; `sweep` frees it.
  template <class Test>
  void stopWhere(const Component& owner, Test test) {
    for (const auto& task : tasks_) task->over |= task->owner.get() == &owner && test(*task);
  }
  // Without a method: all of the owner's calls.
  void cancel(const Component& owner, std::optional<Operation> method);

  void runDue();
  void runEndOfFrame();
  void sweep();

 private:
  struct DelayedCall {
    Ref<Component> owner;
    Operation method;
    Callback call;
    double due;
    std::optional<float> period;
    std::int64_t waitingSince;
    bool over = false;
  };

  static void resume(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<DelayedCall> calls_;
  std::uint64_t started_ = 0;
};

}  // namespace engine
