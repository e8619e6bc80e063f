// The full dough's cream. Once the fruit is blended the cream block is crushed in five hits and carried to the cream
// bowl; milk, sugar and two powders go in after it, the bowl is emptied into the pan, and the pan cooks on the stove
// while its knob is held. The spoon stirs the pan, the pan fills the cream shape, and the shape chills in the fridge
// while its button is held. Then the blended fruit is poured over the dough, for the hand mixer to finish.
#pragma once

#include "game/prelude.h"

namespace game {

class CakeMakingManager;

namespace cream {

// Where things come to and go, in the world unless called local. The scene builder reads them too.
struct Places {
  Vec3 crusherIn{2.4F, -3.75F};
  Vec3 crusherGone{6, -3.75F};
  Vec3 blockIn{-2, -3.8F};
  Vec3 bowlIn{1.15F, -3.64F};
  Vec3 blockOverBowl{0, 1};  // from the bowl
  Vec3 blockInBowl{0, -0.5F};
  Vec3 powderIn{-2, -3.8F};
  Vec3 panWaits{-1.6F, -3.35F};      // wholly clear of the stage's left wall, for the bowl to pour into
  Vec3 bowlOverPan{-0.93F, -1.46F};  // tipped, its rim just over the pan
  Vec3 bowlGoneBy{6, -1};
  Vec3 stoveIn{2, -3.35F};
  Vec3 panOnStove{-0.4F, 0.89F};  // from the stove: standing on its grate
  Vec3 stoveCooks{-0.35F, -2.57F};
  Vec3 handAtButton{3.7F, -4.31F};  // local, in the machine's hints, which stand left with its button
  Vec3 handAtFridgeButton{2.06F, -5.66F};
  Vec3 shapeWaits{2.5F, -3.8F};    // while the pan is stirred, beside the stove
  Vec3 shapeIn{1.2F, -3.64F};      // clear of the stove's front
  Vec3 spoonBack{-0.2F, -4.15F};   // the spoon, shown again for the pan, lying on the counter before the stove
  Vec3 panOverShape{0.0F, 2.15F};  // from the shape: the pan stands to its right, its far lip over the shape
  Vec3 panGone{-6, -3.35F};
  Vec3 stoveGone{6, -3.35F};
  Vec3 fridgeIn{1.15F, -3.64F};
  Vec3 shapeInFridge{0, 2.45F};  // local, in the fridge: behind the middle of its glass door
  Vec3 fridgeChills{0.24F, -2.92F};
  Vec3 fridgeGone{6, -3.52F};
  Vec3 bowlBack{-1.18F, -3.52F};
  Vec3 machineBack{2.38F, -2.88F};  // its foot on the counter, clear of its front edge
  Vec3 shapeOverBowl{1.3F, -1.2F};  // the chilled mould, carried out of the fridge over where the bowl comes back
  Vec3 mouldLiftsBy{0, 1.2F};       // the empty mould, off the cream it has turned out
  // It is set down upside down on the counter left of the bowl, and slides off along the counter as the bowl glides
  // aside, rather than flying off over the back wall.
  Vec3 mouldSetDown{-2, -4};
  Vec3 mouldGone{-7, -4};
  Vec3 shapeOnDough{0.15F, 0.55F};  // local, in the dough bowl: the chilled cream turned out onto the dough
  float shapeOnDoughScale = 1.25F;  // its size there, in the bowl's space
  // Where the hint next to the current target stands, local.
  Vec3 handByCrusher{-1.77F, -1.98F};
  Vec3 handByBowl{-1.22F, -1.98F};
  Vec3 handByPan{2.34F, -1.37F};
  Vec3 handByShape{1.22F, -1.92F};
  Vec3 handByMachine{-0.95F, -1.92F};
};

}  // namespace cream

class CreamChain {
 public:
  static constexpr int kCrushHits = 5;
  static constexpr float kCrushSquash = 0.07F;  // what each hit takes off the block's height and gives its width
  static constexpr float kPanStirDone = 0.8F;
  static constexpr float kPanStirStep = 0.001F;
  static constexpr float kInFridgeScale = 1.6F;  // about its size on the counter
  static constexpr int kOverThePan = 5;          // the cream bowl's order above the pan's, over its rim and bubbles
  static constexpr int kOverTheFridge = 30;      // the mould's, carried out: above the fridge's door and frost
  static constexpr int kDropsInFront = 3;        // the turned-out cream's, over the mould's glass front
  static constexpr Vec3 kDoorOpen{1, 0, 1};      // the fridge's door folded up
  static constexpr Vec3 kDoorShut{1, 1, 1};

