// An object is a node of the scene's tree: a name, a pose, a place in the draw order, children and components.
// Sprites and widgets share the one tree and the one world space.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Graphic;
class Visual;

// Sorting layers, from back to front.
enum class Layer : std::uint8_t { backdrop, items, ui, particle, panel, ad, system };

// What is added to a pose only when it is drawn, so that it can neither drift nor fight a move.
struct Flourish {
  Vec3 position;  // in world units
  Vec3 rotation;
  Vec3 scale;
  bool pressed = false;  // a button under a finger is drawn a little smaller

  bool operator==(const Flourish&) const = default;
};

class Object final : public Referable {
 public:
  // A new object, as the last child of `parent` or, without one, at the top of the scene.
  static Obj create(std::string name = {}, Obj parent = {});

  std::string name;
  std::string tag;
  Flourish flourish;

  // The name read as a whole number; an error if it is none.
  int number() const;
  std::optional<int> tryNumber() const;
  // "hud/coins/total"
  std::string path() const;

  // Its own flag, and whether it and all its ancestors are active.
  bool active() const { return active_; }
  bool shown() const { return shown_; }
  void setActive(bool active);
  void show() { setActive(true); }
  void hide() { setActive(false); }
  // Hides the object at once; it and its descendants are gone at the end of the frame.
  void destroy();
  // Moves the object to the top of the tree and keeps it over scene changes.
  void persist();
  // A copy of the object and its descendants at the top of the scene, with the same local pose. Handles in the copied
  // components still point where those of the template do.
  Obj clone() const;

  Obj parent() const;
  // Keeps the world pose, and makes the object the last child. Without a parent it goes to the top of the scene.
  void setParent(Obj parent);
  int childCount() const { return static_cast<int>(children_.size()); }
  Obj child(int index) const;
  List<Obj> children() const;
  // The first descendant of that name, hidden or not, or none.
  Obj find(std::string_view descendant) const;
  // Whether this is `ancestor` or lies under it.
  bool isWithin(Obj ancestor) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);

  Vec3 localPosition() const { return position_; }
  void setLocalPosition(Vec3 position);
  Vec3 position() const;
  // Under a parent of scale 0 there is no such place, and the object stays.
  void setPosition(Vec3 position);
  // Degrees about x, y and z, each from 0 to 360; positive z turns counter-clockwise.
  Vec3 localRotation() const;
  void setLocalRotation(Vec3 degrees);
  Vec3 rotation() const;
  void setRotation(Vec3 degrees);
  // The world turn about z alone.
  float angle() const { return rotation().z; }
  void setAngle(float degrees) { setRotation({0, 0, degrees}); }
  // Scales are local.
  Vec3 scale() const { return scale_; }
  void setScale(Vec3 scale);
  void setScale(float scale) { setScale(Vec3::all(scale)); }
  const Affine& toWorld() const;

  // Things are drawn by layer, order, depth and tree order. An object without a layer or order of its own takes its
  // parent's, so an item of many pictures rises as one; its lift is added to the order, to get in front of or behind
  // something that slips between those pictures.
  Layer layer() const;
  void setLayer(Layer layer) { layer_ = layer; }
  int order() const;
  void setOrder(int order) { order_ = order; }
  void setLift(int lift) { lift_ = lift; }

  // Adds a component. Once the scene is built, it wakes at once if the object is shown.
  template <class T, class... Args>
  Ref<T> add(Args&&... args);
  // The first component of that type, or none.
  template <class T>
  Ref<T> get() const;
  template <class T>
  List<Ref<T>> getAll() const;
  // The same, on this object or else its nearest ancestor that has one.
  template <class T>
  Ref<T> getAbove() const;
  // Switches a component that the object must have.
  template <class T>
  void enable(bool enabled = true) const {
    get<T>()->setEnabled(enabled);
  }
  template <class T>
  void disable() const {
    enable<T>(false);
  }

  // Short ways to the object's sprite renderer or image, which it must have.
  float alpha() const;
  void setAlpha(float alpha);
  Sprite sprite() const;
  void setSprite(Sprite sprite);

 private:
  friend class Component;
  friend class Contacts;
  friend class World;
  friend struct Placement;

  struct Hooks {
    bool step;
    bool frame;
    bool lateFrame;
  };

  Object() = default;
  void attach(std::unique_ptr<Component> component, Hooks hooks);
  void moveUnder(Object& parent);
  void copyFrom(const Object& other);
  void poseChanged();
  void activityChanged();
  void updateShown(std::vector<Component*>& affected);
  Vec2 worldScale() const;
  float depth() const;
  Graphic& graphic() const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Visual*> visuals_;
  Vec3 position_;
  Vec3 rotation_;
  Vec3 scale_{1, 1, 1};
  mutable Affine toWorld_;
  mutable bool stale_ = true;
  std::optional<Layer> layer_;
  std::optional<int> order_;
  int lift_ = 0;
  bool active_ = true;
  bool shown_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
};

template <class T, class... Args>
Ref<T> Object::add(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  const Ref<T> added = *component;
  if constexpr (std::is_copy_constructible_v<T>) {
    component->Component::copyTo_ = [](const Component& from, Object& to) { to.add<T>(static_cast<const T&>(from)); };
  }
  // Only the hooks that T overrides are called every frame.
  using Inherited = void (Component::*)();
  // clang-format off
  attach(std::move(component), {.step = !requires { { &T::onStep } -> std::same_as<Inherited>; },
                                .frame = !requires { { &T::onFrame } -> std::same_as<Inherited>; },
                                .lateFrame = !requires { { &T::onLateFrame } -> std::same_as<Inherited>; }});
// clang-format on
return added;
}

template <class T>
Ref<T> Object::get() const {
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get()); found && !component->removed_) return found;
  }
  return {};
}

template <class T>
List<Ref<T>> Object::getAll() const {
  List<Ref<T>> all;
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get()); found && !component->removed_) all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> Object::getAbove() const {
  const Ref<T> own = get<T>();
  return own || !parent_ ? own : parent_->getAbove<T>();
}

inline Obj Component::object() const {
  return object_;
}

inline bool Component::isLive() const {
  return enabled_ && !removed_ && object_->shown_;
}

}  // namespace engine
