/*
 * Polls a condition in every late frame of the owner and runs an action when it turns from false
 * to true.
 */
#include "scenes/props/cue.h"

#include <utility>

namespace scenes::props {
namespace {

class Cue final : public Component {
 public:
  std::function<bool()> when;
  Callback act;

  void onLateFrame() override {
    const bool holds = when();
    // The new state is stored before act() runs. Frames of false, true, true, false, true act
    // twice, and a condition that already holds on the first frame acts at once.
    if (!std::exchange(held_, holds) && holds) act();
  }

 private:
  bool held_ = false;
};

}  // namespace

void cue(Obj owner, std::function<bool()> when, Callback act) {
  const auto added = owner->add<Cue>();
  added->when = std::move(when);
  added->act = std::move(act);
}

void soundCue(Obj owner, std::function<bool()> when, AudioClip sound) {
  cue(owner, std::move(when), callback(audio(owner, sound), &AudioSource::keepPlaying));
}

}  // namespace scenes::props
