// The cutting machine: three pieces go through it one after another, the fries' peeled potatoes or the burger's meat.
// A piece dropped on the machine slides in, the hand shows the handle, and while the handle is held the machine
// shakes, sounds and plays its cutting clip for that piece; the clip pauses when the handle is let go, and the piece
// is done when the clip reaches its end.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class CuttingMachine {
 public:
  static constexpr const char* kPieceTag = "circle0";
  static constexpr int kPieces = 3;
  static constexpr Vec3 kPlace{-2.94F, -0.6F};
  static constexpr const char* kPieceGoesIn = "tomatomMoveUp";
  // The cutting of each piece is the animator's state of this name followed by the piece's number, from 1.
  static constexpr const char* kCutting = "machineWork";

  explicit CuttingMachine(levelFries& kitchen);
  CuttingMachine(const CuttingMachine&) = delete;
  CuttingMachine& operator=(const CuttingMachine&) = delete;

  Obj machine;  // child 0 marks the handle, for the hand
  Obj handle;
  Obj potatoM;  // the piece inside: its pose is the one a dropped piece slides into
  Ref<AudioSource> machineSound;
  Ref<Animator> machineAnimator;  // the end of each cutting clip calls machineDoneFun
  bool isMachineWorking = false;

  Routine machineCome();
  void putInMachineFun();
  Routine putInMachine();
  Routine machineIndi();
  void machineWorking();
  void machineWorkingStop();
  // The end of the machine's cutting clip.
  void machineDoneFun();
  Routine machineDone();

 private:
  void addRules();

  levelFries& kitchen_;
};

}  // namespace game::kitchen
