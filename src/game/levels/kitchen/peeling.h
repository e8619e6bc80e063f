// Peeling: the peeler is rubbed over a potato or the apple, whose skin is covered with small patches. The first touch
// of a patch opens a hole in the skin there and counts once; with the last patch the piece is peeled, and is set
// aside for the next one or for what follows.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Peeling {
 public:
  static constexpr const char* kPotatoPatchTag = "mask";
  static constexpr const char* kApplePatchTag = "circle3";
  enum PieceChild { kSkin, kPatches };
  static constexpr Vec3 kPeelerRest{5.21F, 0.45F};
  static constexpr Vec3 kPeelerGone{5.21F, -10.45F};  // after the last piece
  static constexpr int kPotatoes = 3;

  explicit Peeling(levelFries& kitchen);
  Peeling(const Peeling&) = delete;
  Peeling& operator=(const Peeling&) = delete;

  Obj peeler;  // child 0 is its blade, named "peelCollider", armed while the peeler is held
  List<Obj> potatosP;
  List<Vec3> potatosPPos;  // where each peeled potato is set aside
  List<Obj> appleP;
  int MaskCounter = 0;

  void peelPotato(Obj collision);
  void peelApple(Obj collision);
  // Shows a piece's patches, whole and each ready to count once.
  void lay(Obj piece);

 private:
  void addRules();
  // One touched patch; true once the piece is peeled.
  bool peel(Obj piece, Obj patch);
  void finish(Obj piece);

  levelFries& kitchen_;
};

}  // namespace game::kitchen
