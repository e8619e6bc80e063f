// The salad plates, and the omelette around them. Plates of prepared vegetables slide in one after another and each
// portion is dragged from its plate: for the burger five plates of two, onto the two burgers in turn; for the omelette
// three plates of one, into the bowl; for the pasta three of one, into the pan. The omelette's bowl comes in after the
// cutting, its mixer after the plates, and the mixed bowl becomes one that pours into the pan.
#pragma once

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Salad {
 public:
  static constexpr const char* kBurgerPortionTag = "dummy";
  static constexpr const char* kOmelettePortionTag = "dummy3";
  static constexpr const char* kPastaPortionTag = "band";
  static constexpr const char* kServingTag = "Finish";
  static constexpr int kBurgerPortions = 10;
  static constexpr int kPortions = 3;  // the omelette's and the pasta's
  // Where the plates slide in: the burger's on the left, the others' on the right.
  static constexpr Vec3 kBurgerPlateIn{-4, -0.7F};
  static constexpr Vec3 kSidePlateIn{4.79F, -0.91F};
  static constexpr Vec3 kPourFrom{-1.12F, 1.52F};    // the omelette's bowl, over the pan
  static constexpr Vec3 kEggBowlIn{-0.57F, -0.29F};  // the omelette's bowl, come in after the cutting

  explicit Salad(levelFries& kitchen);
  Salad(const Salad&) = delete;
  Salad& operator=(const Salad&) = delete;

  // The burger's.
  Obj plateS;         // the plate in place
  Obj saladCollider;  // where the next portion goes: the first burger, then the one whose turn it is
  List<Obj> platesSalad;
  List<Obj> salad;     // the portions on the plates, tagged "dummy"; plate k holds 2k and 2k + 1
  List<Obj> saldB;     // the same, on the burgers
  int saladCount = 0;  // portions placed; for the omelette and the pasta also the plate in place
  int plateCount = 0;  // the burger's plate in place
  // The omelette's.
  Obj plateE;
  List<Obj> platesVegeE;
  List<Obj> saladE;  // tagged "dummy3"
  List<Obj> saldD;   // the same, in the bowl
  // The pasta's.
  Obj plateP;
  List<Obj> platesVegeP;
  List<Obj> saladP;  // tagged "band"
  List<Obj> saldF;   // the same, in the pan

  Routine stoveWorkingCome3();
  Routine plateScome();
  void saladMoveFun();
  Routine saladMove();

  Routine bowlCome4();
  Routine plateEcome();
  void saladEMoveFun();
  Routine saladEMove();
  Routine mixerCome2();
  Routine bowlCome2();
  void putEggInfryPanFun();
  Routine putEggInfryPan();

  Routine platePcome();
  void saladPMoveFun();
  Routine saladPMove();

  // How one dish's plates differ.
  struct Plates {
    Obj Salad::*plate;  // the one in place
    List<Obj> Salad::*plates;
    int Salad::*plateIndex;
    Vec3 in;
    Vec3 gone;
    List<Obj> Salad::*portions;
    List<Obj> Salad::*placed;
  };

 private:
  void addRules();
  Routine plateIn(const Plates& plates);
  // The portion in turn, from its plate onto the dish.
  Routine place(const Plates& plates, Obj target);
  // The omelette's and the pasta's: one portion a plate, then what follows.
  Routine placeOne(const Plates& plates, Obj target);

  levelFries& kitchen_;
};

}  // namespace game::kitchen
