// The bakery's mixing scenes. In the dough scenes flour, water, an egg, milk and sugar go into the bowl one after the
// other, each poured as soon as it touches the bowl, and the spoon or the hand mixer makes a dough of them. One
// manager serves every mixing scene and learns from the scene's name which way its recipe goes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/levels/cake_making/cream.h"
#include "game/levels/cake_making/decoration.h"
#include "game/levels/cake_making/fruit_juicer.h"
#include "game/levels/cake_making/steady_drag.h"
#include "game/recipe/recipe_level.h"

namespace game {
namespace making {

// Where things come to and go, in the world.
struct Places {
  Vec3 bowl;
  Vec3 flour;
  Vec3 nextItem;  // where each ingredient after the flour comes
  Vec3 awayBy;    // how far a used item goes, from where it is
  Vec3 eggCracks;
  Vec3 eggOver;  // from the bowl
  Vec3 bowlAside;
  Vec3 mixer;
  Vec3 mixerGone;
};
inline constexpr Places kPlaces{.bowl = {1.15F, -3.64F},
                                .flour = {-2.38F, -4},
                                .nextItem = {-2.3F, -3.35F},
                                .awayBy = {-5, -1},
                                .eggCracks = {-0.25F, -3},
                                .eggOver = {0, 2},
                                .bowlAside = {-2.2F, -3.35F},
                                .mixer = {2.4F, -3.35F},
                                .mixerGone = {6, -3.35F}};

// How an ingredient is poured into what it touches.
struct Pour {
  Vec3 over;  // from the target
  float tilt;
};

// How a poured item goes, where the pours differ.
struct GoAwayRow {
  bool cheersFirst = false;  // the cheer comes as the pour ends, before the item rights itself
  bool growsBowl = true;     // the dough bowl's first layer grows as it pours
  bool endsMilk = true;      // the milk jug's neck empties as it ends
};

}  // namespace making

class CakeMakingManager final : public RecipeLevel {
 public:
  static constexpr std::string_view kDough = "DoughMaking";
  static constexpr std::string_view kCupcakeDough = "CupCakeDoughMaking";
  static constexpr std::string_view kDonutDough = "DonutsDoughMaking";
  static constexpr std::string_view kShake = "Shake";

  static constexpr float kPouring = 4;  // seconds that a pour runs
  static constexpr float kDoughDone = 0.8F;
  static constexpr float kStirStep = 0.001F;
  static constexpr float kMixerStep = 0.0007F;
  static constexpr float kBarDone = 0.9F;
  static constexpr float kHoldTick = 0.1F;  // seconds between the steps of a held button
  static constexpr float kHoldStep = 0.01F;
  static constexpr float kHintTime = 2.3F;
  static constexpr int kDoughFruits = 4;

  // The bowl's children.
  enum BowlChild { kFlourLayer, kWaterLayer, kEggInBowl, kMilkLayer, kSugarLayer, kDoughLayer };
  static constexpr int kStream = 0;       // of every poured item
  static constexpr int kItemPulse = 1;    // of the water jug: its last drops
  static constexpr int kMilkPouring = 1;  // of the milk jug: the milk that shows in its neck as it pours
  static constexpr int kEggFrames = 4;    // the egg's children: the frames of its crack

  using Places = making::Places;
  using Pour = making::Pour;
  using GoAwayRow = making::GoAwayRow;
  static constexpr Places kPlaces = making::kPlaces;
  static constexpr Pour kPourInBowl{{-3, 1.1F}, -45};
  static constexpr Pour kSugarInBowl{{-2, 1.1F}, -45};

  inline static Ref<CakeMakingManager> instance;
  static Ref<CakeMakingManager> Instance() { return instance; }

  CakeMakingManager();
  void onWake() override { instance = this; }
  void onStart() override;

