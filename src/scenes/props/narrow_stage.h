// A tall, narrow stage in the middle of the window, as the bakery's scenes are laid out: the window's sides are the
// bakery's walls and shelves, which hide what waits beside the stage and take the presses that would reach it. Its
// edges are the objects "Black Strip", which a dragged thing bounces off; they keep to the walls as the camera zooms.
#pragma once

#include <optional>

#include "scenes/stage.h"

namespace scenes::props {

// The camera's size before any zoom.
inline constexpr float kNarrowSize = 6;
// The bakery is seen closer than the camera's size says, so that its props are large for small hands: at the first
// size the stage shows the counter from its cupboards to its shelves, 10 units high. A zoom comes closer more gently
// than its size says, so that what it comes to, an oven or a stove, stands clear of the walls.
inline constexpr float kNarrowHalfHeight = 5;   // of the view, at the first size
inline constexpr float kZoomGentleness = 0.1F;  // of the view's half height, for each unit the size comes down
// The height that the camera looks at: the bakery's work is on its counter, below the middle of the world, so the
// counter's front and cupboards fill the bottom of the stage and the shelves behind fill its top.
inline constexpr float kNarrowMiddle = -1.1F;

// How close a scene sees its stage. Across, it always shows as much of the world, so that what waits beside it stays
// hidden and its edges stand where they always did: seen closer, the stage is wider in the window.
struct Lens {
  float halfHeight = kNarrowHalfHeight;
  float middle = kNarrowMiddle;
  float gentleness = kZoomGentleness;

  // Half the view's height at a camera size.
  constexpr float halfHeightAt(float size) const {
    return size >= kNarrowSize ? size * halfHeight / kNarrowSize : halfHeight * (1 - (kNarrowSize - size) * gentleness);
  }
  // Its width to its height: at the first size as much of the world across as a stage of nine to sixteen would show
  // seen from a half height of the camera's size.
  constexpr float aspect() const { return 9.F / 16 * kNarrowSize / halfHeight; }
  // The stage's width in the window's 1280 by 720 pixels.
  constexpr float width() const { return 720 * aspect(); }
};

constexpr float narrowHalfHeight(float size) {
  return Lens{}.halfHeightAt(size);
}
inline constexpr float kNarrowAspect = Lens{}.aspect();
inline constexpr float kNarrowWidth = Lens{}.width();
inline constexpr std::string_view kEdgeName = "Black Strip";

class NarrowStage final : public Component {
 public:
  Obj leftEdge;
  Obj rightEdge;

  Lens lens;

  void onLateFrame() override;

  // The part of the world that the walls leave in view, if the scene has a narrow stage.
  static std::optional<Rect> view();
};

// The two walls on a canvas of their own, over the stage and under the buttons, each with its pivot at the stage's
// edge; the edges; and the camera's first size and place.
void narrowStage(Sprite leftWall, Sprite rightWall, Lens lens = {});

// A rain of confetti made to fall over the walls on both sides of the stage, under the buttons and the coin counter,
// so that the stage and the dish on it stay in clear view: it gets a twin for the right wall, which falls with it.
void confettiBesideTheStage(Ref<ParticleSystem> rain);

}  // namespace scenes::props
