// The stirring spoon in the pan, and the three hand mixers in their bowls.
#include "game/levels/kitchen/stirring.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/kitchen/routing.h"
#include "game/recipe/verbs.h"

namespace game::kitchen {
namespace {

using Dish = levelFries::Dish;

constexpr int kPanLayers = 7;  // the pasta's pan fades its children 0 to 6, and those of its child 1
constexpr int kPanPieces = 1;
constexpr float kStoveHandAbove = 1.7F;

}  // namespace

Stirring::Stirring(levelFries& kitchen) : kitchen_(kitchen) {
  addRules();
}

void Stirring::addRules() {
  levelFries& k = kitchen_;
  TouchRules& rules = k.rules();
  rules.onPress(named("spoonD"), [&k](Obj spoon) {
    k.hintAt(k.stove, {0, kStoveHandAbove});
    arm(spoon->child(0));
    pulse(spoon, false);
    arm(k.fryPan);
  });
  rules.onRelease(named("spoonD"), [&k](Obj spoon) {
    k.handIndi->hide();
    disarm(k.fryPan);
    disarm(spoon->child(0));
    pulse(spoon, true);
    k.rubSound->stop();
    tilt(spoon, kSpoonAtRest);
    tween::stop(k.cutsParent[0]);
    tween::stop(k.cutsParent[1]);
  });
  rules.onStay(named("spoonDCollider"), named("fryPan"), [this] { spoonDRUb(); });

  mixerRows("mixer", true, kMeatBowl);
  mixerRows("mixer2", true, kEggBowl);
  mixerRows("mixer3", false, kPastaBowl);
  rules.onStay(named("mixer"), named("bowl"), [this] { mixerRub(); });
  rules.onStay(named("mixer2"), named("bowl"), [this] { mixerRub2(); });
  rules.onStay(named("mixer3"), named("bowl5"), [this] { mixerRub3(); });
}

// The pasta's mixer is aimed at its bowl on the second stove; the others point into the mixing bowl.
void Stirring::mixerRows(const char* name, bool intoBowl, const Bowl& layout) {
  levelFries& k = kitchen_;
  k.rules().onPress(named(name), [this, &k, intoBowl](Obj tool) {
    const Obj vessel = vesselOf(tool);
    if (intoBowl) {
      k.hintIntoBowl();
    } else {
      k.hintAt(vessel, {-0.4F, 1.9F});
    }
    arm(vessel);
    pulse(tool, false);
    tilt(tool, 0);
  });
  k.rules().onRelease(named(name), [this, &k, layout](Obj tool) {
    const Obj vessel = vesselOf(tool);
    k.handIndi->hide();
    disarm(vessel);
    pulse(tool, true);
    tilt(tool, kToolAtRest);
    for (int i = 0; i <= layout.lastShaken; ++i) tween::stop(vessel->child(i));
    streamOf(vessel, layout.splashes)->stop();
  });
}

Obj Stirring::vesselOf(Obj tool) const {
  return tool == mixer3 ? kitchen_.pours.bowl5 : kitchen_.bowl;
}

float Stirring::nextFill() const {
  const float fill = kitchen_.fillValue;
  return fill + ((1 - fill) * kRate);
}

List<Obj> Stirring::panLayers() const {
  List<Obj> layers;
  const Obj pan = kitchen_.fryPan;
  if (kitchen_.dish() != Dish::pasta) return layers;
  for (int i = 0; i < kPanLayers; ++i) layers.push_back(pan->child(i));
  for (const Obj piece : pan->child(kPanPieces)->children()) layers.push_back(piece);
  return layers;
}

// Each piece of the two portions has its fried look as its first child, visited by the first portion's count.
List<Obj> Stirring::friedLooks() const {
  List<Obj> looks;
  const Obj first = kitchen_.cutsParent[0];
  const Obj second = kitchen_.cutsParent[1];
  for (int i = 0; i < first->childCount(); ++i) {
    looks.push_back(first->child(i)->child(0));
    looks.push_back(second->child(i)->child(0));
  }
  return looks;
}

void Stirring::spoonDRUb() {
  levelFries& k = kitchen_;
  const Obj spoon = k.frying.spoonD;
  for (int i = 0; i < Frying::kPortions; ++i) {
    tween::shakePosition(k.cutsParent[i], {.y = 0.12F, .time = 0.6F, .loop = Loop::pingPong});
  }
  // The pasta's pan empties as it cooks; elsewhere the oil keeps the look of the last report, a thin film under the
  // fried food, and what the food took up leaves the pan golden, so that it never looks dry.
  constexpr float kOilFilm = 0.75F;
  const bool clearsPan = k.dish() == Dish::pasta;
  const float oilLeft = 1 - nextFill();
  const bool done = k.fill({.tool = spoon,
                            .target = k.fryPan,
                            .sound = k.rubSound,
                            .rate = kRate,
                            .fadesIn = friedLooks(),
                            .fadesOut = panLayers()});
  if (!clearsPan) {
    const Obj oil = k.fryPan->child(Frying::kPanOil);
    oil->setAlpha(oilLeft);
    if (oil->childCount() > 0) oil->child(0)->setAlpha(kOilFilm);
  }
  if (!done) return;

  disarm(spoon->child(0));
  spoon->hide();
  k.serving.spoonD2->show();
  if (clearsPan) {
    for (int i = 0; i < kPanLayers; ++i) k.fryPan->child(i)->hide();
  }
  tween::stop(k.cutsParent[0]);
  tween::stop(k.cutsParent[1]);
  SoundManager23::cheer();
  k.frying.stoveOff();
  k.itemCount = 0;
  k.start(k.steps.spoonD2Come());
}

void Stirring::mixerRub() {
  mix(mixer, kMeatBowl);
}

void Stirring::mixerRub2() {
  mix(mixer2, kEggBowl);
}

void Stirring::mixerRub3() {
  mix(mixer3, kPastaBowl);
}

void Stirring::mix(Obj tool, const Bowl& layout) {
  levelFries& k = kitchen_;
  const Obj vessel = vesselOf(tool);
  List<Obj> raw;
  for (int i = 0; i < layout.rawLayers; ++i) raw.push_back(vessel->child(i));
  List<Obj> mixed;
  if (layout.mixedLayer >= 0) mixed.push_back(vessel->child(layout.mixedLayer));
  // These fade with the rest, but keep the look of the last report once the mixing is done.
  if (layout.innerLayers >= 0) {
    const float left = 1 - nextFill();
    for (const Obj inner : vessel->child(layout.innerLayers)->children()) inner->setAlpha(left);
  }
  for (int i = 0; i <= layout.lastShaken; ++i) {
    tween::shakePosition(vessel->child(i),
                         {.y = 0.16F, .time = 0.4F, .ease = Ease::easeOutElastic, .loop = Loop::loop});
  }
  if (!k.fill({.tool = tool,
               .target = vessel,
               .sound = k.rubSound,
               .stream = streamOf(vessel, layout.splashes),
               .rate = kRate,
               .fadesIn = mixed,
               .fadesOut = raw,
               .rest = kMixerGone,
               .restTime = kMixerLeaves})) {
    return;
  }
  finishMixing(tool, vessel, layout);
}

void Stirring::finishMixing(Obj tool, Obj vessel, const Bowl& layout) {
  levelFries& k = kitchen_;
  tilt(tool, kToolAtRest);
  for (int i = 0; i <= layout.lastShaken; ++i) tween::stop(vessel->child(i));
  SoundManager23::cheer();
  if (tool == mixer) {
    k.start(k.steps.trayCome());
  } else if (tool == mixer2) {
    slideInWorld(vessel, bowl2->position());
    resize(vessel, bowl2->scale());
    k.start(k.steps.stoveCome());
  } else {
    streamOf(k.pasta.stove2, 0)->stop();
    k.frying.stoveSound->stop();
    k.start(k.steps.stoveDone2());
  }
}

}  // namespace game::kitchen
