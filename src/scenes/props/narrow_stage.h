// A tall, narrow stage in the middle of the window, as the bakery's scenes are laid out: the window's sides are the
// bakery's walls and shelves, which hide what waits beside the stage and take the presses that would reach it. Its
// edges are the objects "Black Strip", which a dragged thing bounces off; they keep to the walls as the camera zooms.
#pragma once

#include <optional>

#include "scenes/stage.h"

namespace scenes::props {

// Nine wide to sixteen high, whatever the camera's size.
inline constexpr float kNarrowAspect = 9.F / 16;
// The camera's size before any zoom: half the narrow stage's height.
inline constexpr float kNarrowSize = 6;
// The height that the camera looks at: the bakery's work is on its counter, below the middle of the world, so the
// counter's front and cupboards fill the bottom of the stage and the shelves behind fill its top.
inline constexpr float kNarrowMiddle = -0.6F;
inline constexpr std::string_view kEdgeName = "Black Strip";

class NarrowStage final : public Component {
 public:
  Obj leftEdge;
  Obj rightEdge;

  void onLateFrame() override;

  // The part of the world that the walls leave in view, if the scene has a narrow stage.
  static std::optional<Rect> view();
};

// The two walls on a canvas of their own, over the stage and under the buttons, each with its pivot at the stage's
// edge; the edges; and the camera's first size and place.
void narrowStage(Sprite leftWall, Sprite rightWall);

// A rain of confetti made to fall over the walls on both sides of the stage, under the buttons and the coin counter,
// so that the stage and the dish on it stay in clear view: it gets a twin for the right wall, which falls with it.
void confettiBesideTheStage(Ref<ParticleSystem> rain);

}  // namespace scenes::props
