// The last stage of a milkshake round: the glass comes to the middle, the round's buttons open grids of pictures for
// the three parts of the glass's face, and each chosen picture is painted in with the cone over the part's spots. The
// button to the next round stores the round and opens the scene again, or after the fourth shows the panel.
#pragma once

#include "game/prelude.h"

namespace game {

class CakeMakingManager;

class ShakeDecoration {
 public:
  static constexpr int kParts = 3;
  // Where the cone stands between its turns, tip down in its crock at the left end of the shelf, above the glass's
  // side: in reach, and never read as part of the drink.
  static constexpr Vec3 kConeHome{-2.85F, 2.1F};
  // Where it waits out of sight, beyond the stage's left edge, before the first picture is chosen; once a part is
  // painted it goes back to its crock and rests there.
  static constexpr Vec3 kConeAway{-7, 2.25F};

  explicit ShakeDecoration(CakeMakingManager& manager) : m_(manager) {}

  List<Obj> DecoButtons;  // one group of buttons for each round
  Obj NextShakeButton;
  List<Obj> GridsParent;  // one holder of three grids for each round
  List<Obj> Grids;
  // The pictures of each part, for each round.
  List<Sprite> DecoPart1Sprite, DecoPart2Sprite, DecoPart3Sprite;
  List<Sprite> DecoPart1Sprite2, DecoPart2Sprite2, DecoPart3Sprite2;
  List<Sprite> DecoPart1Sprite3, DecoPart2Sprite3, DecoPart3Sprite3;
  List<Sprite> DecoPart1Sprite4, DecoPart2Sprite4, DecoPart3Sprite4;
  Ref<ParticleSystem> ButtonParti;
  Ref<ParticleSystem> DecoParti;
  Obj CurrentCone;  // "Cone"
  Obj DummyFace;    // the preview that shows while the cone is held
  Obj Face1, Face2, Face3;
  Obj Face1N, Face2N, Face3N;
  int Pic1Counter = 0, Pic2Counter = 0, Pic3Counter = 0;

  Routine ShowDecoration();
  void ShowGrid();
  void Deco1Click() { click(1); }
  void Deco2Click() { click(2); }
  void Deco3Click() { click(3); }
  void ChangeFaces(Obj face, const List<Sprite>& FacesSprites, Obj DummyFaceN, int Index);
  void Face1Touch(Obj collision) { paint(Face1, Pic1Counter, collision); }
  void Face2Touch(Obj collision) { paint(Face2, Pic2Counter, collision); }
  void Face3Touch(Obj collision) { paint(Face3, Pic3Counter, collision); }
  void ChangeDeco(Obj go, Obj DecoPart1, const List<Sprite>& DecoPart1Sprite);
  void NextShake();
  Routine ShowDummy();

  // Which picture the child painted into a part of a round's face, kept until the end shows the four shakes together:
  // a choice's index, kOwnPicture for the glass's own picture painted in with no choice made, nothing when that part
  // was left bare. A new first round forgets them.
  static constexpr int kOwnPicture = -1;
  static std::optional<int> paintedPicture(int round, int part);
  static void forgetPaintedFaces();

 private:
  void click(int part);
  void paint(Obj face, int& counter, Obj spot);
  std::optional<int> partOf(Obj face) const;
  const List<Sprite>* picturesOf(int part, int round) const;
  void sendConeBack() const;

  CakeMakingManager& m_;
  int chosen_[kParts] = {-1, -1, -1};  // the picture picked for each part, waiting to be painted in
};

}  // namespace game
