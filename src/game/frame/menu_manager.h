// A level menu. Its buttons are open or locked as the progress string "level" says, which a scene activity advances
// and the menu only reads. They can bob gently; a press stops that button and loads its scene.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class MenuManager final : public Component {
 public:
  bool isAnimationOn = false;
  bool isAnimationRandomMode = false;  // otherwise neighbours bob in opposite directions
  // One entry for each button. A menu without locks leaves `locks` empty.
  List<Obj> btns;
  List<Obj> locks;
  List<std::string> levelNames;

  std::string levelStr;
  List<bool> isLockOpened;

  // Each button's resting height, swing and speed, and whether it is bobbing.
  List<float> posY;
  List<float> randRanges;
  List<float> randSpeeds;
  List<bool> isReached;

  void onStart() override;
  void onFrame() override;

  void LockControl();
  void LoadLevel(int n);

 private:
  Routine StartLoopAnim();
  Routine Load(int n);
};

}  // namespace game
