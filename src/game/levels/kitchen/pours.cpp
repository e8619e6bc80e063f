#include "game/levels/kitchen/pours.h"

#include <algorithm>

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/kitchen/routing.h"
#include "game/recipe/verbs.h"

namespace game::kitchen {
namespace {

constexpr int kJuiceStream = 5;  // of the juicer's jug
constexpr int kWaterLayer = 2;
constexpr int kSugarLayer = 3;
constexpr int kJugJuice = 4;  // the juice that the juicer makes of the water, the sugar and the fruit
constexpr int kPanSeasoningLayers = 4;
constexpr float kGlassFloor = -1.82F;  // the bottom of the juice in a glass, and in the juicer's jug
constexpr float kJugFloor = -1.47F;
constexpr float kPouredFull = 0.9F;    // the share of the shared fill at which a pour is done
constexpr float kJugBackTime = 0.25F;  // the emptied jug goes straight back onto the juicer, before it leaves
constexpr Vec3 kLidOpen{1, 1, -139};
constexpr Vec3 kLidTipped{1, 1, -7};
constexpr Vec3 kUpright{};

// One pour of the family: what it fills, and how it ends.
struct Pour {
  Obj tool;
  Obj target;
  Ref<AudioSource> sound;
  Obj layer;
  Vec3 away;
  float time = Pours::kToolTime;
  int stream = 0;          // the tool's child with the stream
  bool barHidden = false;  // the bar's value follows the fill, but it is never seen
  List<Ref<AudioSource>> alsoStopped;
  List<Obj> emptied;  // what the tool pours out of, which drains as the layer fills
};

// One physics step of contact. The one that completes the pour puts the tool away, cheers, and returns true.
bool pour(levelFries& kitchen, const Pour& step) {
  const bool done = kitchen.fill({.tool = step.tool,
                                  .target = step.target,
                                  .sound = step.sound,
                                  .stream = streamOf(step.tool, step.stream),
                                  .rate = Pours::kRate,
                                  .fadesIn = {step.layer},
                                  .fadesOut = step.emptied,
                                  .rest = step.away,
                                  .restTime = step.time});
  if (step.barHidden) kitchen.statusSlider->object()->hide();
  if (!done) return false;
  SoundManager23::cheer();
  for (const Ref<AudioSource>& sound : step.alsoStopped) sound->stop();
  return true;
}

}  // namespace

Pours::Pours(levelFries& kitchen) : kitchen_(kitchen) {
  addRules();
}

void Pours::oilPourFun() {
  levelFries& k = kitchen_;
  if (!pour(k, {.tool = k.oil,
                .target = k.stove,
                .sound = k.oilPourSound,
                .layer = k.fryPan->child(0),
                .away = kPlaces.oilAway})) {
    return;
  }
  k.itemCount = 0;
  switch (k.dish()) {
    case levelFries::Dish::omelette:
      k.start(k.steps.stoveBtnAni());
      break;
    case levelFries::Dish::pasta:
      k.start(k.steps.platePcome());
      break;
    case levelFries::Dish::sandwich:
      k.start(k.steps.meatZCome());
      break;
    default:
      k.start(k.steps.friesBlink());
  }
}

// Four shakers, each once over each serving: the first and the second serving in turn, the layer of the shaker's
// number on both.
void Pours::saltPourFun(Obj collision) {
  levelFries& k = kitchen_;
  const Ref<AudioSource> sound = saltCount > 1 ? k.dropSound : k.saltSound;
  if (!pour(k, {.tool = salt,
                .target = collision,
                .sound = sound,
                .layer = collision->child(saltCount + 1),
                .away = kPlaces.saltRest,
                .alsoStopped = {k.saltSound, k.dropSound}})) {
    return;
  }
  k.itemCount += 1;
  if (k.itemCount == kSaltPours) {
    slide(salt, kPlaces.lastSaltAway);
    k.start(k.steps.eatWorking());
    return;
  }
  if (k.itemCount % 2 == 1) {
    cup = k.cones[1];
  } else {
    slide(salt, kPlaces.saltAway);
    saltCount += 1;
    cup = k.cones[0];
  }
  k.start(k.steps.saltCome());
}

void Pours::waterPourFun() {
  levelFries& k = kitchen_;
  if (!pour(k, {.tool = jug,
                .target = k.jugJuicer,
                .sound = k.oilPourSound,
                .layer = k.jugJuicer->child(kWaterLayer),
                .away = kPlaces.jugAway,
                .barHidden = true})) {
    return;
  }
  turnLid(k, kLidShut);
  k.itemCount = 0;
  k.start(k.steps.sugarCome());
}

void Pours::sugarPourFun() {
  levelFries& k = kitchen_;
  if (!pour(k, {.tool = sugar,
                .target = k.jugJuicer,
                .sound = k.saltSound,
                .layer = k.jugJuicer->child(kSugarLayer),
                .away = kPlaces.jugAway,
                .barHidden = true})) {
    return;
  }
  turnLid(k, kLidShut);
  k.itemCount = 0;
  k.start(k.steps.btnJuicerIndi());
}

namespace {

// A level that sinks or rises from its floor: the juice in the jug goes down as the juice in the glass comes up, each
// in its own full colour, so that what the glass fills with is plainly what the jug pours.
void setLevel(Obj juice, float bottom, float share) {
  juice->setAlpha(share > 0 ? kOpaque : 0);
  juice->setScale(Vec3{1, std::max(share, 0.001F), 1});
  juice->setLocalPosition(Vec3{0, bottom * (1 - share), juice->localPosition().z});
}

}  // namespace

void Pours::juicePourFun() {
  levelFries& k = kitchen_;
  const Obj inGlass = k.glass->child(0);
  const Obj inJug = k.jugJuicer->child(kJugJuice);
  const bool done = pour(k, {.tool = k.jugJuicer,
                             .target = k.glass,
                             .sound = k.oilPourSound,
                             .layer = inGlass,
                             .away = kPlaces.juiceJugRest,
                             .time = kJugBackTime,
                             .stream = kJuiceStream});
  const float poured = done ? 1 : std::min(k.fillValue / kPouredFull, 1.0F);
  setLevel(inGlass, kGlassFloor, poured);
  setLevel(inJug, kJugFloor, 1 - poured);
  // The water and the sugar are the juice now.
  for (const int layer : {kWaterLayer, kSugarLayer}) k.jugJuicer->child(layer)->setAlpha(0);
  if (!done) return;
  // The empty jug is ready to be filled again, its juice drawn whole once it is made.
  setLevel(inJug, kJugFloor, 1);
  inJug->setAlpha(0);
  turnLid(k, kUpright);
  k.itemCount = 0;
  k.start(k.steps.juicerGo());
}

void Pours::saltMPourFun(Obj collision) {
  levelFries& k = kitchen_;
  Ref<AudioSource> sound = k.saltSound;
  if (saltsMCount == 0) sound = k.pouringSound;
  if (saltsMCount == 1 && k.dish() == levelFries::Dish::potatoEgg) sound = k.dropSound;
  if (!pour(k, {.tool = saltM,
                .target = collision,
                .sound = sound,
                .layer = k.bowl->child(saltsMCount + 1),
                .away = kPlaces.saltMAway,
                .alsoStopped = {k.saltSound, k.dropSound, k.pouringSound}})) {
    return;
  }
  saltsMCount += 1;
  if (saltsMCount < kBowlSeasonings) {
    k.start(k.steps.saltMCome());
  } else if (k.dish() == levelFries::Dish::burger) {
    saltsMCount = 0;
    k.start(k.steps.mixerCome());
  } else if (k.dish() == levelFries::Dish::omelette) {
    saltsMCount = 0;
    k.start(k.steps.plateEcome());
  } else {
    k.start(k.steps.fridgeCome());
  }
}

void Pours::pasteMPourFun(Obj collision) {
  levelFries& k = kitchen_;
  const Ref<AudioSource> sound = pasteCount == 0 ? k.pouringSound : k.saltSound;
  if (!pour(k, {.tool = pasteM,
                .target = collision,
                .sound = sound,
                .layer = bowl5->child(pasteCount),
                .away = kPlaces.pasteAway,
                .alsoStopped = {k.saltSound, k.dropSound, k.pouringSound}})) {
    return;
  }
  pasteCount += 1;
  if (pasteCount < kPastes) {
    k.start(k.steps.pastMCome());
    return;
  }
  pasteCount = 0;
  k.start(k.steps.bowlPCome());
}

void Pours::saltZPourFun(Obj collision) {
  levelFries& k = kitchen_;
  const Ref<AudioSource> sound = saltsZCount == 2 ? k.dropSound : k.saltSound;
  if (!pour(k, {.tool = saltZ,
                .target = collision,
                .sound = sound,
                .layer = k.fryPan->child(saltsZCount + kPanSeasoningLayers),
                .away = kPlaces.saltZAway,
                .alsoStopped = {k.saltSound, k.dropSound, k.pouringSound}})) {
    return;
  }
  saltsZCount += 1;
  if (saltsZCount < kPanSeasonings) {
    k.start(k.steps.saltZCome());
    return;
  }
  pastaCount = 0;
  k.start(k.steps.bowlZCome());
}

void Pours::oilPourFun4() {
  levelFries& k = kitchen_;
  if (!pour(k, {.tool = oil4,
                .target = breadOil,
                .sound = k.oilPourSound,
                .layer = breadOil,
                .away = kPlaces.oilAway,
                .barHidden = true})) {
    return;
  }
  k.itemCount = 0;
  k.start(k.steps.breadCuttingDone());
}

// One bottle, once on the bread of each serving.
void Pours::ketchupPour(Obj collision) {
  levelFries& k = kitchen_;
  if (!pour(k, {.tool = ketchup,
                .target = collision,
                .sound = k.dropSound,
                .layer = collision->child(0)->child(1),
                .away = kPlaces.ketchupRest,
                .time = kKetchupTime})) {
    return;
  }
  kCount += 1;
  if (kCount < kKetchups) {
    k.start(k.steps.ketchupCome());
    return;
  }
  slide(ketchup, kPlaces.ketchupAway, kKetchupTime);
  k.start(k.steps.breadUCome());
}

// Each tool is tipped over its target as it is picked up, and put straight when it is let go before its pour is done.
void Pours::addRules() {
  levelFries& k = kitchen_;
  TouchRules& rules = k.rules();
  // Picked up: the hand points at the target, whose shape takes the pour.
  const auto aim = [&k](Obj tool, Obj target, Vec2 hint, float angle) {
    k.hintAt(target, hint);
    arm(target);
    pulse(tool, false);
    tilt(tool, angle);
  };
  // Let go early: the pour stops where it was.
  const auto stopPouring = [&k](Obj tool, Obj target, int stream = 0) {
    k.handIndi->hide();
    disarm(target);
    pulse(tool, true);
    tilt(tool, 0);
    stopStream(tool, stream);
  };

  rules.onPress(named("oil"), [&k, aim](Obj oil) { aim(oil, k.stove, {0, 1.7F}, 85); });
  rules.onPress(named("salt"), [this, aim](Obj shaker) { aim(shaker, cup, {-0.4F, 1.8F}, 180); });
  for (const char* tool : {"jug", "sugar"}) {
    rules.onPress(named(tool), [&k](Obj held) {
      turnLid(k, kLidOpen);
      arm(k.jugJuicer);
      pulse(held, false);
      tilt(held, -65);
    });
  }
  rules.onPress(named("jugJuicer"), [&k, aim](Obj jug) {
    aim(jug, k.glass, {-0.4F, 1.8F}, 65);
    turnLid(k, kLidTipped);
  });
  rules.onPress(named("saltM"), [&k, aim](Obj shaker) { aim(shaker, k.bowl, {-0.4F, 1.8F}, 65); });
  rules.onPress(named("paste"), [this, aim](Obj tube) { aim(tube, bowl5, {-0.4F, 1.9F}, 65); });
  rules.onPress(named("saltZ"), [&k, aim](Obj shaker) { aim(shaker, k.fryPan, {-0.4F, 0.2F}, 65); });
  rules.onPress(named("oil4"), [this, aim](Obj bottle) { aim(bottle, breadOil, {0, 1}, 85); });
  rules.onPress(named("ketchup"), [this, &k, aim](Obj bottle) { aim(bottle, k.cones[kCount], {0, 1.7F}, 180); });

  rules.onRelease(named("oil"), [&k, stopPouring](Obj oil) {
    stopPouring(oil, k.stove);
    k.oilPourSound->stop();
  });
  rules.onRelease(named("salt"), [this, stopPouring](Obj shaker) { stopPouring(shaker, cup); });
  // The juicer's jug stays shut to taps until the next tool is picked up: a tap on it would tip it for good.
  rules.onRelease(named("jug"), [&k](Obj jug) {
    disarm(k.jugJuicer);
    pulse(jug, true);
    tilt(jug, 0);
    k.oilPourSound->stop();
    stopStream(jug);
  });
  rules.onRelease(named("sugar"), [&k](Obj sugar) {
    turnLid(k, kUpright);
    disarm(k.jugJuicer);
    pulse(sugar, true);
    tilt(sugar, 0);
    k.saltSound->stop();
    stopStream(sugar);
  });
  rules.onRelease(named("jugJuicer"), [&k, stopPouring](Obj jug) {
    stopPouring(jug, k.glass, kJuiceStream);
    turnLid(k, kUpright);
  });
  rules.onRelease(named("saltM"), [&k, stopPouring](Obj shaker) { stopPouring(shaker, k.bowl); });
  rules.onRelease(named("paste"), [this, stopPouring](Obj tube) { stopPouring(tube, bowl5); });
  rules.onRelease(named("saltZ"), [&k, stopPouring](Obj shaker) { stopPouring(shaker, k.fryPan); });
  rules.onRelease(named("oil4"), [this, &k, stopPouring](Obj bottle) {
    stopPouring(bottle, breadOil);
    k.oilPourSound->stop();
  });
  rules.onRelease(named("ketchup"), [this, &k, stopPouring](Obj bottle) {
    stopPouring(bottle, k.cones[kCount]);
    k.dropSound->stop();
  });

  rules.onStay(named("oil"), named("stove"), [this] { oilPourFun(); });
  rules.onStay(named("salt"), named("cone"), [this](Obj, Obj serving) { saltPourFun(serving); });
  rules.onStay(named("jug"), named("jugJuicer"), [this] { waterPourFun(); });
  rules.onStay(named("sugar"), named("jugJuicer"), [this] { sugarPourFun(); });
  rules.onStay(named("jugJuicer"), named("glass"), [this] { juicePourFun(); });
  rules.onStay(named("saltM"), named("bowl"), [this](Obj, Obj bowl) { saltMPourFun(bowl); });
  rules.onStay(named("paste"), named("bowl5"), [this](Obj, Obj bowl) { pasteMPourFun(bowl); });
  rules.onStay(named("saltZ"), named("fryPan"), [this](Obj, Obj pan) { saltZPourFun(pan); });
  rules.onStay(named("oil4"), named(" breadOil"), [this] { oilPourFun4(); });
  rules.onStay(named("ketchup"), tagged("Finish"), [this](Obj, Obj serving) { ketchupPour(serving); });
}

}  // namespace game::kitchen
