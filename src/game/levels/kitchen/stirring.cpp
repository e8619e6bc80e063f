// The stirring spoon in the pan, and the three hand mixers in their bowls.
#include "game/levels/kitchen/stirring.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/hint.h"

namespace game {
namespace {

constexpr int kPanLayers = 7;  // the pasta's pan fades children 0 to 6 with its child 1's
constexpr int kPanPieces = 1;
constexpr float kStoveHandAbove = 1.7F;

void shakeContents(Obj item) {
  tween::shakePosition(item, {.y = 0.16F, .time = 0.4F, .ease = Ease::easeOutElastic, .loop = Loop::loop});
}

}  // namespace

void Stirring::addRules(TouchRules& rules) {
  rules.onPress(named("spoonD"), [this](Obj spoon) {
    hintAt(level_, frying_.stove(), {0, kStoveHandAbove});
    arm(spoon->child(0));
    pulse(spoon, false);
    arm(shared_.fryPan);
  });
  rules.onRelease(named("spoonD"), [this](Obj spoon) {
    level_.handIndi->hide();
    disarm(shared_.fryPan);
    disarm(spoon->child(0));
    pulse(spoon, true);
    shared_.rubSound->stop();
    spoon->setAngle(kSpoonAtRest);
    tween::stop(shared_.cutsParent[0]);
    tween::stop(shared_.cutsParent[1]);
  });
  rules.onStay(named("spoonDCollider"), named("fryPan"), [this] { spoonDRUb(); });

  mixerRows(rules, "mixer", shared_.bowl, kMeatBowl, true);
  mixerRows(rules, "mixer2", shared_.bowl, kEggBowl, true);
  mixerRows(rules, "mixer3", shared_.bowl5, kPastaBowl, false);
  rules.onStay(named("mixer"), named("bowl"), [this] { mixerRub(); });
  rules.onStay(named("mixer2"), named("bowl"), [this] { mixerRub2(); });
  rules.onStay(named("mixer3"), named("bowl5"), [this] { mixerRub3(); });
}

void Stirring::mixerRows(TouchRules& rules, const char* name, const Obj& vessel, const Bowl& layout, bool intoBowl) {
  rules.onPress(named(name), [this, &vessel, intoBowl](Obj tool) {
    if (intoBowl) {
      hintIntoBowl(level_);
    } else {
      hintAt(level_, vessel, {-0.4F, 1.9F});
    }
    arm(vessel);
    pulse(tool, false);
    tool->setAngle(0);
  });
  rules.onRelease(named(name), [this, &vessel, layout](Obj tool) {
    level_.handIndi->hide();
    disarm(vessel);
    pulse(tool, true);
    tool->setAngle(kToolAtRest);
    for (int i = 0; i <= layout.lastShaken; ++i) tween::stop(vessel->child(i));
    streamOf(vessel, layout.splashes)->stop();
  });
}

List<Obj> Stirring::panLayers() const {
  List<Obj> layers;
  if (!rows.panLayers) return layers;
  for (int i = 0; i < kPanLayers; ++i) layers.push_back(shared_.fryPan->child(i));
  for (const Obj piece : shared_.fryPan->child(kPanPieces)->children()) layers.push_back(piece);
  return layers;
}

// Each piece of the two portions has its fried look as its first child, visited by the first portion's count.
List<Obj> Stirring::friedLooks() const {
  List<Obj> looks;
  const Obj first = shared_.cutsParent[0];
  const Obj second = shared_.cutsParent[1];
  for (int i = 0; i < first->childCount(); ++i) {
    looks.push_back(first->child(i)->child(0));
    looks.push_back(second->child(i)->child(0));
  }
  return looks;
}

void Stirring::spoonDRUb() {
  const Obj spoon = frying_.spoonD;
  for (int i = 0; i < Serving::kServings; ++i) {
    tween::shakePosition(shared_.cutsParent[i], {.y = 0.12F, .time = 0.6F, .loop = Loop::pingPong});
  }
  // Elsewhere the oil keeps the look of the last report, a thin film under the fried food.
  const Obj oil = shared_.fryPan->child(Frying::kPanOil);
  const float oilLeft = 1 - nextFill();
  const bool done = level_.fill({.tool = spoon,
                                 .target = shared_.fryPan,
                                 .sound = shared_.rubSound,
                                 .rate = kRate,
                                 .fadesIn = friedLooks(),
                                 .fadesOut = panLayers()});
  if (!rows.panLayers) oil->setAlpha(oilLeft);
  if (!done) return;

  disarm(spoon->child(0));
  spoon->hide();
  serving_.spoonD2->show();
  if (rows.panLayers) {
    for (int i = 0; i < kPanLayers; ++i) shared_.fryPan->child(i)->hide();
  }
  tween::stop(shared_.cutsParent[0]);
  tween::stop(shared_.cutsParent[1]);
  SoundManager23::cheer();
  frying_.stoveOff();
  shared_.itemCount = 0;
  level_.start(serving_.spoonD2Come());
}

void Stirring::mix(Obj tool, Obj vessel, const Bowl& layout, const std::function<Routine()>& next) {
  List<Obj> raw;
  for (int i = 0; i < layout.rawLayers; ++i) raw.push_back(vessel->child(i));
  List<Obj> mixed;
  if (layout.mixedLayer >= 0) mixed.push_back(vessel->child(layout.mixedLayer));
  // These fade with the rest, but keep the look of the last report once the mixing is done.
  if (layout.innerLayers >= 0) {
    const float left = 1 - nextFill();
    for (const Obj inner : vessel->child(layout.innerLayers)->children()) inner->setAlpha(left);
  }
  for (int i = 0; i <= layout.lastShaken; ++i) shakeContents(vessel->child(i));
  if (!level_.fill({.tool = tool,
                    .target = vessel,
                    .sound = shared_.rubSound,
                    .stream = streamOf(vessel, layout.splashes),
                    .rate = kRate,
                    .fadesIn = mixed,
                    .fadesOut = raw,
                    .rest = kMixerGone})) {
    return;
  }
  finishMixing(tool, vessel, layout);
  if (next) level_.start(next());
}

void Stirring::finishMixing(Obj tool, Obj vessel, const Bowl& layout) {
  tool->setAngle(kToolAtRest);
  for (int i = 0; i <= layout.lastShaken; ++i) tween::stop(vessel->child(i));
  SoundManager23::cheer();
  if (tool == mixer2) {
    slideInWorld(vessel, shared_.bowl2->position());
    resize(vessel, shared_.bowl2->scale());
  } else if (tool == mixer3) {
    streamOf(shared_.stove2, 0)->stop();
    frying_.stoveSound->stop();
  }
}

}  // namespace game
