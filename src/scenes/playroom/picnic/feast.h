// The feast at the end of the picnic: the child hands Teddy and Mia, in turn, each treat that it set out, and they eat
// it bite by bite.
#pragma once

#include "game/frame/dialogue.h"
#include "game/frame/dream_control.h"
#include "scenes/playroom/picnic/arm.h"
#include "scenes/stage.h"

namespace scenes::picnic {

class Feast final : public Component {
 public:
  struct Eater {
    Ref<Arm> arm;  // the hand that holds the food and brings it to the mouth
    Vec2 rest;     // where that hand is when it holds nothing, in the body's space
    Vec2 tummy;    // where it rubs once the feast is over
    Ref<LipControl> lips;
    Ref<DreamControl> thought;   // optional
    float mouthSide = 1;         // +1 where the mouth is to the right of what is held, -1 to the left
    Ref<ParticleSystem> crumbs;  // what falls from each bite
    Ref<ParticleSystem> hearts;  // rise once the feast is over
  };
  // A treat on the blanket, and what is left of it when it is gone: its plate, or the drunk glass.
  struct Treat {
    Obj food;
    List<Sprite> sips;  // a drink is drunk in these steps, and its empty glass comes back to the blanket
    Obj plate;          // optional: left on the blanket when the food is lifted from it
    Sprite lifted;      // the food without its plate
    List<Obj> bites;    // hidden, until each is taken
    Obj hand;           // shows the child to tap it
    Color crumbs;       // of what falls from a bite
    int lift = 0;       // its row's, on the blanket, so that the front row stands before the back one
  };
  // Makes the food ready to be served with a tap: the bites that will be taken out of it, from its top down, its
  // hand, and its touch.
  static void prepare(Treat& treat, const Ref<Feast>& feast, std::size_t index);
  List<Treat> treats;
  List<Eater> eaters;  // who eats the treats, in turn
  Obj honey;           // Teddy's jar, which he opens first
  Sprite openHoney;
  // Once the last treat is gone, they are full and say so; then the feast is done.
  Event full;
  Event done;

  void begin();
  // The child taps a treat on the blanket.
  void serve(std::size_t index);

 private:
  Routine feast();
  // Offers the treats that are left, or ends the feast.
  void invite();
  Routine eatThenInvite(Treat treat, Eater eater);
  Routine eat(Treat treat, Eater eater);
  Routine bite(const Treat& treat, const Eater& eater, std::size_t n);
  Routine rubTummies();

  List<bool> eaten_;
  std::size_t turn_ = 0;
  bool eating_ = true;
};

}  // namespace scenes::picnic
