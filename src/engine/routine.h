// Routines: coroutines that wait for time to pass.
//
//   Routine level1::spoonCome() {
//     co_await seconds(0.8F);
//     slide(spoon, {-5.14F, -0.91F});
//   }
//
// Component::start runs one up to its first wait. A routine may also `co_await` another, which then runs as part of it.
// Take arguments by value, and never make a capturing lambda a routine: both must outlive the first wait. GCC 12
// destroys braced temporaries inside a co_await expression twice, so name such arguments first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct Task;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct [[nodiscard]] Wait : std::suspend_always {
  enum class For : std::uint8_t { gameTime, realTime, endOfFrame };

  void await_suspend(Routine::Handle routine) const;

  For what;
  float seconds;
};

// Waits in game time. Even a wait of 0 lasts until the next frame.
inline Wait seconds(float time) {
  return {{}, Wait::For::gameTime, time};
}
inline Wait nextFrame() {
  return seconds(0);
}
// Waits whatever the time scale.
inline Wait realSeconds(float time) {
  return {{}, Wait::For::realTime, time};
}
inline Wait endOfFrame() {
  return {{}, Wait::For::endOfFrame, 0};
}

// Names one run of a routine.
enum class RoutineId : std::uint64_t { none };

}  // namespace engine
