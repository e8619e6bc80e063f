// The sound button that every screen has. A screen keeps one of these as a member and passes its `SoundSwitch()` on to
// `flip()`. The switch only stores the choice; the exit panel, which holds the music, acts on it. The settings panel's
// music switch is the same stored choice, so the two always agree, and both come back as stored at the next start.
#pragma once

#include "game/prelude.h"

namespace game {

class SoundSwitcher {
 public:
  static bool isStoredOff();
  static void storeOff(bool off);

  Sprite SoundOn;
  Sprite SoundOff;
  bool isSound = false;  // the sound is off, so the next press turns it on

  // Takes charge of a button, and starts it from the stored choice.
  void attach(Obj button);
  void flip();

 private:
  void showFace() const;

  Obj button_;
};

// The switch by itself, for a screen whose controller keeps none.
class LoneSoundSwitch final : public Component {
 public:
  SoundSwitcher soundSwitcher;

  void SoundSwitch() { soundSwitcher.flip(); }
};

}  // namespace game
