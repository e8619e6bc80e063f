// The camera: which part of the world is the stage, and where that lies in the window. Every scene has one, on the
// object "Main Camera".
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Camera final : public Component {
 public:
  // The camera stands this far in front of the plane z = 0.
  static constexpr float kDistance = 100;

  float size = 5;           // half the stage's height, in world units
  float aspect = 16.F / 9;  // a window of another shape gets a border, never more world
  // How much of the world a unit of size shows: below 1 the stage is seen closer, larger, at every size the scene
  // sets or zooms to.
  float lens = 1;

  // The stage in world units, and in window pixels.
  Rect view() const;
  Rect viewport() const;
  // From the world to window pixels, y down.
  Affine toPixels() const;
};

}  // namespace engine
