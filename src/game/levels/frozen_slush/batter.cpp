// Powder, water, a second powder, milk, an egg and sugar go into the bowl, and the grater makes one mixture of them.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

constexpr std::string_view kBowlHint = "handIndiBowl";
constexpr int kGratingOrder = 47;
constexpr int kRestingOrder = 51;
constexpr float kRestingTilt = -51;
constexpr int kFirstLayers = 7;  // of the bowl's items, for the first grater
constexpr int kAllLayers = 13;

}  // namespace

void level5::addBatterRules() {
  addPourers(*this, rules_, bowl, "bowl",
             {{.name = "powder", .tilt = 180, .pours = [this] { powderPourFun(); }},
              {.name = "powder2", .tilt = 65, .pours = [this] { powderPourFun2(); }},
              {.name = "jug", .tilt = 65, .liquid = true, .pours = [this] { waterPourFun(); }},
              {.name = "milk", .tilt = 65, .liquid = true, .pours = [this] { milkPourFun(); }},
              {.name = "sugar", .tilt = 180, .pours = [this] { sugarPourFun(); }},
              {.name = "egg", .carried = true, .pours = [this] { eggCrackFun(); }}},
             {.show = [this](Obj) { playHand(kBowlHint); }});

  rules_.onPress(named("grander"), [this](Obj grater) {
    arrow->show();
    playHand(kBowlHint);
    handIndi->hide();
    arm(bowlCollider);
    pulse(grater, false);
    grater->setAngle(0);
  });
  rules_.onRelease(named("grander"), [this](Obj grater) {
    arrow->hide();
    handIndi->hide();
    disarm(bowlCollider);
    pulse(grater, true);
    grater->setAngle(kRestingTilt);
    grater->setOrder(kRestingOrder);
    mixParticle->stop();
    tableClips().stop();
    granderSOund->stop();
    for (int i = granderTurn2 ? kFirstLayers : 0; i < (granderTurn2 ? kAllLayers : kFirstLayers); ++i) {
      tween::stop(bowlItems[i]);
    }
    disarm(bowl);
  });
  rules_.onStay(named("grander"), named("bowlCollider"), [this] {
    arrow->hide();
    if (granderTurn2) {
      granderRub2();
    } else {
      granderRub();
    }
  });
}

Routine level5::bowlCome() {
  slide(bowlIce2, {3.92F, -10.9F});
  slide(bowl, {-0.61F, -1.11F});
  slide(platesItems, {3.54F, 0.23F});
  slide(powder, {1.16F, 1.7F});
  slide(powder2, {6.48F, 1.74F});
  slide(milk, {4.5F, 1.28F});
  slide(jug, {3.03F, 1.42F});
  co_await seconds(1);
  offer(powder);
}

void level5::powderPourFun() {
  if (pourInto(*this, {powder, streamOf(powder), bowl, 0, powderound, {1.16F, 1.7F}})) start(jugCome());
}

Routine level5::jugCome() {
  co_await seconds(0.4F);
  co_await seconds(0.1F);
  co_await seconds(1);
  offer(jug);
}

void level5::waterPourFun() {
  if (pourInto(*this, {jug, streamOf(jug), bowl, 1, waterSound, {3.03F, 1.42F}})) start(powderCome2());
}

Routine level5::powderCome2() {
  co_await seconds(0.4F);
  co_await seconds(0.1F);
  offer(powder2);
}

void level5::powderPourFun2() {
  if (pourInto(*this, {powder2, streamOf(powder2), bowl, 2, powderound, {6.48F, 1.74F}})) start(milkCome());
}

Routine level5::milkCome() {
  co_await seconds(0.4F);
  co_await seconds(0.1F);
  offer(milk);
}

void level5::milkPourFun() {
  if (pourInto(*this, {milk, streamOf(milk), bowl, 3, waterSound, {4.5F, 1.28F}})) start(eggCome());
}

Routine level5::eggCome() {
  co_await seconds(0.4F);
  slide(milk, {14.5F, 1.28F});
  slide(powder2, {16.48F, 1.74F});
  slide(sugar, {6.56F, 1.69F});
  slide(egg, {4.6F, 1.24F});
  co_await seconds(1);
  offer(egg);
}

Routine level5::eggCrack() {
  co_await dropByClip(egg, bowl, "eggMove2", eggCrackSound, 1.2F);
  start(sugarCome());
}

Routine level5::sugarCome() {
  co_await seconds(0.5F);
  co_await seconds(0.1F);
  offer(sugar);
}

void level5::sugarPourFun() {
  if (pourInto(*this, {sugar, streamOf(sugar), bowl, 5, powderound, {6.56F, 1.69F}})) start(granderCome());
}

Routine level5::granderCome() {
  co_await seconds(1.2F);
  slide(platesItems, {13.54F, 0.23F});
  slide(powder, {11.16F, 1.7F});
  slide(powder2, {16.48F, 1.74F});
  slide(milk, {14.5F, 1.28F});
  slide(egg, {14.6F, 1.24F});
  slide(jug, {13.03F, 1.42F});
  slide(sugar, {12.87F, 1.78F});
  slide(grander, {4.08F, -1.47F});
  co_await seconds(1);
  offer(grander);
}

void level5::granderRub() {
  if (!granderSOund->isPlaying()) {
    grander->setOrder(kGratingOrder);
    tableClips().play("granderAni2");
  }
  List<Obj> layers;
  List<Obj> ingredients;
  for (int i = 0; i < kFirstLayers; ++i) {
    layers.push_back(bowlItems[i]);
    if (i < kFirstLayers - 1) ingredients.push_back(bowlItems[i]);
  }
  for (const Obj layer : layers) rattle(layer, {0, 0.16F}, 0.4F);
  if (!fill({.tool = grander,
             .target = bowlCollider,
             .sound = granderSOund,
             .stream = mixParticle,
             .rate = 0.005F,
             .fadesIn = {bowlItems[kFirstLayers - 1]},
             .fadesOut = ingredients,
             .rest = {4.08F, -11.47F}})) {
    return;
  }
  tableClips().stop();
  grander->setOrder(kGratingOrder);
  grander->setAngle(kRestingTilt);
  stopTweens(layers);
  CoinMove();
  mixAllThing->play();
  start(iceCreamMachineComes());
}

}  // namespace game
