// Flour, water, a second powder, milk, an egg and sugar go into the bowl, and the whisk makes a batter of them.
#include "game/levels/cupcake/cupcake.h"

namespace game {
namespace {

constexpr Vec3 kBowlPlace{-0.77F, -0.48F};
constexpr Vec3 kFarPlace{4, -1};
constexpr Vec3 kNearPlace{3.07F, -0.54F};
constexpr Vec3 kWhiskPlace{5.07F, -0.8F};
constexpr Vec3 kEggPlace{3.07F, -1.2F};
constexpr std::string_view kBowlHint = "handIndiBowl";
constexpr float kPouringTilt = 65;

}  // namespace

// The table says how each tool pours, not when. The order of play comes from the pour functions:
// each one, once its layer is full, starts the routine that brings the next tool, from the flour
// through to the whisk.
void level2::addBatterRules() {
  addPourers(*this, rules_, bowl, "bowl",
             {{.name = "powder", .tilt = kPouringTilt, .pours = [this] { powderPourFun(); }},
              {.name = "jug", .tilt = kPouringTilt, .liquid = true, .pours = [this] { waterPourFun(); }},
              {.name = "powder2", .tilt = kPouringTilt, .pours = [this] { powderPourFun2(); }},
              {.name = "milk", .tilt = kPouringTilt, .liquid = true, .pours = [this] { milkPourFun(); }},
              {.name = "egg", .carried = true, .pours = [this] { eggCrackFun(); }},
              {.name = "sugar", .tilt = kPouringTilt, .pours = [this] { sugarPourFun(); }}},
             {.show = [this](Obj) { playHand(kBowlHint); }});
  // Letting go in the middle of a pour must also still the sieve, which powderPourFun has set
  // shaking.
  rules_.onRelease(named("powder"), [this] { settleSieve(); });

  rules_.onPress(named("grander"), [this](Obj whisk) {
    handIndi->hide();
    handIndi->get<Animation>()->play(kBowlHint);
    arm(bowlCollider);
    pulse(whisk, false);
    whisk->setAngle(0);
    arrow->show();
  });
  rules_.onRelease(named("grander"), [this](Obj whisk) {
    stopAiming(whisk, bowlCollider);
    disarm(bowl);
    // One more than kBatter, because the batter layer itself shakes along with those before it.
    stopStirring(whisk, mixParticle, bowlLayers(kBatter + 1));
  });
  rules_.onStay(named("grander"), named("bowlCollider"), [this] { granderRub(); });
}

Routine level2::bowlCome() {
  slide(bowl, kBowlPlace);
  co_await bringIn(powder, kFarPlace, 0.4F, 1);
}

// The sieve is set shaking before the pour is tested, so it moves during an unfinished pour as
// well. pourInto returns false until the pour is done, and only then does the jug come.
void level2::powderPourFun() {
  rattle(stainer, {0.16F, 0}, 0.4F);
  if (!pourInto(*this, {powder, streamOf(powder), bowl, kPowderLayer, powderound, kFarPlace})) return;
  settleSieve();
  start(jugCome());
}

// Stopping the shake can leave the sieve anywhere in its swing, so it is put back at its resting
// place by hand.
void level2::settleSieve() const {
  tween::stop(stainer);
  stainer->setLocalPosition({-0.01F, 0.22F});
}

Routine level2::jugCome() {
  co_await seconds(0.4F);
  slide(stainer, {-0.77F, -10.48F});
  slide(powder, {3.72F, -11.42F});
  co_await seconds(0.1F);
  slide(jug, kFarPlace);
  stainer->hide();
  co_await seconds(1);
  offer(jug);
}

void level2::waterPourFun() {
  if (pourInto(*this, {jug, streamOf(jug), bowl, kWaterLayer, waterSound, kFarPlace})) start(powderCome2());
}

// Unlike the jug, the second powder is offered as soon as its slide begins, with no wait for it to
// arrive.
Routine level2::powderCome2() {
  co_await seconds(0.4F);
  slide(jug, {4, -11});
  co_await seconds(0.1F);
  slide(powder2, kFarPlace);
  offer(powder2);
}

void level2::powderPourFun2() {
  if (pourInto(*this, {powder2, streamOf(powder2), bowl, kPowder2Layer, powderound, kFarPlace})) start(milkCome());
}

Routine level2::milkCome() {
  co_await seconds(0.4F);
  slide(powder2, {3.07F, -11.37F});
  slide(milk, kNearPlace);
  co_await seconds(0.1F);
  offer(milk);
}

void level2::milkPourFun() {
  if (pourInto(*this, {milk, streamOf(milk), bowl, kMilkLayer, waterSound, kNearPlace})) start(eggCome());
}

Routine level2::eggCome() {
  co_await seconds(0.4F);
  slide(milk, {3.07F, -11.37F});
  co_await bringIn(egg, kEggPlace, 0.1F, 1);
}

// The egg has no stream and no filling to test: it is dropped once by its clip, and the sugar is
// sent for when that has ended.
Routine level2::eggCrack() {
  co_await dropByClip(egg, bowl, "eggMove2", eggCrackSound, 1.2F);
  start(sugarCome());
}

// Hands back bringIn's own routine, so it does nothing until the caller starts it.
Routine level2::sugarCome() {
  return bringIn(sugar, kNearPlace, 0.8F, 0.1F);
}

void level2::sugarPourFun() {
  if (pourInto(*this, {sugar, streamOf(sugar), bowl, kSugarLayer, powderound, kNearPlace})) start(granderCome());
}

Routine level2::granderCome() {
  co_await seconds(0.4F);
  slide(sugar, {3.07F, -10.54F});
  co_await bringIn(grander, kWhiskPlace, 0.8F, 1);
}

// Gives the first `count` items of the bowl: 3 gives items 0, 1 and 2. The count must not exceed
// the number of items. bowlLayers(kBatter) therefore leaves the batter out, and kBatter + 1 takes
// it in.
List<Obj> level2::bowlLayers(int count) const {
  List<Obj> layers;
  for (int i = 0; i < count; ++i) layers.push_back(bowlItems[i]);
  return layers;
}

// The batter fades in while all the layers before it fade out, so the ingredients seem to turn
// into it. stir returns true only when that is complete, and then the whisk is sent away.
void level2::granderRub() {
  const EasedFill whisking{.tool = grander,
                           .target = bowlCollider,
                           .sound = granderSOund,
                           .stream = mixParticle,
                           .rate = 0.005F,
                           .fadesIn = {bowlItems[kBatter]},
                           .fadesOut = bowlLayers(kBatter),
                           .rest = kWhiskPlace};
  if (stir(whisking, "granderAni", bowlLayers(kBatter + 1))) start(bowlBlink());
}

// The bowl is offered 2.2 seconds after the whisking ends, by which time the whisk has been sent
// off.
Routine level2::bowlBlink() {
  co_await seconds(0.4F);
  slide(grander, {3.07F, -10.54F});
  slide(bowl, kBowlPlace);
  co_await seconds(1.8F);
  offer(bowl);
}

}  // namespace game
