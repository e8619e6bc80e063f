/*
 * Sets the level going and drives the machines that work while held. The constructor picks the
 * opening step and adds the rules of the stages and parts; onStart() publishes the level through
 * `instance` and hands the glass stage, if there is one, its objects and callback. From then on a
 * machine's flag is what counts: tickMachines() moves the status bar while the flag is set, and
 * past Hold::kDoneAbove it starts the routine that ends that machine. The bar is shared, so the
 * blocks rely on one machine working at a time.
 */
#include "game/levels/frozen_slush/frozen_slush.h"

#include "game/frame/motion_helpers.h"

#include "game/frame/sound_bank.h"
#include "game/stages/slush_glass.h"

namespace game {
namespace {

// The steps are added per frame, not per second: at 0.002 the bar needs 500 frames to rise by 1,
// at 0.003 about 334.
constexpr float kHeldStep = 0.002F;
constexpr float kColourMachineStep = 0.003F;
constexpr float kLayerGrowth = 0.00162F;
constexpr float kLayerFull = 0.98F;
constexpr int kHeldOrder = 80;

}  // namespace

level5::level5()
    : RecipeLevel({.showsInterstitial = false,
                   .next = "level6",
                   .replay = "level5",
                   .home = "Selection1",
                   .levelUpWait = 2.5F}) {
  openAt(&level5::cuttingBoardCome);
  addFruitRules();
  moulds.addRules();
  tray.addRules();
  addIceRules();
  addBatterRules();
  machines.addRules();
  addGlassRules();
  toppings.addRules();
  addServingRules();
  sideSteps.addRules();
}

void level5::onStart() {
  // Set before the base class starts, since the drag tools and colliders reach the level by
  // dereferencing `instance`.
  instance = this;
  RecipeLevel::onStart();
  if (const auto stage = DecoManager2::instance) {
    stage->serve({.handIndi = handIndi,
                  .tap = slushMachine.tap,
                  .hanger = hanger3,
                  .sludChoose = sludChoose,
                  .slushDone = [this] { slushMachine.slushDone(); }});
  }
}

void level5::openAt(std::function<Routine()> step) {
  // opening() takes the step by value, so the routine owns a copy that lives on across its waits.
  entry = [this, step = std::move(step)] { return opening(step); };
}

Routine level5::opening(std::function<Routine()> step) {
  SoundManager23::play(&SoundManager23::startSOund);
  cutting.sliceOrder = kFirstSliceOrder;
  co_await step();
}

void level5::onFrame() {
  tickMachines();
}

void level5::grow(const List<Obj>& layers) const {
  for (const Obj layer : layers) {
    const Vec3 size = layer->scale();
    // Only x is tested, and y grows by the same amount. A layer at 0.979 still takes a step, to
    // 0.98062, and then stays there.
    if (size.x < kLayerFull) layer->setScale({size.x + kLayerGrowth, size.y + kLayerGrowth, size.z});
  }
}

// Each block reads the bar afresh. Its first routine step, which runs at once, clears its flag.
void level5::tickMachines() {
  // The bar is judged before it is moved, so held() gets values up to kDoneAbove and done() sets
  // the final look, such as full opacity, that held() stops short of. With the flag clear nothing
  // happens and the bar keeps its value.
  const auto block = [this](bool& flag, float step, auto held, auto done, auto finish) {
    const float bar = statusSlider->value();
    if (bar > Hold::kDoneAbove && flag) {
      done();
      finish();
    } else if (flag) {
      held(bar);
      showBar(bar + step);
    }
  };
  const auto nothing = [](auto...) {};

  block(
      machines.isMachineWorking5, kColourMachineStep, [this](float) { grow(machines.colorMachine4); }, nothing,
      [this] { start(Operation(&Machines::machine5Done), machines.machine5Done()); });
  block(
      moulds.isBtnWorking1, kHeldStep,
      [this](float bar) {
        for (const Obj mould : basketCollider) mould->child(kFrozen)->setAlpha(bar);
      },
      [this] {
        for (const Obj mould : basketCollider) mould->child(kFrozen)->setAlpha(kOpaque);
      },
      [this] { start(Operation(&Moulds::btnDone1), moulds.btnDone1()); });
  sideSteps.mixer.tick();
  sideSteps.juicing.tick();
  block(fridgeStage.isfridgeWorking, kHeldStep, nothing, nothing, [this] { start(&level5::fridge2Done); });
  block(
      sideSteps.isMachineWorking, kHeldStep, [this](float bar) { sideSteps.crushedIce->setAlpha(bar); },
      [this] { sideSteps.crushedIce->setAlpha(kOpaque); }, [this] { start(sideSteps.machineDone()); });
}

void level5::raise(Obj item) {
  // Pair each call with restoreOrder(). A second raise() in a row would save kHeldOrder as the
  // item's own place, and the item would stay in front.
  item->get<level5DragTool>()->itemOrder = item->order();
  item->setOrder(kHeldOrder);
}

void level5::restoreOrder(Obj item) {
  item->setOrder(item->get<level5DragTool>()->itemOrder);
}

Routine level5DragTool::stopItemsANi() {
  co_await seconds(1);
  level5& level = *level5::instance;
  stopTweens(level.sideSteps.allBowlItems);
  level.sideSteps.mixSound->stop();
  for (int i = 0; i < 4; ++i) level.sideSteps.mixParticlesS[i]->stop();
  object()->disable<RotateHelper>();
  object()->setAngle(75);
  // Before a glass is chosen there is no sparkle to stop.
  if (level.CurrentGlass) level.CurrentGlass->child(level5::kGlassSparkle)->get<ParticleSystem>()->stop();
  level.ice.hammerSound->stop();
  level.waterSound->stop();
}

}  // namespace game