  Ref<AudioSource> LeaveSound;  // as an item is let go; the press plays the frame's click
  bool AdBool = false;          // no interstitial at the start: the first milkshake round
  Obj BigAds;                   // a large picture shown as the full dough opens, where a scene sets one
  // A photo kept in the preferences, shown on `tempImage` as the full dough opens when "First2" is 1.
  Sprite newPhoto;
  Ref<Image> tempImage;
  Obj MakingBowl;
  Obj Flour;
  Obj hand;  // the hint over the bowl
  Obj WaterJug;
  Ref<AudioSource> flourSound;
  Ref<ParticleSystem> ps;  // the spoon's and the mixer's splashes
  Ref<AudioSource> MixingSound;
  Obj Sugar;
  Obj Eggs;
  Obj spoon;
  Ref<AudioSource> eggsound;
  Obj MilkJug;
  Ref<AudioSource> ItemPlaceSound;
  Ref<AudioSource> JocerMachineSound;
  Ref<ParticleSystem> FullParti;
  Obj HandGrander;  // the hand mixer, whose animation runs while it is held
  Ref<AudioSource> SpeakingSound;
  List<AudioClip> SpeakingSoundClips;

  FruitJuicer fruits{*this};
  ShakeDecoration decoration{*this};
  CreamChain cream{*this};
  // The buttons of the decoration, and of the machine.
  void ShowGrid() { decoration.ShowGrid(); }
  void Deco1Click() { decoration.Deco1Click(); }
  void Deco2Click() { decoration.Deco2Click(); }
  void Deco3Click() { decoration.Deco3Click(); }
  void NextShake() { decoration.NextShake(); }
  void TurnOnMachine() { fruits.TurnOnMachine(); }
  void TurnOffMachine() { fruits.TurnOffMachine(); }
  void TurnOnStove() { cream.TurnOnStove(); }
  void TurnOffStove() { cream.TurnOffStove(); }
  void TurnOnFridge() { cream.TurnOnFridge(); }
  void TurnOffFridge() { cream.TurnOffFridge(); }

  // The exits of the completion panel.
  void Next2() { loadScene("CakeSelection"); }
  void Next3() { loadScene("DonutsOvenWorking"); }
  void Next4() { loadScene("CupCakeOvenWorking"); }
  void NextNew() { loadScene("DoughMaking"); }
  void Home() { loadScene("Selection"); }
  void Menu() { loadScene("CakeSelection"); }
  void MenuNN() { loadScene("mene"); }
  void Replay() { loadScene(sceneName()); }
  void Repaly() { Replay(); }

  void RandomSpeakingSound();
  void handAnim();
  void tweenOnUpdateCallBack1(float newValue) const;
  void tweenOnUpdateCallBack2(float newValue) const;
  // The stored photo, when there is one and it is wanted: a text in Base64 of a PNG file. One that does not read or
  // does not decode is left unshown.
  void showStoredPicture();

  // The dough (dough.cpp).
  Routine comeIn();  // what the start sequence brings in
  void FlourTouch(Obj obj);
  void waterJugTouch(Obj obj);
  void EggTouch(Obj obj);
  void MilkJugTouch(Obj obj);
  void SugarTouch(Obj obj);
  void SpoonTouch();
  void HandGranderTouch();
  Routine GoAway(Obj obj, Obj nextItem);
  Routine GoAwayDonuts(Obj obj);
  Routine EggWait(Obj obj);
  Routine hidehand();
  // An item comes to its place in a second, and then calls to be picked up.
  Routine arrive(Obj item, Vec3 place);
  Routine Complte();

  static bool inScene(std::string_view name) { return sceneName() == name; }

  // For the steps of the parts: an item pours into a target, and then pours for a while and goes.
  void pour(Obj obj, Obj target, const Pour& how, Ref<AudioSource> sound);
  Routine pourAndGo(Obj obj, GoAwayRow row = {});
  // The hold buttons of the machine, the stove and the fridge: while `held` stays set the bar fills by a hundredth
  // every tenth of a second, the handheld buzzes and `tick` runs. A press and a release each start a loop; the one
  // that finds the button let go with the bar full runs `done`.
  Routine holdLoop(const bool& held, std::function<void()> tick, std::function<Routine()> done);

 private:
  void addRules();
  void addShakeRules();
  void addCreamRules();
  void playOnce(const Ref<AudioSource>& sound) const;
  Routine outOfSight(Obj item);
  // A dragged item that has done its work: it neither follows the finger nor glides home.
  static void stopItem(Obj item);

  std::string scene_;  // the active scene's name, which the panel's buttons go on from
  bool doughDone_ = false;
  bool mixerDone_ = false;
};

class MakingDrag final : public SteadyDrag<CakeMakingManager> {};

class MakingCollider final : public ColliderOf<CakeMakingManager> {};

}  // namespace game
