// Pictures and sounds, as the engine knows them: by name, size and length. The platform holds the pixels and samples.
//
// The build generates a Picture or Sound constant for every source in assets/. Turning one into a Sprite or an
// AudioClip notes it in the running scene's manifest, which is how a scene gets everything it may show or play loaded
// before its first frame. So keep static tables as Picture and Sound, and convert while the scene is being built.
#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100;

struct Picture {
  std::string_view name;  // "kitchen/flour"
  float width = 0;        // in px, as are the others
  float height = 0;
  float pivotX = 0;  // from the left edge
  float pivotY = 0;  // from the top edge
};

struct Sound {
  std::string_view name;  // "fx/pour"
  float seconds = 0;
};

// A picture or sound in use, or none. Cheap to copy and to compare.
template <class Source>
class Asset {
 public:
  Asset() = default;
  Asset(const Source& source);

  explicit operator bool() const { return id_ >= 0; }
  auto operator<=>(const Asset&) const = default;
  // Small, dense and the same for the whole run, so it can index a table of textures or samples.
  int id() const { return id_; }
  const Source& operator*() const;
  const Source* operator->() const { return &**this; }

 private:
  int id_ = -1;
};

using Sprite = Asset<Picture>;
using AudioClip = Asset<Sound>;

// A picture's size in world units.
inline Vec2 sizeOf(const Picture& picture) {
  return Vec2{picture.width, picture.height} / kPixelsPerUnit;
}

// What a picture covers around its pivot, in world units, y up.
inline Rect boundsOf(const Picture& picture) {
  const Vec2 corner = Vec2{-picture.pivotX, picture.pivotY - picture.height} / kPixelsPerUnit;
  return {corner, corner + sizeOf(picture)};
}

// Everything that the running scene and the persistent objects may show or play.
struct Manifest {
  // What is to be in memory: all that the scene may show from its first frame, and the pictures of each later stage
  // that play has come near.
  std::set<Sprite> pictures;
  std::set<AudioClip> sounds;
  // The pictures of the scene's later stages that are not among `pictures`, by the stage's number.
  std::vector<std::set<Sprite>> later;
  // Those of stages that play is done with, which the scene no longer shows.
  std::set<Sprite> letGo;
};

}  // namespace engine
