// A clip is a piece of keyed animation, written as scene data:
//
//   Clip("crack").position(egg, {{0, {0, 2}}, {0.3F, {0, 1}, Ease::easeInQuad}}).active(egg, {{0.8F, false}})
//
// Poses are local. A clip lasts until its last key or event, holds that pose, and then lets go.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/callback.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::easeInOutSine;  // of the way from the key before
};

template <class T>
using Keys = std::vector<Key<T>>;

class Clip {
 public:
  explicit Clip(std::string name) : name_(std::move(name)) {}

  // These glide from key to key.
  Clip& position(Obj object, Keys<Vec3> keys);
  Clip& angle(Obj object, Keys<float> keys);
  Clip& rotation(Obj object, Keys<Vec3> keys);
  Clip& scale(Obj object, Keys<Vec3> keys);
  Clip& uniformScale(Obj object, Keys<float> keys);
  Clip& alpha(Obj object, Keys<float> keys);
  Clip& fill(Obj image, Keys<float> keys);
  // These jump at each key, and do nothing before the first.
  Clip& sprite(Obj object, Keys<Sprite> keys);
  Clip& rendered(Obj object, Keys<bool> keys);
  Clip& active(Obj object, Keys<bool> keys);

  Clip& event(float time, Callback call);
  // Makes the clip at least this long.
  Clip& lasting(float seconds);
  Clip& looping();

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loops() const { return loops_; }
  void pose(float time) const;
  // Raises the events after `from`, up to and including `to`.
  void raiseEvents(float from, float to) const;

 private:
  template <class T, class Set>
  Clip& track(Obj object, Keys<T> keys, Set set);

  std::string name_;
  float length_ = 0;
  bool loops_ = false;
  std::vector<std::function<void(float)>> tracks_;
  Keys<Callback> events_;
};

}  // namespace engine
