// A component gives its object a behaviour. Scene data fills its public fields; the engine calls its hooks.
#pragma once

#include <array>
#include <cstring>
#include <optional>

#include "engine/callback.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

// Tells member functions apart, so that routines and delayed calls can be stopped by operation.
class Operation {
 public:
  Operation() = default;
  template <class Member, class Owner>
  Operation(Member Owner::*method) {
    static_assert(sizeof(method) <= sizeof(bytes_));
    std::memcpy(bytes_.data(), &method, sizeof(method));
  }
  bool operator==(const Operation&) const = default;

 private:
  std::array<char, 2 * sizeof(void*)> bytes_{};
};

class Component : public Referable {
 public:
  Component() = default;
  Component(const Component& other) : Referable(), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Obj object() const;
  // The object, for the log.
  const Object* place() const { return object_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is shown.
  bool isLive() const;
  // Takes the component off its object: it stops at once and is gone at the end of the frame.
  void remove();

  // Runs a routine up to its first wait. It goes on while the component is disabled, and dies when the object is
  // hidden; on a hidden object it does not start.
  RoutineId start(Routine routine) { return startAs({}, std::move(routine)); }
  // The same, for a routine that `stop(&Owner::operation)` can end.
  template <class Owner, class... Params, class... Args>
  RoutineId start(Routine (Owner::*operation)(Params...), Args&&... args) {
    return startAs(operation, (static_cast<Owner*>(this)->*operation)(std::forward<Args>(args)...));
  }
  // The same, for a routine of a part that the component owns.
  RoutineId start(Operation operation, Routine routine) { return startAs(operation, std::move(routine)); }
  void stop(RoutineId routine);
  void stop(Operation operation);
  void stopRoutines();

  // Calls a member function after a delay in game time, also when the object is hidden by then.
  template <class Member, class Owner, class... Args>
  void after(float delay, Member Owner::*method, Args... args) {
    schedule(method, callback(static_cast<Owner*>(this), method, std::move(args)...), delay, std::nullopt);
  }
  void after(float delay, Callback call) { schedule({}, std::move(call), delay, std::nullopt); }
  // The same, and then again every `period`, but at most once a frame.
  template <class Member, class Owner>
  void every(float delay, float period, Member Owner::*method) {
    schedule(method, callback(static_cast<Owner*>(this), method), delay, period);
  }
  void cancel(Operation method);
  void cancelCalls();

  // Once, when the object is first shown. Every object of a scene wakes before any starts.
  virtual void onWake() {}
  virtual void onEnable() {}
  // Once, before the first frame in which the component is live.
  virtual void onStart() {}
  // Also when the object is hidden or destroyed.
  virtual void onDisable() {}
  // 50 times a second of game time, before the contacts.
  virtual void onStep() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  // A shape on this object meets a shape on `other`.
  virtual void onContactBegin(Obj /*other*/) {}
  virtual void onContactStay(Obj /*other*/) {}
  virtual void onContactEnd(Obj /*other*/) {}

 private:
  friend class Object;
  friend class World;

  RoutineId startAs(Operation operation, Routine routine);
  void schedule(Operation method, Callback call, float delay, std::optional<float> period);
  // Calls the hooks that the component's state now asks for.
  void settle();

  Object* object_ = nullptr;
  void (*copyTo_)(const Component&, Object&) = nullptr;
  bool enabled_ = true;
  bool removed_ = false;
  bool woken_ = false;
  bool running_ = false;
  bool started_ = false;
};

}  // namespace engine
