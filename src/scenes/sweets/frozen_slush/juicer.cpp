// The juicer, for a scene that starts with it: a plate of each of four fruits goes into the jug, the juicer is held,
// and the juice is poured into a small bowl, before the spoon.
#include <string>

#include "art/kitchen.h"
#include "scenes/props/appliances.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/fx.h"

namespace scenes::frozen {
namespace {

using props::kParked;

constexpr Vec2 kJuicerPlace{4.59F, -0.43F};
constexpr Vec2 kPlatePlace{0.18F, -1.68F};
constexpr Vec2 kBowlPlace{-4.08F, -1.46F};
constexpr Vec2 kJugChildHome{-0.18F, 2.48F};
constexpr float kPourTime = 2.6F;

// While the jug pours, the juice rises in the bowl whose turn it is.
class JuiceFills final : public Component {
 public:
  Ref<level5> level;
  int bowl = 0;

  void onLateFrame() override {
    const Obj juice = object()->child(1);
    if (level->fruitCounter != bowl || !level->juiceFall[bowl]->isEmitting()) return;
    juice->setAlpha(std::min(1.0F, juice->alpha() + 1 / (kPourTime * kFramesPerSecond)));
  }
};

}  // namespace

void layOutJuicer(level5& level) {
  const std::array<props::Fruit, 4> fruits{props::kStrawberry, props::kOrange, props::kKiwi, props::kPlum};
  const props::Juicer made = props::juicer(kStage, rgb(0xff9ab5), {.name = "juicer", .at = {kJuicerPlace.x, kParked}});
  level.juicer = pressable(made.machine, {.pulses = false});
  level.jugJuicer = item(made.jug);
  level.jugJuicer->name = "jugJuicer";
  // The jug's child 0 shakes while the juicer runs: a holder for its lid.
  const Obj wobble = group(made.jug, {.name = "wobble", .at = kJugChildHome});
  wobble->setSiblingIndex(0);
  made.jug->child(1)->setParent(wobble);
  level.juice = made.jug->child(6);
  level.juicerParticle = made.whirl;
  level.juicerSound = loopingAudio(made.machine, sound::fx::juicer);

  level.plate2 =
      item(props::plate(kStage, {.name = "plate2", .at = {kPlatePlace.x, kParked}, .order = props::kToolOrder}));
  box(level.plate2, {4, 2.4F}, {0, 0.3F}, Starts::off);
  const Obj servings = level.plate2->child(0);
  servings->hide();
  for (const props::Fruit& fruit : fruits) {
    level.fruitsPlate.push_back(
        props::slices(servings, {fruit, fruit}, {{-0.78F, -0.3F}, {0.78F, -0.3F}}, {.at = {0, 0.58F}, .hidden = true}));
    level.fruitsJug.push_back(props::slices(made.jug->find("fruit"), {fruit, fruit}, {{-0.5F, -0.6F}, {0.5F, -0.6F}},
                                            {.at = {0, -0.2F}, .scale = 0.8F, .hidden = true}));
    level.juiceSprites.push_back(art::kitchen::jugJuice);
    level.juiceFall.push_back(made.stream);
  }
  animate(level.tableItems, props::tipping("putFruit2", {.plate = level.plate2,
                                                         .servings = level.fruitsPlate,
                                                         .jug = made.jug,
                                                         .mouth = 1.5F,
                                                         .pieces = level.fruitsJug}));
  animate(level.tableItems,
          Clip("juicePour2").angle(made.jug, {{0, 0}, {0.4F, 55}, {kPourTime - 0.2F, 55}, {kPourTime + 0.2F, 0}}));

  // The small bowls wait below the stage, to come one by one for the juice.
  for (int i = 0; i < 4; ++i) {
    const Obj bowl = level.creamBowl[i];
    bowl->setLocalPosition({-4.66F, -11.3F});
    bowl->child(1)->setAlpha(0);
    const auto fills = bowl->add<JuiceFills>();
    fills->level = level;
    fills->bowl = i;
  }
  // Once it has poured, the jug goes back onto the juicer for the next fruit.
  props::cue(
      level.tableItems, [stream = made.stream] { return !stream->isEmitting(); },
      [jug = made.jug, clock = level.juicer->get<level5DragTool>()] {
        clock->after(0.5F, [jug] { slide(jug, {0, 2.2F}, 0.6F); });
      });
  props::aim(made.stream, {.targets = level.creamBowl, .at = {0, 0.4F}, .width = 0.4F, .clearance = 1.4F});
  props::handClip(level.handIndi, "handIndiJuicerJug", {kJuicerPlace + Vec2{0, 3.6F}});
  props::handClip(level.handIndi, "handIndiJuicerBtn", {kJuicerPlace + Vec2{0, 0.3F}});
  props::handClip(level.handIndi, "handIndiJar", {kBowlPlace + Vec2{0, 1.3F}});
}

}  // namespace scenes::frozen