  // The children that the steps use.
  static constexpr int kBowlMilk = 3;  // of the cream bowl, which grow in as they are poured
  static constexpr int kBowlSugar = 4;
  static constexpr int kBowlStream = 7;
  static constexpr int kPanCream = 0;    // of the pan: what it holds, which grows in and is poured out
  static constexpr int kPanStirred = 1;  // the cream once stirred, whose alpha is the stirring
  static constexpr int kPanPouring = 3;  // the stream into the shape
  static constexpr int kPanSizzle = 4;   // while the stove burns
  static constexpr int kStoveGlow = 0;   // of the stove, both shown while it burns
  static constexpr int kStoveFlame = 1;
  static constexpr int kStoveKnob = 2;
  static constexpr int kFridgeDoor = 0;  // of the fridge
  static constexpr int kFridgeFrost = 1;
  static constexpr int kFridgeRunning = 2;
  static constexpr int kFridgeLight = 3;
  static constexpr int kFridgeIdle = 4;
  static constexpr int kShapeFilling = 0;                      // of the cream shape
  static constexpr std::string_view kTurnedOut = "turnedOut";  // the shape's cream, out of its mould

  using Places = cream::Places;
  static constexpr Places kPlaces{};

  explicit CreamChain(CakeMakingManager& manager) : m_(manager) {}

  Obj CreamForm;     // "creamform"
  Obj CreamCrusher;  // "creamCrusher"
  int CrushCounter = 0;
  Ref<ParticleSystem> crushedCheer;  // once the last hit has broken the block up
  Sprite crushedCream;
  Sprite creamInBowl;     // the same cream once scraped off its wrapper into the bowl
  Sprite creamChunks;     // the crushed pieces alone, as they slide off the tipped wrapper
  Obj CreamTray;          // the emptied wrapper, which goes once the pieces are in the bowl
  int crushedOrder = 13;  // the crushed block is drawn inside the bowl it is carried to
  Obj CreamBowl;          // "creambowl"
  Ref<AudioSource> foamSound;
  Obj AnimatedHand;  // while the block is held
  Obj Powder1;       // "powder1"
  Obj Powder2;       // "powder2"
  Obj FryPan;        // "frypan"
  Obj stove;         // "stove"
  Obj stoveButton;
  Ref<AudioSource> StoveSound;
  bool isBurning = false;
  Obj CreamShape;  // "creamShape"
  Obj Fridge;      // "fridge"
  Obj FridgeButton;
  Ref<AudioSource> fridgeSound;
  bool isFridge = false;
  Color cl;
  Obj Hand1New;  // the hint of the candy machine's lid

  // The crusher and the block.
  void CrushCream(Obj collision);
  Routine creamCollider(Obj temp);
  void CreamTouch();
  Routine HideCream();
  // The cream bowl.
  void MilkJugTouch3(Obj obj);
  Routine BeatenSmooth();
  void SugarTouch3(Obj obj);
  Routine GoAway3(Obj obj);
  void powder1Touch(Obj obj);
  void powder2Touch(Obj obj);
  Routine GoAwayPowder2(Obj obj, Obj nextItem);
  void CreamBowlTouch(Obj obj);
  Routine GoAwayCreamBowl(Obj obj, Obj nextItem);
  // The stove, the pan and the shape (stove_fridge.cpp).
  void StoveTouch(Obj obj);
  Routine Fry();
  void TurnOnStove();
  void TurnOffStove();
  Routine VibrateOn2();
  void SpoonTouch2();
  void creamShapeTouch(Obj obj);
  Routine HideFryPan();
  // The fridge.
  void FridgeTouch(Obj obj);
  Routine FullSCreenEffec();
  void TurnOnFridge();
  void TurnOffFridge();
  Routine VibrateOn3();
  // The candy machine's lid lifts and drops, for a scene that binds it.
  Routine StartWait();

 private:
  Routine stoveDone();
  Routine fridgeDone();
  Routine turnOutShape();

  CakeMakingManager& m_;
  bool panStirred_ = false;   // the pan's stirring finishes once
  Vec3 shapeScale_{1, 1, 1};  // the mould's size on the counter, before it shrinks into the fridge
};

// A thing that a step makes draggable from where it stands now.
void becomeDraggable(Obj thing);
// A thing that a step puts in another keeps where it stands in the world, and its size.
void adopt(Obj child, Obj parent);

}  // namespace game
