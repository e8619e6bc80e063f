// Peeling: the peeler is rubbed over a potato or the apple, whose skin is covered with small patches. The first touch
// of a patch opens a hole in the skin there and counts once; with the last patch the piece is peeled, and is set
// aside for the next one or for what follows.
#pragma once

#include <functional>

#include "game/recipe/recipe_level.h"

namespace game {

class Peeling {
 public:
  static constexpr const char* kPotatoPatchTag = "mask";
  static constexpr const char* kApplePatchTag = "circle3";
  enum PieceChild { kSkin, kPatches };
  static constexpr Vec3 kPeelerRest{5.21F, 0.45F};
  static constexpr Vec3 kPeelerGone{5.21F, -10.45F};  // after the last piece
  static constexpr int kPotatoes = 3;

  struct Links {
    std::function<Routine()> nextPotato;   // the next potato is laid out
    std::function<Routine()> allPeeled;    // after the last potato
    std::function<Routine()> applePeeled;  // the apple goes on to the knife
  };

  // The frame's fields that peeling reads and writes.
  struct Shared {
    int& itemCount;  // the piece being peeled
    Obj& cuttingBoard;
    Ref<AudioSource>& rubSound;
  };

  Peeling(RecipeLevel& level, Shared shared) : level_(level), shared_(shared) {}
  Peeling(const Peeling&) = delete;
  Peeling& operator=(const Peeling&) = delete;

  Links links;
  void addRules(TouchRules& rules);

  // Filled by the scene builder.
  Obj peeler;  // child 0 is the edge that touches the patches, armed while the peeler is held
  List<Obj> potatosP;
  List<Vec3> potatosPPos;  // where each peeled potato is set aside
  List<Obj> appleP;
  Obj AppleCut;  // the peeled apple, as the knife finds it
  int MaskCounter = 0;

  void peelPotato(Obj collision);
  void peelApple(Obj collision);
  // Shows a piece's patches, whole and each ready to count once.
  void lay(Obj piece);

 private:
  // One touched patch; true once the piece is peeled.
  bool peel(Obj piece, Obj patch);
  void finish(Obj piece);

  RecipeLevel& level_;
  Shared shared_;
};

}  // namespace game
