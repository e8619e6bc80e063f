// The oven, with its gauge on the side that the tray has left.
#include "art/oven.h"
#include "scenes/props/cue.h"
#include "scenes/props/oven.h"
#include "scenes/sweets/cupcake/cupcake.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::cupcake {
namespace {

// The open door lies on the counter at the oven's foot, under the tray that is carried in and out over it; shut, it
// is in front of the tray inside.
class DoorUnderTheTray final : public Component {
 public:
  Obj door;
  int under = 0;  // the order that draws it below the tray

  void onFrame() override { door->setOrder(door->scale().y < 0 ? under : props::kOvenDoorOrder); }
};

}  // namespace

void layOutBaking(Ref<level2> level, const props::Kitchen& kitchen) {
  OvenBake& bake = level->oven;
  const props::Oven oven = props::oven(kStage, OvenStage::kOvenGone.xy());
  bake.Oven = oven.body;
  bake.OvenDoor = oven.door;
  bake.openDoorScale = props::kOvenDoorLaidDown;
  const auto door = oven.body->add<DoorUnderTheTray>();
  door->door = oven.door;
  door->under = level->tray->order() - 1;
  bake.btnOven = pressable(oven.button);
  bake.OvenParticle = oven.heat;
  bake.OvenSound = loopingAudio(kitchen.sounds, sound::fx::oven);

  const props::HeatGauge gauge = props::heatGauge(kStage, {-3.2F, -2.3F});
  bake.barOven = gauge.dial;
  bake.pointer = gauge.needle;
  bake.holdText = gauge.holdPrompt;
  bake.releaseText = gauge.releasePrompt;
  // The prompts stand clear above the gauge's frame.
  for (const Obj prompt : {gauge.holdPrompt, gauge.releasePrompt}) prompt->setLocalPosition({0, 2.72F});

  List<Obj> tops;
  for (const Obj place : level->CupsT) tops.push_back(place->child(kBakedTop));
  const Ref<props::Browning> browning = props::brownWith(gauge, level->statusSlider, tops);

  props::soundCue(
      kitchen.sounds, [top = tops[0], door = oven.door] { return top->alpha() >= 1 && door->scale().y < 0; },
      sound::voice::ovenDone);

  // Trying again starts from raw cupcakes, and skipping brings them out baked.
  const auto afterBurn = [level, browning](void (OvenStage::*choice)(), float baked) {
    return [level, browning, choice, baked] {
      if (!level) return;
      if (level->oven.burntPanel->shown()) browning->show(baked);
      (level->oven.*choice)();
    };
  };
  bake.burntPanel =
      props::burntPanel(art::oven::burnt, afterBurn(&OvenStage::retry, 0), afterBurn(&OvenStage::skip, 1));
}

}  // namespace scenes::cupcake
