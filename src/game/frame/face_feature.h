// What eyelids and mouths share: three frames for each of five character variants, and the place where the feature sits
// on each variant's face.
#pragma once

#include "game/prelude.h"

namespace game {

class FaceFeature : public Component {
 public:
  static constexpr int kVariantCount = 5;

  bool isScriptControl = false;  // it moves at all
  int myId = 0;                  // the variant
  List<Obj> myPos;               // may be empty
  List<Sprite> sprs0, sprs1, sprs2, sprs3, sprs4;

  // A number that is no variant keeps the frames in use.
  void SetSprite(int n);
  void SetPosition(int n);

 protected:
  const List<Sprite>& framesOf(int variant) const;
  // On the object's image and its sprite renderer, whichever it has.
  void showFrame(int frame) const;
  void setDrawn(bool drawn) const;

 private:
  List<Sprite> curSprs;
};

}  // namespace game
