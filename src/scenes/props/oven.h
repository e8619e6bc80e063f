// The oven and what goes with baking in it: the heat gauge with its two prompts, and the panel after a burn.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

struct Oven {
  Obj body;                  // "oven", with its box shape off. Its window is 4 wide, with the middle at (-0.3, -0.6).
  Obj door;                  // hinged at the bottom, so that a y scale below 0 lets it down
  Obj button;                // "btnOven", with its box shape off
  Ref<ParticleSystem> heat;  // the glow inside and the steam above
};

// What stands in the oven must draw between these two orders.
inline constexpr int kOvenOrder = 10;
inline constexpr int kOvenDoorOrder = 34;
// The open door seen lying forward, foreshortened, on the counter at the oven's foot.
inline constexpr float kOvenDoorLaidDown = -0.24F;

Oven oven(Obj parent, Vec2 at);

struct HeatGauge {
  Obj dial;    // hidden, and the parent of the rest
  Obj needle;  // its local x is the heat: cold below -1, too hot from 0.4, burnt from 1.17
  Obj holdPrompt;
  Obj releasePrompt;
};

HeatGauge heatGauge(Obj parent, Vec2 at);

// Makes the dish brown as it bakes: while the gauge shows, these layers fade in with the bar. Once it has gone they are
// fully there, or dark if the dish burnt, until the panel's buttons say otherwise.
class Browning final : public Component {
 public:
  Ref<Slider> bar;
  Obj needle;
  List<Obj> layers;

  void onLateFrame() override;
  void onDisable() override;
  // Golden, as far as baked: 0 is raw and 1 done.
  void show(float baked) const;

 private:
  void paint(Color color) const;
};

Ref<Browning> brownWith(const HeatGauge& gauge, Ref<Slider> bar, List<Obj> bakedLayers);

// The hidden object "burntPanel", which blocks the stage. Its buttons are named "retry" and "skip".
Obj burntPanel(Sprite burntDish, Callback retry, Callback skip);

}  // namespace scenes::props
