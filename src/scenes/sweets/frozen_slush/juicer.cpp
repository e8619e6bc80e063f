// The juicer, for a scene that starts with it: a plate of each of four fruits goes into the jug, the juicer is held,
// and the juice is poured into a small bowl, before the spoon.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/kitchen.h"
#include "art/slush.h"
#include "scenes/props/appliances.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "scenes/sweets/juicer_stage.h"
#include "sound/fx.h"

namespace scenes::frozen {
namespace {

using props::kParked;

constexpr float kPourTime = 2.6F;
constexpr float kJuicerSize = 0.85F;

// The juice of each plate's fruit, in the order of the plates: strawberry, orange, kiwi and plum.
constexpr std::array kFruitJuices{props::kStrawberry.juice, props::kOrange.juice, props::kKiwi.juice,
                                  props::kPlum.juice};

// The jug's juice, and the stream it pours, are the colour of the fruit that went into it.
class JuiceOfTheFruit final : public Component {
 public:
  Ref<level5> level;
  Obj juice;
  Ref<ParticleSystem> stream;

  void onLateFrame() override {
    const int plate = level->sideSteps.juicing.fruitCounter;
    if (plate == shown_ || plate < 0 || plate >= std::ssize(kFruitJuices)) return;
    shown_ = plate;
    // The colour only: how much juice there is stays as it was.
    Color colour = kFruitJuices.at(plate);
    colour.a = juice->alpha();
    juice->get<SpriteRenderer>()->color = colour;
    props::recolour(stream, kFruitJuices.at(plate));
  }

 private:
  int shown_ = -1;
};

// While the jug pours, the juice rises in the bowl whose turn it is.
class JuiceFills final : public Component {
 public:
  Ref<level5> level;
  int bowl = 0;

  void onLateFrame() override {
    const Obj juice = object()->child(JuicerStage::kJuiceLayer);
    if (level->sideSteps.juicing.fruitCounter != bowl || !level->sideSteps.juicing.juiceFall[bowl]->isEmitting())
      return;
    juice->setAlpha(std::min(1.0F, juice->alpha() + 1 / (kPourTime * kFramesPerSecond)));
  }
};

// The jug starts empty, fills as the juicer runs and empties as it pours: the juicer makes the juice, and the bowl
// takes it. The stage fades the juice in with the bar; here that is shown as juice rising from the jug's floor while
// the fruit goes, so that the jug is never dry while the motor runs.
class JugEmpties final : public Component {
 public:
  Obj juice;
  Ref<ParticleSystem> stream;

  void onLateFrame() override {
    if (!measured_) {
      size_ = juice->scale();
      place_ = juice->localPosition();
      measured_ = true;
    }
    if (std::abs(juice->alpha() - written_) > kMoved) made_ = juice->alpha();
    if (stream->isEmitting()) {
      left_ = std::max(0.0F, left_ - 1 / (kPourTime * kFramesPerSecond));
    } else if (left_ < kEmpty) {
      // Poured out: the jug is empty, and its juice is whole again, unseen, for the next fruit.
      made_ = 0;
      left_ = 1;
    }
    // The juice stands as high as has been made and not yet poured, its foot staying at the jug's floor. It rises
    // fastest at first, as the fruit first gives its juice.
    const float height = std::sqrt(std::clamp(made_, 0.0F, 1.0F)) * left_;
    written_ = made_ > 0 ? 1.0F : 0.0F;
    juice->setAlpha(written_);
    const float foot = juice->sprite() ? boundsOf(*juice->sprite()).min.y * size_.y : 0;
    juice->setScale({size_.x, size_.y * std::max(height, kThinnest), size_.z});
    juice->setLocalPosition(place_ + Vec3{0, foot * (1 - std::max(height, kThinnest))});
  }

