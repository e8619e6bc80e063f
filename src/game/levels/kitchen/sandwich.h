// The sandwich: the bread is cut along three arrows and oiled, the vegetables cut, the meat cut and fried in two
// slices that the slotted spoon lays on the two breads. Fillings are chosen from a plate and stamped wherever the
// child touches either bread; then ketchup, the top breads, the bread maker that presses each sandwich while the child
// waits, and the two sandwiches served for decoration and the meal.
#pragma once

#include <array>

#include "game/recipe/touch_rules.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Sandwich {
 public:
  static constexpr int kBreadCuts = 3;
  static constexpr int kSlices = 2;     // of meat, one for each sandwich
  static constexpr int kMeatInPan = 7;  // the pan's child that shows the first slice
  static constexpr const char* kFillingTag = "Lock";
  static constexpr const char* kFirstBreadTag = "flower";
  static constexpr const char* kSecondBreadTag = "decItem";
  static constexpr const char* kServingTag = "Finish";
  static constexpr const char* kPressedTag = "Player";  // a sandwich out of the maker
  // A place's children: the sandwich being built, and the one served. The one being built has its meat, its ketchup
  // and its top bread.
  enum PlaceChild { kBuilt, kServed };
  enum BuiltChild { kMeat, kKetchup, kTopBread };
  enum MakerChild { kWorking };

  // Where things come to, in their parents' space. The scene builder reads them too.
  struct Places {
    Vec3 breadBoard{-0.21F, -0.49F};  // the bread's board, and the meat's
    Vec3 breadBoardGone{-0.21F, -10.49F};
    Vec3 knife{5.21F, 0.45F};
    Vec3 knifeGone{5.21F, -10.45F};
    Vec3 oil4{4.83F, -0.47F};
    Vec3 meatBoardAside{4.28F, -0.49F};
    Vec3 plateVeg{-1.41F, -1.12F};
    Vec3 plateVegGone{-1.41F, -11.12F};
    Vec3 ketchup{-3.93F, -0.26F};
    Vec3 plateB{-4, -1.04F};
    Vec3 plateBGone{-4.31F, -10.47F};
    Vec3 breadMaker{-2.61F, -0.06F};
    Vec3 breadMakerGone{-3.22F, -10.06F};
    std::array<Vec3, kSlices> inMaker{{{-14.73F, 1}, {-7.78F, 1}}};  // each sandwich, once dropped on the maker
    std::array<Vec3, kSlices> served{{{0.98F, -2}, {-3.72F, -2}}};   // the two places, for the meal
  };
  static const Places kPlaces;
  static constexpr float kPressing = 4;  // how long the maker works
  static constexpr float kShake = 0.13F;

  explicit Sandwich(levelFries& level);
  Sandwich(const Sandwich&) = delete;
  Sandwich& operator=(const Sandwich&) = delete;

  // Filled by the scene builder. The knives, boards and arrows are the knife's; the oil for the bread and the ketchup
  // the pours'; the stamps come from the decoration's template and pictures.
  List<Obj> arrows4;  // the bread's three, in the order they are cut
  List<Obj> meatZ;    // each named "meatZ"
  int meatCount = 0;
  Obj plateVeg;  // the fillings' buttons, tagged "Lock" and named by their picture's number
  Obj temp3;     // the latest filling on each bread
  Obj temp4;
  Obj breadF;     // tagged "flower"
  Obj breadF2;    // tagged "decItem"
  Obj handIndi2;  // over the breads, while a filling waits to be placed
  Obj tickBtn2;
  List<Obj> breadUpper;  // each named "breadU"
  Obj plateB;
  Obj breadU;
  int breadUCount = 0;
  Obj breadMaker;  // its own picture idle, its child 0's while it works
  List<Obj> breadsB;
  Obj breadB;
  int makerCounter = 0;
  Ref<AudioSource> makerSound;
  List<Obj> sandwichArray;  // tagged "Player"
  Obj sandwich;

  Routine knifeCome4();
  Routine oilCome4();
  Routine breadCuttingDone();
  Routine knifeCome5();
  Routine meatZCome();
  void meatZMoveFun();
  Routine meatZMove();
  Routine plateVegCome();
  void SelectbreadFIngredient(Obj obj);
  void SpawnIng3(Vec3 pos);
  void SpawnIng4(Vec3 pos);
  void tickPress2();
  Routine ketchupCome();

  Routine breadUCome();
  void breadUMoveFun(Obj collision);
  Routine breadUMove(Obj collision);
  Routine makerCome();
  void breadFMoveFun(Obj collision);
  Routine breadFMove(Obj collision);
  Routine makerAni();
  void makerOnFun();
  Routine makerOn();
  Routine sandwichBlink();
  void sandwichMoveFun(Obj collision);
  Routine sandwichMove(Obj collision);

 private:
  void addRules(TouchRules& rules);
  Obj stamp(Obj bread, Vec3 at) const;
  // What was carried onto a place is taken off it, and shown there as it lies.
  Routine settle(Obj item, Obj place, Obj shown);
  // A board comes with its knife, and its arrow shows.
  static Routine boardCome(Obj board, Obj knife, Obj arrow);
  void lock(Obj item) const;

  levelFries& level_;
};

inline constexpr Sandwich::Places Sandwich::kPlaces{};

}  // namespace game::kitchen
