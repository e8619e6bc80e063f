// The meal: every dish ends on its two servings, eaten piece by piece in front of the diners (the juices are drunk).
// Each serving has a group of bite pieces, each with a mask that shows it bitten and a round shape that takes a press.
// After so many bites the whole dish shows eaten and the end panel follows.
#pragma once

#include <functional>
#include <string_view>

#include "game/prelude.h"

namespace game {
class levelFries;
}

namespace game::kitchen {

class Eating {
 public:
  static constexpr float kStartWait = 0.8F;

  // How a dish is eaten: from which servings, which of their children is the group of pieces, and after how many bites
  // it is gone.
  struct Meal {
    bool fromGlasses = false;  // the juices' two glasses, else the two cones
    int group = 0;
    int bites = 10;
    bool drinks = false;           // a sip's sound, else a bite's
    bool hidesDecoration = false;  // the sandwich's decoration goes with it
  };
  static Meal mealOf(std::string_view scene);

  explicit Eating(levelFries& kitchen);

  Obj eatText;
  Ref<ParticleSystem> eatParticle;
  Ref<AudioSource> eatSound;
  Ref<AudioSource> drinkSound;
  int eatCoun = 0;  // bites so far, a second press on a bitten piece included

  // The pieces of both servings can be pressed, 0.8 s after the dish's last step.
  Routine eatWorking() { return readyPieces(); }
  Routine eatWorking2() { return readyPieces(); }
  Routine eatWorking3() { return readyPieces(); }
  Routine eatWorking4() { return readyPieces(); }
  Routine eatWorking5() { return readyPieces(); }
  Routine eatWorking6() { return readyPieces(); }
  Routine drinkWorking() { return readyPieces(); }

  void eatFreis(Obj eatPart) { bite(eatPart); }
  void drinkJuice(Obj eatPart) { bite(eatPart); }
  void eatPasta(Obj eatPart) { bite(eatPart); }
  void eatBurger(Obj eatPart) { bite(eatPart); }
  void eatEgg(Obj eatPart) { bite(eatPart); }
  void eatSandwich(Obj eatPart) { bite(eatPart); }
  void eatChickenPiece(Obj eatPart) { bite(eatPart); }

 private:
  void addRules();
  Routine readyPieces();
  void bite(Obj eatPart);
  // Each piece of both servings, the first serving's first.
  void forEachPiece(const std::function<void(Obj)>& act) const;

  levelFries& kitchen_;
};

}  // namespace game::kitchen
