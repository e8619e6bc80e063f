// The frozen slush's toppings: three spoonfuls of crushed ice go into the glass, a stick is chosen, and stamps go on
// the stick. The level owns them; the glass, the ice bowl and the decoration are the level's, reached through it.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class level5;

class Toppings {
 public:
  // Where the scoop rests, where the rack comes in and waits, where the glass goes for its decoration (the treat
  // stands there after it), and where the bowl of crushed ice waits for the scoop.
  struct ToppingPlaces {
    Vec3 scoop, stampsIn, stampsAway, decoratedGlass, iceBowl;
  };
  inline static constexpr ToppingPlaces kToppingPlaces{.scoop = {0.85F, 0.68F},
                                                       .stampsIn = {-2.23F, -1.79F},
                                                       .stampsAway = {-2.23F, -11.79F},
                                                       .decoratedGlass = {0.7F, -1},
                                                       .iceBowl = {-3.48F, -1.22F}};

  explicit Toppings(level5& level) : level_(level) {}
  Toppings(const Toppings&) = delete;
  Toppings& operator=(const Toppings&) = delete;

  void addRules();

  Obj spoonIce;
  Obj gridStick;
  List<Obj> sticks;
  List<Sprite> stickSprite;
  Obj tickBtn6;
  Obj hangerDec;     // the rack of stamps
  int decCount = 0;  // the stamp chosen; they go on the stick, the decoration's area
  Obj tickBtn7;

  Routine iceCome();
  void iceDropFun();
  Routine iceDrop();
  Routine sticksCome();
  Routine sticksBlink();
  void sticksBlinkFun();
  void stickPlaceFun(Obj stick);
  Routine stickPlace(int stick);
  void returnToTray(Obj picture) const;
  void tick6Press();
  void SelectIngredient();
  void SpawnIng(Vec3 pos);
  Vec3 freeSpotOnStick(Vec3 at) const;
  // The part of the stick that takes stamps, in its own units: its size and how far its middle is below the stick's.
  inline static constexpr Vec2 kStickGrip{1.6F, 3};
  inline static constexpr float kStickGripMiddle = -0.7F;
  void tick7Press();

 private:
  level5& level_;
  // Each confirmation acts once: what it ends is not offered again.
  bool stickChosen_ = false;
  bool stampsDone_ = false;
};

}  // namespace game
