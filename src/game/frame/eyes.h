// Two ways to make a character blink. The open eyes are part of the face; both show lids over them.
#pragma once

#include "game/frame/face_feature.h"

namespace game {

// Sits on lids of three frames (just lowered, half closed, closed), which others can also hold shut.
class EyeBlinkControl final : public FaceFeature {
 public:
  bool isEyeChange = false;   // the stored grade chooses the variant
  bool isBodyChange = false;  // the variant also chooses the body's picture
  bool isEyeClose = false;    // held shut
  Obj body;
  List<Sprite> bodySprs;

  // Callers ask `isEyeClose` first: opening eyes that are open starts a second round of blinking.
  void CloseEye();
  void OpenEye();
  void InitEyeSetup(int Id);
  void SetBodySprite(int n);

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool hasVariant(int variant) const;
  Routine blink();
  Routine reopen();
  Routine open();
};

// Shows a picture of closed eyes now and then.
class EyeClose final : public Component {
 public:
  Obj closeEye;

  void onStart() override { start(CloseEye()); }

 private:
  Routine CloseEye();
};

}  // namespace game
