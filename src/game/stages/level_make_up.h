// The make-up scene. A row of category buttons opens one of eleven grids. An item of the first eight goes onto the
// girl at once; a colour of the last three brings a brush, and shows wherever that has rubbed until it covers the
// whole area. The girl comes close for the brushes and steps back for everything else.
//
// Category buttons, items and colours are named with their numbers. The layer of a brush grid is a child of its area,
// whose own sprite is the present look and whose child 1 holds the spots to rub.
#pragma once

#include "game/frame/screen_capture.h"
#include "game/frame/sound_switch.h"
#include "game/prelude.h"

namespace game {

class levelMakeUp final : public Component {
 public:
  static constexpr int kGridCount = 11;
  static constexpr int kTwoLayerGrid = 7;
  static constexpr int kFirstBrushGrid = 8;
  static constexpr int kSpotsChild = 1;

  // Where the girl stands. She is shown mirrored.
  struct View {
    Vec3 position;
    Vec3 scale;
  };
  static constexpr View kCloseUp{{-1.03F, -5.25F, 0}, {-1, 1, 0}};
  static constexpr View kFullLength{{-1.43F, -1.03F, 0}, {-0.45F, 0.45F, 0}};
  static constexpr Vec3 kGridSlide{1300, 0};
  static constexpr Vec3 kBrushReady{-5.24F, -1.97F};
  static constexpr Vec3 kBrushAway{-12, 0};
  static constexpr Vec3 kCategoryRingScale{0.06F, 0.06F, 0};
  static constexpr Vec3 kItemRingScale{0.07F, 0.07F, 0};

  inline static Ref<levelMakeUp> instance;

  Ref<Scrollbar> sb;
  Obj gridBtns;
  Obj girl;
  Obj pos;  // where a grid rests while it is shown
  List<Obj> DecoGrid;
  List<Obj> deco;
  List<Sprite> decoSprites1, decoSprites2, decoSprites3, decoSprites4, decoSprites5, decoSprites6, decoSprites7,
      decoSprites8, decoSprites9, decoSprites10, decoSprites11;
  List<Obj> decoExtra;
  List<Sprite> decoExtraSprites1;
  int GridNumber = 0;

  Obj brush;  // the one in use
  List<Obj> brushes;
  List<Obj> makeUpMask;  // the holders of the spots
  int MaskCounter = 0;
  Ref<Slider> statusSlider;

  Obj circle;   // rings the category
  Obj circle2;  // rings the item
  Ref<ParticleSystem> clickEffect, clickEffect2, ApplyEffect, explosion1;
  List<Ref<ParticleSystem>> explosion;
  Ref<AudioSource> clickSound, completionSound, rubSound, congratzSound, levelUpSound;
  Obj levelUp;
  SoundSwitcher soundSwitcher;
  ScreenCapture screenCapture;

  // Buttons.
  void ShowGrids();
  void ApplyDeco();
  void brushCome();
  void levelUpCall();
  void home();
  void Next();
  void SoundSwitch() { soundSwitcher.flip(); }
  void CaptureScreenShot() { screenCapture.take(*this); }

  // Puts the brush away and forgets what it has rubbed.
  void resetMask();
  // The brush's tip has touched a spot.
  void makeUpApply(Obj spot);

  void onWake() override;

 private:
  Routine changeGrid(Obj category);
  Routine levelUpCal();
  void tweenOnUpdateCallBack1(float value);
  void IncreaseSize(Obj button, Obj parent);
  void showGirl(const View& view);
  void markItem(Obj item);
  void celebrate();
  void finishArea();
  void clearProgress();
  bool isInOpenGrid(Obj item) const;
  const List<Sprite>& openGridSprites() const;
  Obj openArea() const;

  Vec3 tempSize;
};

}  // namespace game