 private:
  static constexpr float kEmpty = 0.05F;
  static constexpr float kMoved = 1e-4F;
  static constexpr float kThinnest = 0.02F;
  bool measured_ = false;
  float made_ = 0;     // how much juice the juicer has made, as the stage shows it
  float written_ = 0;  // the juice's alpha as set here
  float left_ = 1;     // the share of the jug's juice still in it
  Vec3 size_;
  Vec3 place_;
};

}  // namespace

void layOutJuicer(level5& level) {
  JuicerStage& juicing = level.sideSteps.juicing;
  const JuicerStage::Places& places = juicing.places();
  const Vec2 juicerPlace = places.juicer.xy();
  const Vec2 bowlPlace = places.bowl.xy();
  const juicer_stage::Plates plates{{{props::kStrawberry, props::kStrawberry},
                                     {props::kOrange, props::kOrange},
                                     {props::kKiwi, props::kKiwi},
                                     {props::kPlum, props::kPlum}}};
  // A little smaller than the other juicers, so that the plate tipped over its tall jug keeps below the banner.
  const props::Juicer made =
      props::juicer(kStage, rgb(0xff9ab5), {.name = "juicer", .at = {places.juicer.x, kParked}, .scale = kJuicerSize});
  juicing.juicer = pressable(made.machine, {.pulses = false});
  juicing.jugJuicer = item(made.jug);
  juicing.jugJuicer->name = "jugJuicer";
  // The jug's child 0 shakes while the juicer runs: a holder for its lid.
  const Obj wobble = group(made.jug, {.name = "wobble", .at = places.jugLidRest});
  wobble->setSiblingIndex(0);
  made.jug->child(1)->setParent(wobble);
  juicing.juice = made.jug->child(6);
  juicing.juicerParticle = made.whirl;
  juicing.juicerSound = loopingAudio(made.machine, sound::fx::juicer);

  juicer_stage::layOutPlate(juicing, [](Obj plate) { return item(plate); }, level.tableItems, plates, made.jug,
                            made.jug->find("fruit"), {.inJug = -0.2F, .mouth = 0.5F});
  for (int i = 0; i < JuicerStage::kPlates; ++i) {
    juicing.juiceSprites.push_back(art::kitchen::jugJuice);
    juicing.juiceFall.push_back(made.stream);
  }
  animate(level.tableItems,
          Clip("juicePour2").angle(made.jug, {{0, 0}, {0.4F, 55}, {kPourTime - 0.2F, 55}, {kPourTime + 0.2F, 0}}));

  // The small bowls wait below the stage, to come one by one for the juice.
  for (int i = 0; i < JuicerStage::kBowls; ++i) {
    const Obj bowl = level.creamBowl[i];
    bowl->setLocalPosition(places.filledAway);
    // What the jug pours in is juice, flat and of its fruit's colour, until the spoon stirs it into slush: the
    // bowl's cream stays out of it.
    const Obj juice = bowl->child(JuicerStage::kJuiceLayer);
    juice->setSprite(art::slush::bowlMixture);
    juice->get<Graphic>()->color = kFruitJuices.at(i);
    juice->setAlpha(0);
    bowl->child(JuicerStage::kCreamLayer)->setAlpha(0);
    stirsSmooth(bowl, kFruitJuices.at(i));
    const auto fills = bowl->add<JuiceFills>();
    fills->level = level;
    fills->bowl = i;
  }
  // Once it has poured, the jug goes back onto the juicer for the next fruit.
  props::cue(
      level.tableItems, [stream = made.stream] { return !stream->isEmitting(); },
      [jug = made.jug, clock = juicing.juicer->get<level5DragTool>()] {
        clock->after(0.5F, [jug] { slide(jug, {0, 2.2F}, 0.6F); });
      });
  props::aim(made.stream, {.targets = level.creamBowl, .at = {0, 0.4F}, .width = 0.4F, .clearance = 1.4F});
  juicing.juice->setAlpha(0);
  const auto empties = made.jug->add<JugEmpties>();
  empties->juice = juicing.juice;
  empties->stream = made.stream;
  const auto fruitJuice = made.jug->add<JuiceOfTheFruit>();
  fruitJuice->level = level;
  fruitJuice->juice = juicing.juice;
  fruitJuice->stream = made.stream;
  props::handClip(level.handIndi, "handIndiJuicerJug", {juicerPlace + Vec2{0, 3.6F}});
  props::handClip(level.handIndi, "handIndiJuicerBtn", {juicerPlace + Vec2{0, 0.3F}});
  props::handClip(level.handIndi, "handIndiJar", {bowlPlace + Vec2{0, 1.3F}});
}

}  // namespace scenes::frozen
