// The frozen slush's wrapper: four cubes of the broken tray go into it, the hammer crushes them, and the crushed ice
// is emptied into the second bowl. The level owns it; the hammer's stage and the bowls are the level's, reached
// through it.
#pragma once

#include "game/recipe/recipe_level.h"

namespace game {

class level5;

class Wrapper {
 public:
  // Where the wrapper and the second bowl stand; the wrapper leaves the way the hammer does.
  struct WrapperPlaces {
    Vec3 wrapper;
    Vec3 aside;        // while the hammer comes back for it
    Vec3 bowlIceGone;  // the first bowl, once its cubes are in the wrapper
    Vec3 bowlIce2;
  };
  inline static constexpr WrapperPlaces kWrapperPlaces{.wrapper = {3.96F, -1.18F},
                                                       .aside = {-1.75F, -1.18F},
                                                       .bowlIceGone = {-0.01F, -11.61F},
                                                       .bowlIce2 = {3.92F, -0.9F}};

  explicit Wrapper(level5& level) : level_(level) {}
  Wrapper(const Wrapper&) = delete;
  Wrapper& operator=(const Wrapper&) = delete;

  // Its own rows, and the hammer stage's, which strikes it.
  void addRules();

  bool isWrapperOpen = false;
  List<Obj> itemP2;
  List<Obj> itemsShadow2;
  Obj wrapper;
  Ref<ParticleSystem> iceFall2;

  Routine wrapperCome();
  void wrapperOpen();
  Routine iceBlink();
  void itemPlaceFun2();
  Routine itemPlace2(int cube);
  Routine hammerBlink2();
  Routine bowlIce2Come();
  void wrapperMoveFun();

 private:
  level5& level_;
};

}  // namespace game
