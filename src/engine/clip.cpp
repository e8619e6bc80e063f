/*
 * Each keyed property becomes a track, a function of time that sets one value on one object. pose
 * runs the tracks in the order they were added, so the later of two on the same property wins.
 * Events are kept apart and raised by raiseEvents, which leaves the pose alone.
 */
#include "engine/clip.h"

#include <algorithm>

#include "engine/graphics.h"
#include "engine/object.h"
#include "engine/systems.h"

namespace engine {

template <class T, class Set>
Clip& Clip::track(Obj object, Keys<T> keys, Set set) {
  if (keys.empty()) return *this;
  // Reads the last key before the next statement moves the keys away.
  lasting(keys.back().time);
  tracks_.push_back([target = Obj(*object), keys = std::move(keys), set](float time) {
    if (!target) return;
    // The first key still ahead; the binary search needs keys sorted by time. Among keys at one
    // time, the last counts once it is reached.
    const auto next = std::ranges::upper_bound(keys, time + kTimeSlack, {}, &Key<T>::time);
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec3>) {
      if (next == keys.begin()) return set(*target, next->value);
      if (next != keys.end()) {
        const Key<T>& last = *(next - 1);
        // The divisor is above 0, since `next` lies beyond the searched time and `last` does not.
        // From 2 at 0 s to 1 at 0.3 s with easeInQuad, 0.15 s gives a share of 0.25 and the value
        // 1.75.
        const float share = eased(next->ease, (time - last.time) / (next->time - last.time));
        return set(*target, mix(last.value, next->value, share));
      }
    }
    // Past the last key this holds its value; for the types that jump it also serves between keys.
    if (next != keys.begin()) set(*target, (next - 1)->value);
  });
  return *this;
}

Clip& Clip::position(Obj object, Keys<Vec3> keys) {
  return track(object, std::move(keys), [](Object& o, Vec3 value) { o.setLocalPosition(value); });
}

Clip& Clip::angle(Obj object, Keys<float> keys) {
  return track(object, std::move(keys), [](Object& o, float value) { o.setLocalRotation({0, 0, value}); });
}

Clip& Clip::rotation(Obj object, Keys<Vec3> keys) {
  return track(object, std::move(keys), [](Object& o, Vec3 value) { o.setLocalRotation(value); });
}

Clip& Clip::scale(Obj object, Keys<Vec3> keys) {
  return track(object, std::move(keys), [](Object& o, Vec3 value) { o.setScale(value); });
}

Clip& Clip::uniformScale(Obj object, Keys<float> keys) {
  return track(object, std::move(keys), [](Object& o, float value) { o.setScale(value); });
}

Clip& Clip::alpha(Obj object, Keys<float> keys) {
  return track(object, std::move(keys), [](Object& o, float value) { o.setAlpha(value); });
}

Clip& Clip::fill(Obj image, Keys<float> keys) {
  return track(image, std::move(keys), [](Object& o, float value) { o.get<Image>()->fill = value; });
}

Clip& Clip::sprite(Obj object, Keys<Sprite> keys) {
  return track(object, std::move(keys), [](Object& o, Sprite value) { o.setSprite(value); });
}

Clip& Clip::rendered(Obj object, Keys<bool> keys) {
  return track(object, std::move(keys), [](Object& o, bool value) { o.enable<Graphic>(value); });
}

Clip& Clip::active(Obj object, Keys<bool> keys) {
  return track(object, std::move(keys), [](Object& o, bool value) { o.setActive(value); });
}

Clip& Clip::event(float time, Callback call) {
  events_.push_back({time, std::move(call)});
  return lasting(time);
}

Clip& Clip::lasting(float seconds) {
  length_ = std::max(length_, seconds);
  return *this;
}

Clip& Clip::looping() {
  loops_ = true;
  return *this;
}

void Clip::pose(float time) const {
  for (const auto& track : tracks_) track(time);
}

void Clip::raiseEvents(float from, float to) const {
  for (const auto& event : events_) {
    // The open start lets adjoining spans raise an event once: one at 0.1 belongs to 0 to 0.1, not
    // to 0.1 to 0.2.
    if (event.time > from && event.time <= to) event.value();
  }
}

}  // namespace engine
