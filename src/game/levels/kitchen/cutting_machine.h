// The cutting machine: three pieces go through it one after another. A piece dropped on the machine slides in, the
// hand shows the handle, and while the handle is held the machine shakes, sounds and plays its cutting clip for that
// piece; the clip pauses when the handle is let go, and the piece is done when it reaches its end.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class CuttingMachine {
 public:
  static constexpr const char* kPieceTag = "circle0";
  static constexpr int kPieces = 3;
  static constexpr Vec3 kPlace{-2.94F, -0.6F};
  static constexpr const char* kPieceGoesIn = "tomatomMoveUp";
  // The cutting of each piece is the state of this name followed by its number, from 1.
  static constexpr const char* kCutting = "machineWork";

  struct Links {
    std::function<Routine()> next;  // after the third piece, once the machine and the board have gone
  };

  // The frame's fields that the machine reads and writes.
  struct Shared {
    int& itemCount;         // the pieces done so far
    List<Obj>& cutsParent;  // each piece's cut result, shown as the handle is pressed for it
    Obj& cuttingBoard;
  };

  CuttingMachine(RecipeLevel& level, Shared shared, List<Obj>& pieces)
      : level_(level), shared_(shared), pieces_(pieces) {}
  CuttingMachine(const CuttingMachine&) = delete;
  CuttingMachine& operator=(const CuttingMachine&) = delete;

  Links links;
  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj machine;  // child 0 marks the handle, for the hand
  Obj handle;
  Obj potatoM;  // the piece inside: its pose is the one a dropped piece slides into
  Ref<AudioSource> machineSound;
  Ref<Animator> machineAnimator;  // the end of each cutting clip calls machineDoneFun
  bool isMachineWorking = false;

  Routine machineCome();
  void putInMachineFun() { level_.start(putInMachine()); }
  Routine putInMachine();
  Routine machineIndi();
  void machineWorking();
  void machineWorkingStop();
  void machineDoneFun() { level_.start(machineDone()); }
  Routine machineDone();

 private:
  RecipeLevel& level_;
  Shared shared_;
  List<Obj>& pieces_;
};

}  // namespace game
