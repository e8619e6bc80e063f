// The pasta: three pastes are poured into the pot and three portions of dry pasta dropped in; the second stove is lit
// and the pot stirred on it. After the vegetables, the oil and their portions in the pan, three shakers season it and
// two portions of cooked pasta go in; the pan is fried, stirred and served like the other dishes.
#pragma once

#include "game/recipe/touch_rules.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

// A portion carried into its place: it is stopped, flies to just above the place, settles and is shown there.
Routine dropPortion(levelFries& level, Obj portion, Obj target, Obj place);

class Pasta {
 public:
  static constexpr int kDryPortions = 3;
  static constexpr int kCookedPortions = 2;
  static constexpr int kDryInPot = 3;     // the pot's child that shows the first dry portion
  static constexpr int kCookedInPan = 7;  // the pan's child that shows the first cooked portion
  enum StoveChild { kFlame, kKnob };
  static constexpr float kKnobOn = 0.7F;  // the knob's size, turned
  static constexpr int kCarriedOrder = 80;
  static constexpr int kRestingOrder = 61;

  // Where things come to, in their parents' space. The scene builder reads them too.
  struct Places {
    Vec3 pot{-2.87F, 0.15F};  // standing on the little stove
    Vec3 potGone{-2.87F, -10.52F};
    Vec3 stove2{-2.96F, -0.8F};
    Vec3 stove2Gone{-2.96F, -10.8F};
    Vec3 paste{4, -0.36F};
    Vec3 pastaBowls{3.43F, -0.32F};
    Vec3 pastaBowlsGone{3.43F, -10.32F};
    Vec3 mixer3{4.31F, -0.69F};
    Vec3 saltZ{4.75F, -0.22F};
    Vec3 pastaBowlsZ{3.45F, -1.31F};
    Vec3 pastaBowlsZGone{3.45F, -11.31F};
  };
  static const Places kPlaces;

  explicit Pasta(levelFries& level);
  Pasta(const Pasta&) = delete;
  Pasta& operator=(const Pasta&) = delete;

  // Filled by the scene builder; the pot, the pastes and the seasonings are the pours', the mixer the stirring's.
  Obj stove2;  // pressed, never dragged: child 0 its flame, child 1 its knob
  Obj pastaBowls;
  List<Obj> pastaB;  // each named "pastaB"
  Obj pastaBowlsZ;
  List<Obj> pastaZ;  // each named "pastaZ"

  Routine bowl5Come();
  Routine pastMCome();
  Routine bowlPCome();
  void pastaBMoveFun();
  Routine pastaBMove();
  Routine stoveBtnAni2();
  void stoveOn2();
  Routine mixerCome3();
  Routine stoveDone2();
  Routine saltZCome();
  Routine bowlZCome();
  void pastaZMoveFun();
  Routine pastaZMove();

 private:
  void addRules(TouchRules& rules);

  levelFries& level_;
};

inline constexpr Pasta::Places Pasta::kPlaces{};

}  // namespace game::kitchen
