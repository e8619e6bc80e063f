// The slush-glass stage: the chosen glass stands under a machine with four taps, and holding a tap pours a layer of
// its colour. Once the glass is full the stage hands it back to its level. SlushGlass is the mechanism; the three
// components at the end of this file are its configurations.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/prelude.h"

namespace game {

// All that a stage knows of the level it serves.
struct SlushLevel {
  Obj handIndi;                 // the pointing hand, which holds the stage's hint clip
  List<Obj> tap;                // the stage's four taps, each with a box and a RotateHelper
  Obj hanger;                   // the machine, for a stage that moves it into place
  Ref<AudioSource> sludChoose;  // for a stage that sounds the end of the choice
  CallbackWith<Obj> freezeTap;  // makes the level ignore that tap's release
  Callback slushDone;           // the glass, CurrentGlass, is full
};

class SlushGlass : public Component {
 public:
  // Also the number of the colour's tap, spot and stream.
  enum Colour : std::uint8_t { kYellow, kOrange, kGreen, kBlue };
  static constexpr int kColours = 4;
  // The child of a glass that holds its layers, the newest first.
  static constexpr int kLayersChild = 1;

  Obj Grid;
  Obj CurrentGlass;
  List<Obj> SlushButtons;
  List<Obj> Glasses;   // the spots under the taps
  List<Obj> Glasses2;  // the glasses that can be filled, named by number
  bool anim = true;    // the spots may bob
  Obj GridTickButton;
  // Images with a fill, one for each colour and glass.
  Obj greenLayer, OrangeLayer, blueLayer, yellowLayer;
  Obj greenLayer2, OrangeLayer2, blueLayer2, yellowLayer2;
  Obj greenLayer3, OrangeLayer3, blueLayer3, yellowLayer3;
  Obj greenLayer4, OrangeLayer4, blueLayer4, yellowLayer4;
  float FillValue = 0;
  List<Ref<ParticleSystem>> slusheParticles;
  Obj temp;  // the newest layer
  bool isFilling = false;
  Ref<AudioSource> waterSound;
  Event handedOver;  // for scene data: raised once the level has the glass and the taps are closed

  // The stage's own decoration, with a ribbon, a straw and a candy.
  Ref<ParticleSystem> FullScreenEffect;
  Obj decoButtons;
  bool b1 = false;  // a ribbon,
  bool b2 = false;  // a straw
  bool b3 = false;  // and a candy have been applied
  int decoCounter = 0;
  Ref<AudioSource> ApplySound;
  List<Sprite> Straws;
  Ref<ParticleSystem> StarEffect;
  Obj TickButton;
  List<Obj> decos;  // the three panels, in that order
  Obj CompletePanel;
  Ref<AudioSource> congSound;

  // A level introduces itself when it starts. Without one, a full glass only resets the stage.
  void serve(SlushLevel level) { level_ = std::move(level); }
  // The template fields of one glass, by colour.
  using LayerSet = std::array<Obj*, kColours>;
  virtual List<LayerSet> layerSets();

  // Shows the stage's own glass of that name in place of the dropped one.
  void ChangeGlass(Obj dropped);
  // Ends the choice and opens the taps.
  void GridTickClick();

  // Each starts a new layer, and moves the glass under that tap.
  void YellowSlushePressed() { pressColour(kYellow); }
  void OrangeSlushePressed() { pressColour(kOrange); }
  void GreenSlushePressed() { pressColour(kGreen); }
  void BlueSlushePressed() { pressColour(kBlue); }
  // The press of the tap with that name, "0" to "3", from StartFilling on. Any other name does nothing.
  void pressTap(std::string_view name);
  void StartFilling();
  void StopFilling();

  Routine GlassAnim();
  Routine GlassAnim1(Obj glass);

  void DecoRation();
  void RibbonActive() { openPanel(0); }
  void StrawActive() { openPanel(1); }
  void candyActive() { openPanel(2); }
  void changeRibbon(Obj item, Obj target);
  void changeStraw(Obj item, Obj target);
  void changeCandy(Obj item, Obj target);
  void tickComplete();
  Routine colliderOn();
  Routine LevelCompleted();

  void Home();
  void Next() {}
  void Repaly();

  void onFrame() override;

 protected:
  struct Config {
    std::string_view hintClip;
    // The player picks the glass from Grid; otherwise scene data presets CurrentGlass.
    bool picksFromGrid = true;
    bool movesHanger = false;
    bool soundsChoice = false;
    bool opensSlushButtons = false;
    float secondGlassLayerScale = 1;
    // At the hand-over the stage hides the hand and freezes the taps; otherwise the held tap's release still counts.
    bool dismissesPlayer = true;
    float closedTapAngle = 0;
  };

  explicit SlushGlass(Config config) : config_(config) {}

 private:
  void pressColour(Colour colour);
  void handOver();
  void openPanel(int panel);
  void apply(Sprite picture, Obj target, bool& kindApplied);

  Config config_;
  std::optional<SlushLevel> level_;
};

// The rainbow slush's glass: one of six.
class decoManager3 final : public SlushGlass {
 public:
  inline static Ref<decoManager3> instance;
  static Ref<decoManager3> Instance() { return instance; }
  // Where the machine's hanger stands over the glass, which the scene reads too.
  static constexpr Vec3 kHangerPlace{-0.97F, 3.08F};

  Obj greenLayer5, OrangeLayer5, blueLaye5, yellowLayer5;
  Obj greenLayer6, OrangeLayer6, blueLayer6, yellowLayer6;

  decoManager3();
  List<LayerSet> layerSets() override;
  void onWake() override { instance = this; }
};

// The rainbow slush's second glass, which scene data chooses.
class DecoManager final : public SlushGlass {
 public:
  inline static Ref<DecoManager> instance;
  static Ref<DecoManager> Instance() { return instance; }

  DecoManager();
  void onWake() override { instance = this; }
};

// The frozen slush's glass: one of four.
class DecoManager2 final : public SlushGlass {
 public:
  inline static Ref<DecoManager2> instance;
  static Ref<DecoManager2> Instance() { return instance; }

  DecoManager2();
  void onWake() override { instance = this; }
};

}  // namespace game
