// The feast at the end of the picnic: Teddy and Mia eat every treat that the child set out, bite by bite.
#pragma once

#include "game/frame/dialogue.h"
#include "game/frame/dream_control.h"
#include "scenes/stage.h"

namespace scenes::picnic {

class Feast final : public Component {
 public:
  struct Eater {
    Obj mouth;
    Ref<LipControl> lips;
    Ref<DreamControl> thought;  // optional
  };
  // A treat on the blanket, and what is left of it when it is gone: its plate, or the drunk glass.
  struct Treat {
    Obj food;
    List<Sprite> sips;  // a drink is drunk in these steps, and its empty glass comes back to the blanket
    Obj plate;          // optional: left on the blanket when the food is lifted from it
    Sprite lifted;      // the food without its plate
    List<Obj> bites;    // hidden, until each is taken
  };
  // The bites that will be taken out of this food, from its top down.
  static List<Obj> bitesOf(Obj food);
  List<Treat> treats;
  List<Eater> eaters;  // who eats the treats, in turn
  Obj honey;           // Teddy's jar, which he opens first
  Sprite openHoney;
  Event done;

  void begin();

 private:
  Routine feast();
  Routine eat(Treat treat, Eater eater);
};

}  // namespace scenes::picnic
