/*
 * Hands a mixer's buttons, colour layers and splashes to the stage's numbered slots, and gives
 * them to-and-fro motions that are added switched off, to rest until enabled.
 */
#include "scenes/sweets/mixer_stage.h"

#include <string>

#include "game/frame/motion_helpers.h"

namespace scenes::mixer_stage {
namespace {

void twists(Obj thing, float angle, float time) {
  const auto twist = thing->add<RotateHelper>();
  twist->setEnabled(false);
  // Here FinalScale holds a turn about z, not a size.
  twist->FinalScale = {0, 0, angle};
  twist->loopType = Loop::pingPong;
  twist->time = time;
}

void throbs(Obj button) {
  const auto throb = button->add<ScaleHelper2>();
  throb->setEnabled(false);
  throb->FinalScale = Vec3::all(0.68F);
  throb->loopType = Loop::pingPong;
  throb->time = 0.22F;
}

}  // namespace

void fitButtons(MixerStage& stage, const props::Mixer& mixer, int first, Obj (*pressable)(Obj),
                const std::array<float, MixerStage::kButtons>& slosh) {
  Obj* buttons[]{&stage.btn1, &stage.btn2, &stage.btn3, &stage.btn4};
  Obj* layers[]{&stage.mixtureBtn1, &stage.mixtureBtn2, &stage.mixtureBtn3, &stage.mixtureBtn4};
  Ref<ParticleSystem>* splashes[]{&stage.btnParticle1, &stage.btnParticle2, &stage.btnParticle3, &stage.btnParticle4};
  for (int i = first; i < MixerStage::kButtons; ++i) {
    // Slots follow the stage, parts the mixer: with `first` 1, slot 1 takes part 0 as "btn2", and
    // slot 0 is left untouched.
    const int made = i - first;
    mixer.buttons[made]->name = "btn" + std::to_string(i + 1);
    const Obj button = pressable(mixer.buttons[made]);
    *buttons[i] = button;
    *layers[i] = mixer.layers[made];
    *splashes[i] = mixer.splashes[made];
    // The slot decides, so with `first` 1 only one knob is fitted.
    if (i < 2) {
      twists(button, -70, 0.35F);
    } else {
      throbs(button);
    }
    // Angles go by slot too: those before `first` are never read.
    if (slosh[i] != 0) twists(mixer.layers[made], slosh[i], 0.3F);
  }
}

}  // namespace scenes::mixer_stage
