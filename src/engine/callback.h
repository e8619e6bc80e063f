// Typed calls that happen later: tween callbacks, delayed calls, and the events that scene data binds.
//
//   callback(this, &PanelHandler::HideMe, panel)   reaches its owner only while that lives, and can be compared
//   button->onClick.add(level, &level1::replay);
//
// A lambda serves too. It should capture Refs, never `this` or a plain pointer.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/error.h"
#include "engine/ref.h"

namespace engine {

// A member function with its owner and its first arguments.
template <class Owner, class Method, class... Given>
struct BoundMethod {
  Ref<Owner> owner;
  Method method;
  std::tuple<Given...> given;

  template <class... Rest>
  requires std::invocable<Method, Owner&, const Given&..., Rest...>
  void operator()(Rest&&... rest) const {
    if (!owner) return;
    guarded(owner->place(), [&] {
      std::apply([&](const Given&... first) { std::invoke(method, *owner, first..., std::forward<Rest>(rest)...); },
                 given);
    });
  }

  bool operator==(const BoundMethod& other) const requires(std::equality_comparable<Given>&&...) {
    return owner == other.owner && method == other.method && given == other.given;
  }
};

template <class Owner, class Method, class... Given>
BoundMethod<Owner, Method, Given...> callback(Ref<Owner> owner, Method method, Given... given) {
  return {owner, method, {std::move(given)...}};
}

template <class Owner, class Method, class... Given>
BoundMethod<Owner, Method, Given...> callback(Owner* owner, Method method, Given... given) {
  return callback(Ref<Owner>(owner), method, std::move(given)...);
}

// Something to call, or nothing. The target may ignore the arguments. An error in it never ends the caller.
template <class... Args>
class CallbackWith {
 public:
  CallbackWith() = default;

  template <class Target>
  requires(!std::same_as<Target, CallbackWith> &&
           (std::invocable<const Target&, Args...> || std::invocable<const Target&>)) CallbackWith(Target target)
      : target_(std::make_shared<Holder<Target>>(std::move(target))) {}

  explicit operator bool() const { return target_ != nullptr; }

  void operator()(Args... args) const {
    // The copy keeps the target alive if it replaces this very callback.
    if (const auto target = target_) guarded(nullptr, [&] { target->call(args...); });
  }

  bool operator==(const CallbackWith& other) const {
    return target_ == other.target_ || (target_ && other.target_ && target_->equals(*other.target_));
  }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual void call(Args... args) const = 0;
    virtual bool equals(const Base& other) const = 0;
  };

  template <class Target>
  struct Holder final : Base {
    explicit Holder(Target given) : target(std::move(given)) {}
    void call([[maybe_unused]] Args... args) const override {
      if constexpr (std::invocable<const Target&, Args...>) {
        target(std::move(args)...);
      } else {
        target();
      }
    }
    bool equals([[maybe_unused]] const Base& other) const override {
      if constexpr (requires { target.operator==(target); }) {
        const auto* same = dynamic_cast<const Holder*>(&other);
        return same && same->target == target;
      }
      return false;
    }
    Target target;
  };

  std::shared_ptr<const Base> target_;
};

using Callback = CallbackWith<>;

// Listeners, called in the order they were added.
template <class... Args>
class EventWith {
 public:
  using Listener = CallbackWith<Args...>;

  void add(Listener listener) { listeners_.push_back(std::move(listener)); }
  template <class Owner, class Method, class... Given>
  void add(Owner owner, Method method, Given... given) {
    add(callback(owner, method, std::move(given)...));
  }
  // For the next raising only.
  void addOnce(Listener listener) { once_.push_back(std::move(listener)); }
  void remove(const Listener& listener) {
    std::erase(listeners_, listener);
    std::erase(once_, listener);
  }
  bool empty() const { return listeners_.empty() && once_.empty(); }

  void operator()(Args... args) {
    const auto once = std::exchange(once_, {});
    for (const Listener& listener : std::vector(listeners_)) listener(args...);
    for (const Listener& listener : once) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
  std::vector<Listener> once_;
};

using Event = EventWith<>;

}  // namespace engine
