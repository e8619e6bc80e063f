// The bakery's ovens. The batter bowl pours into a baking tray, the tray goes into the oven, and the cake bakes while
// the oven's knob is held: held, the heat climbs fast and the cake bakes; let go, the heat sinks. Too hot and the cake
// burns, too cold and it spoils; let go once it is baked and it comes out, and the game goes on to the recipe level
// that the stored "cakeBaked" names. One oven takes one tray; the four-tray oven bakes four at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/levels/cake_making/steady_drag.h"
#include "game/recipe/recipe_level.h"

namespace game {

class OvenManager : public RecipeLevel {
 public:
  static constexpr std::string_view kBakedKey = "cakeBaked";
  static constexpr std::string_view kDonutKey = "Donut";
  static constexpr std::string_view kCurrentCakeKey = "CurrentCake";
  static constexpr std::string_view kSoundKey = "bgsound";

  // The heat gauge and the bake, from 0 to 1.
  static constexpr float kHeatAtFirst = 0.5F;
  static constexpr float kTick = 0.05F;  // seconds between the steps of heat
  static constexpr float kCooling = 0.005F;
  static constexpr float kHeating = 0.02F;
  static constexpr float kBaking = 0.01F;
  static constexpr float kColdWarning = 0.2F;
  static constexpr float kCold = 0.01F;
  static constexpr float kHotWarning = 0.7F;
  static constexpr float kBurnt = 0.9F;
  static constexpr float kBaked = 0.9F;
  static constexpr float kZoom = 4.6F;
  static constexpr float kPourTime = 4;  // seconds that the bowl pours into a tray

  // A tray's child 0 is its raw batter, whose children are the baked cake and the burnt one.
  static constexpr int kRawLayer = 0;
  static constexpr int kBakedLayer = 0;
  static constexpr int kBurntLayer = 1;
  static constexpr int kBowlStream = 2;  // of the batter bowl
  enum ButtonChild { kHotWarning_, kColdWarning_ };

  struct Places {
    Vec3 bowl;
    Vec3 tray;         // where a tray slides in
    Vec3 pouring;      // the bowl, over the tray
    Vec3 bowlGone;     // once the cake is out
    Vec3 pointToOven;  // the hint from the tray to the oven, on the tray
  };
  static constexpr Places kPlaces{.bowl = {-1.9F, -3.8F},
                                  .tray = {1.57F, -3.81F},
                                  .pouring = {-0.68F, -2.19F},
                                  .bowlGone = {-1.9F, -13.8F},
                                  .pointToOven = {0.3F, 3}};

  Obj pingpongHand;  // from the tray to the oven
  Obj MakingBowl;    // "Bowl"
  Obj Shape1;
  Obj AnimatedHand1;  // from the bowl to the tray
  Obj Oven;           // "oven"
  Obj OvenDoor;
  Obj OvenButton;  // its children warn that the oven is too hot, and too cold
  Obj OvenHand;
  bool isDone = false;
  Ref<Slider> NewBar;  // the heat
  Obj UnbakePanel;
  Obj skipBtn;
  bool isBurning = false;
  Obj OvenLight;
  Obj OvenLight2;
  Obj Ovenbtn;  // the knob that is held
  bool isRelease = false;
  int ShapeCounter = 0;  // not 0: the baked cake stays, and the scene waits for a button
  Obj Shape2;
  Obj Shape3;
  Ref<ParticleSystem> FullParti;
  Obj Burntpanel;
  Ref<ParticleSystem> Smoke;
  Ref<AudioSource> OopsSound;
  bool isSound = true;

  void onStart() override;

  void ShapeIn(Obj Shape) const;
  void ShapeTouch(Obj obj, Obj collision);
  virtual void OvenDoorOpen() const;
  void OvenTouch(Obj obj, Obj collision);
  void TurnOnStove();
  void TurnOffStove();
  void tweenOnUpdateCallBack(float newValue) const;
  void tweenOnUpdateCallBack2(float newValue) const { tweenOnUpdateCallBack(newValue); }

  Routine ShowHand();
  Routine GoAwayCreamBowl(Obj collision);
  Routine ActiveOven();
  Routine VibrateOn2();
  Routine TimeScaleZero() { return spoil(false); }
  Routine TimeScaleZero2() { return spoil(true); }
  Routine HideText(Obj temp);

  // The ways out, on the panels and at the end.
  void Home();
  void Replay();
  void Next() { leave("CakeDecoration"); }
  void CupCakeDecoration() { leave("CupCakeDecoration"); }
  void GoToSelection() { leave("Selection1"); }
  void GoTolevel1() { leave("level1"); }
  virtual void GoTolevel2();
  void skip();
  void FryDonuts();
  void SoundSwitch();

 protected:
  OvenManager();
  // Every way out lets time run again, so that the next scene is not frozen.
  static void leave(std::string_view scene);
  // The trays in the oven, in the order they went in.
  List<Obj> inOven;

  virtual Routine comeIn();
  // Where a tray goes in the oven, and how small; false if it waits for more trays.
  virtual bool placeInOven(Obj tray);
  virtual Routine takeOut();
  virtual void moveSpoiled() const;
  virtual bool cheersWhenDone() const { return false; }
  virtual bool zooms() const { return true; }

  // The level that the stored value names: the value that is stored on the way there, and the scene.
  struct WayOn {
    int stores;
    const char* scene;
  };
  static std::optional<WayOn> bakedWayOn();
  void goOn();

  float exampleInt = 0;

 private:
  std::string scene_;  // the active scene's name, which the panel's buttons go on from
  void heatTick();
  void coolTick();
  void doneCheck();
  Routine finishing();
  Routine spoil(bool burnt);
  void zoomBack();
  void fade(float baked) const;
  void showButton(bool shown) const;

  // Once the cake is baked, burnt or cold, the oven takes no more presses, releases or ticks.
  bool ended_ = false;
};

class CakeMakingManager1 final : public OvenManager {
 public:
  inline static Ref<CakeMakingManager1> instance;
  static Ref<CakeMakingManager1> Instance() { return instance; }

  CakeMakingManager1();
  void onWake() override { instance = this; }
};

class CakeMakingManager4 final : public OvenManager {
 public:
  inline static Ref<CakeMakingManager4> instance;
  static Ref<CakeMakingManager4> Instance() { return instance; }

  static constexpr int kTrays = 4;
  // How large the four shelves hold their trays, the first tray's the largest.
  static constexpr float kShelfScales[kTrays] = {0.7F, 0.6F, 0.5F, 0.4F};

  int BowlCount = 0;
  Obj Shape4;
  Obj OvenDoor2;  // the lower shelf's

  CakeMakingManager4();
  void onWake() override { instance = this; }

  void bowlShapeCome();
  void OvenDoorOpen() const override;
  void GoTolevel2() override;

 private:
  Routine comeIn() override;
  bool placeInOven(Obj tray) override;
  Routine takeOut() override;
  void moveSpoiled() const override;
  bool cheersWhenDone() const override { return true; }
  bool zooms() const override { return false; }
  // How large each tray stood on the counter, in the world, so that its cake comes out as large as it went in.
  float counterSizes_[kTrays] = {1, 1, 1, 1};
};

class CakeMakingDrag final : public SteadyDrag<CakeMakingManager1> {};
class CakeMakingDrag4 final : public SteadyDrag<CakeMakingManager4> {};

class OvenCollider final : public ColliderOf<CakeMakingManager1> {};
class OvenCollider4 final : public ColliderOf<CakeMakingManager4> {};

}  // namespace game
