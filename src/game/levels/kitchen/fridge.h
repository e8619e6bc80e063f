// The potato and egg pieces' own steps, once their four potatoes are washed: the bowl of egg and seasonings goes into
// the fridge, is chilled while the fridge's button is held, comes out, and goes aside for the stove. The door, the
// carrying in and the button's hint are the shared fridge stage's.
#pragma once

#include "game/levels/kitchen/fries.h"
#include "game/recipe/stages/fridge.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Fridge {
 public:
  static constexpr int kPotatoes = FriesRoad::kPotatoEggWashed;
  static constexpr int kChilledChildren = 6;  // of the bowl: what shows the mixture before it is chilled

  // Where things come to, in their parents' space. The scene builder reads them too.
  struct Places {
    Vec3 fridge{3.38F, 0.27F};
    Vec3 fridgeGone{14.25F, -0.8F};
    Vec3 bowlBeside{-4.32F, -0.32F};  // the bowl, beside the fridge, before and after it is chilled
    Vec3 bowlInside{3.41F, -0.39F};
    Vec3 bowlAside{5.25F, -0.27F};  // while the pan is made ready
  };
  static const Places kPlaces;
  static constexpr Vec3 kBowlBesideScale{0.8F, 0.8F, 0};
  static constexpr Vec3 kDoorOpen{-0.7F, 1, 0};
  static constexpr int kPanOrder = 41;  // of the portions in the pan, over the bowl that stands aside

  explicit Fridge(levelFries& level);
  Fridge(const Fridge&) = delete;
  Fridge& operator=(const Fridge&) = delete;

  // The fridge, its door and its button: the same objects as the held machines' fridge and button.
  FridgeStage stage;

  Routine fridgeCome();
  // The bowl has reached the fridge. Also called from another level's fridge, on this kitchen's objects.
  void putBowlInfridgeFun();
  Routine putBowlInfridge();
  Routine fridgeBtnIndi();
  Routine fridgeDone();
  Routine bowlComeOut();
  Routine stoveWorkingCome2();

 private:
  levelFries& level_;
  Obj noWhisk_;  // the stage's, which no step of the kitchen moves
};

inline constexpr Fridge::Places Fridge::kPlaces{};

}  // namespace game::kitchen
