// Checked handles. A Ref reads as empty once its target is gone, and using an empty one throws a GameError, so game
// code cannot reach freed memory.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/error.h"

namespace engine {

// Base of everything that a Ref can point at. Each takes a slot in a table of generations, and its death moves that
// generation on.
class Referable {
 protected:
  Referable();
  Referable(const Referable&) : Referable() {}
  Referable& operator=(const Referable&) { return *this; }
  ~Referable();

 private:
  template <class T>
  friend class Ref;

  inline static constinit std::vector<std::uint32_t> generations_;
  inline static constinit std::vector<std::uint32_t> freeSlots_;
  std::uint32_t slot_;
};

template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Referable*>(target)->slot_;
    generation_ = Referable::generations_[slot_];
  }
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(Ref<Derived> other) : Ref(other.get()) {}

  // The target, or null.
  T* get() const { return target_ && Referable::generations_[slot_] == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const {
    T* target = get();
    if (!target) throwMissing(typeid(T*));
    return *target;
  }
  T* operator->() const { return &**this; }
  friend bool operator==(Ref a, Ref b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

class Object;
using Obj = Ref<Object>;

}  // namespace engine
