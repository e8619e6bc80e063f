/*
 * Runs the mixer's part of a recipe as a chain of routines, each of which starts the next or hands
 * over through a link that the level sets. mixerCome leads to pourMixInmachinem, and btnIndi(i)
 * readies a button whose hold ends in btnDone(i), which starts btnIndi(i + 1). Touch rules only
 * set a button's working flag; tick reads the flags once a frame and decides when a hold is
 * finished. The cream bowls are filled by touch reports instead, through fillSmallBowl. Counters,
 * the pouring bowl and the tool flag belong to the level and are reached by reference.
 */
#include "game/recipe/stages/mixer.h"

#include <array>
#include <string_view>

#include "game/frame/motion_helpers.h"
#include "game/recipe/hold.h"

namespace game {
namespace {

constexpr float kButtonRate = 0.002F;
constexpr int kPouringBowlOrder = 44;
constexpr std::array<std::string_view, MixerStage::kButtons> kButtonNames{"btn1", "btn2", "btn3", "btn4"};
// The layer's height decides when a bowl is full, not the bar. A layer that starts at height 0
// passes 0.3 after about 100 reports of 0.003; by then it has widened by about 0.5 and the bar has
// been advanced by about 0.37 for that bowl. The jump to 0.55 by 0.36 hides any difference in
// where it stopped.
constexpr SmallBowlFill kCreamBowlFill{.stream = 1,
                                       .rate = 0.0037F,
                                       .growth = {0.005F, 0.003F},
                                       .fullAbove = 0.3F,
                                       .full = {0.55F, 0.36F, 0},
                                       .bowls = MixerStage::kCreamBowls};

}  // namespace

bool fillSmallBowl(RecipeLevel& level, const SmallBowlFill& fill, Obj pouring, Obj bowl, int& filled, bool* toolDone) {
  level.waterSound->keepPlaying();
  level.advanceBar(fill.rate);
  streamOf(pouring, fill.stream)->play();
  const Obj layer = bowl->child(0);
  layer->setScale(layer->scale() + fill.growth);
  // Until the layer is high enough a report ends here, so the steps below run only on the report
  // that fills the bowl.
  if (layer->scale().y <= fill.fullAbove) return false;

  // Set for each bowl that fills, not just for the last one. A caller without such a flag passes
  // null.
  if (toolDone) *toolDone = true;
  disarm(bowl);
  layer->setScale(fill.full);
  // The count is the caller's and is not reset here. With four bowls to fill, the first three
  // leave with 1, 2 and 3, and the fourth goes on to put the pouring bowl down.
  if (++filled < fill.bowls) return false;
  retire(pouring);
  level.celebrate();
  streamOf(pouring, fill.stream)->stop();
  level.clearBar();
  level.waterSound->stop();
  return true;
}

// The places are kept by reference, so they must outlive the stage; a temporary will not do.
// Shared is copied, but its members are references, so a level may fill those fields after the
// stage is built.
MixerStage::MixerStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows)
    : level_(level), shared_(shared), places_(places), rows_(rows) {}

void MixerStage::addRules(TouchRules& rules) {
  for (int i = rows_.firstButton; i < kButtons; ++i) {
    if (rows_.pinned[i]) rules.pin(named(kButtonNames[i]));
  }
  for (int i = rows_.firstButton; i < kButtons; ++i) {
    // The index is captured by value, so each rule keeps its own button. The rules also hold this
    // stage's address, so it must live as long as they do.
    rules.onPress(named(kButtonNames[i]), [this, i] { btnWorkingFun(i); });
    rules.onRelease(named(kButtonNames[i]), [this, i] { btnWorkingStopFun(i); });
  }
}

void MixerStage::addCreamBowlRules(TouchRules& rules) {
  // Only the pouring bowl fills the cream bowls.
  rules.onStay(named("bowl2"), tagged(kCreamBowlTag), [this](Obj, Obj bowl) { mixturePourInsmallBowl(bowl); });
}

void MixerStage::tick() {
  // Pointers to the flags let the loop test a button without building its Button; only a held one
  // needs its objects looked up.
  const std::array<const bool*, kButtons> working{&isBtnWorking1, &isBtnWorking2, &isBtnWorking3, &isBtnWorking4};
  for (int i = rows_.firstButton; i < kButtons; ++i) {
    if (!*working[i]) continue;
    const Button held = button(i);
    // A true result means that the hold is complete. btnDone then ends the hold before its first
    // wait, so the clean-up does not depend on a later frame.
    if (heldTick(level_, held.working, kButtonRate, {held.layer}, held.fadesOut)) level_.start(btnDone(i));
  }
}

void MixerStage::fillCreamBowls() {
  for (int i = 0; i < kCreamBowls; ++i) shared_.creamBowls[i]->child(0)->setScale(kCreamBowlFill.full);
}

// Ties each index to its objects. The flag is returned by reference, so a change made through the
// Button reaches the stage's own field. Each colour covers the one before: index 2 whips up
// mixtureBtn3 while mixtureBtn2 fades, and index 0 starts from the batter in the machine's child
// 0.
MixerStage::Button MixerStage::button(int i) {
  switch (i) {
    case 0:
      return {btn1, isBtnWorking1, btnParticle1, mixtureBtn1, {machineM->child(0)}};
    case 1:
      return {btn2, isBtnWorking2, btnParticle2, mixtureBtn2, {mixtureBtn1, machineM->child(1)}};
    case 2:
      return {btn3, isBtnWorking3, btnParticle3, mixtureBtn3, {mixtureBtn2}};
    default:
      return {btn4, isBtnWorking4, btnParticle4, mixtureBtn4, {mixtureBtn3}};
  }
}

namespace {

// A new Hold is made for each press, release and end, so nothing stored in the Hold itself carries
// over between them; the working flag does, being a reference into the stage.
Hold mixerHold(RecipeLevel& level, Obj button, bool& working, Ref<ParticleSystem> particles, Obj machine,
               Ref<AudioSource> sound) {
  return {.level = level,
          .working = working,
          .button = button,
          .sound = sound,
          .particles = particles,
          .shaken = {machine}};
}

}  // namespace

// The first two buttons turn, the last two throb; the first three colours swirl as they whip up.
void MixerStage::moveButton(int i, bool moving) {
  const Button mixer = button(i);
  if (i < 2) {
    spin(mixer.button, moving);
  } else {
    pulse(mixer.button, moving);
  }
  if (i < 3) spin(mixer.layer, moving);
}

// The tools leave one after another, and the waits add up to 1.6 seconds before the backdrop
// changes and the mixer slides in.
Routine MixerStage::mixerCome() {
  BatterStage& tools = shared_.batter;
  co_await seconds(0.4F);
  slide(tools.sugar, places_.sugarAway);
  slide(tools.powder, places_.powderAway);
  co_await seconds(0.3F);
  slide(tools.powder2, places_.powder2Away);
  co_await seconds(0.3F);
  slide(tools.milk, places_.milkAway);
  co_await seconds(0.3F);
  slide(tools.egg, places_.eggAway);
  co_await seconds(0.3F);
  slide(tools.jug, places_.jugAway);
  slide(tools.board, places_.boardAway);
  shared_.bgmixing->hide();
  bgBack->show();
  shared_.table->show();
  slide(tools.bowl, places_.bowlPouring);
  resize(tools.bowl, places_.bowlPouringScale);
  slide(machineM, places_.machine);
  resize(machineM, places_.machineScale);
  // The pour begins with a wait of its own, which gives the bowl and the mixer time to arrive.
  level_.start(pourMixInmachinem());
  if (shared_.toolDone) *shared_.toolDone = false;
}

Routine MixerStage::pourMixInmachinem() {
  co_await seconds(0.9F);
  const Obj bowl = shared_.batter.bowl;
  const auto stream = streamOf(bowl, rows_.batterStream);
  stream->play();
  // Hides the layers before the batter's: with batterLayer 2, children 0 and 1 go. With 0 the loop
  // does nothing.
  for (int layer = 0; layer < rows_.batterLayer; ++layer) bowl->child(layer)->hide();
  level_.waterSound->play();
  const Obj batter = bowl->child(rows_.batterLayer);
  batter->show();
  // The batter shrinks to nothing in the bowl while the mixer's child 0 grows over the same 2.5
  // seconds, so it seems to pass from one to the other. The stream stops just before, at 2.4.
  resize(batter, {0, 0, 0}, 2.5F);
  slide(batter, places_.batterInto, 2.5F);
  resize(machineM->child(0), places_.poured, 2.5F);
  co_await seconds(2.4F);
  stream->stop();
  level_.waterSound->stop();
  co_await seconds(0.4F);
  slide(bowl, places_.bowlAway);
  if (shared_.toolDone) *shared_.toolDone = false;
  // The level must have set this link by now, since calling an empty std::function throws.
  level_.start(links.afterPour());
}

Routine MixerStage::colorDone() {
  co_await seconds(1);
  slide(machineM, places_.forButtons);
  resize(machineM, places_.forButtonsScale);
  level_.start(links.afterColour());
}

Routine MixerStage::btnIndi(int i) {
  // The last button sits higher, and the pouring bowl comes beside the mixer.
  if (i == kButtons - 1) {
    slide(shared_.bowl2, places_.bowl2ForLastButton);
    slide(machineM, places_.forLastButton);
  }
  co_await seconds(0.5F);
  const Obj pressed = button(i).button;
  level_.pointAt(pressed, 1);
  // The button is armed only after the wait, so it cannot be held while the mixer is still being
  // moved into place.
  arm(pressed);
  freeze(pressed, false);
}

void MixerStage::btnWorkingFun(int i) {
  const Button held = button(i);
  mixerHold(level_, held.button, held.working, held.particles, machineM, shared_.machineSound2).press();
  rattle(machineM, {0, 0.13F}, 0.3F);
  moveButton(i, true);
}

// The bar keeps its value, so the next hold goes on from there.
void MixerStage::btnWorkingStopFun(int i) {
  const Button held = button(i);
  mixerHold(level_, held.button, held.working, held.particles, machineM, shared_.machineSound2).release();
  moveButton(i, false);
}

Routine MixerStage::btnDone(int i) {
  // The colours before the last two are under them for good.
  if (i >= 2) {
    mixtureBtn1->hide();
    mixtureBtn2->hide();
  }
  if (i == 3) mixtureBtn3->hide();
  const Button done = button(i);
  mixerHold(level_, done.button, done.working, done.particles, machineM, shared_.machineSound2).end();
  moveButton(i, false);
  // The next hold swirls its colour back to where it started.
  if (i == 0) mixtureBtn2->get<RotateHelper>()->FinalScale = {};
  // The third colour is reset after the second button and again after its own.
  if (i == 1 || i == 2) mixtureBtn3->get<RotateHelper>()->FinalScale = {};
  if (i >= 2) done.button->get<ScaleHelper2>()->FinalScale = Vec3::all(1);
  level_.celebrate();
  co_await seconds(0.5F);
  if (i < kButtons - 1) {
    level_.start(btnIndi(i + 1));
  } else if (links.afterButtons) {
    level_.start(links.afterButtons());
  }
}

// The pouring bowl and the cream bowls can be used only after the second wait, once their slides
// have had time to run.
Routine MixerStage::creamBowlCome() {
  co_await seconds(0.9F);
  slide(machineM, places_.machineAway);
  const Obj bowl2 = shared_.bowl2;
  bowl2->setOrder(kPouringBowlOrder);
  // The bowl's content is drawn one step above the bowl, at 45 over 44, so that it is not hidden
  // behind it.
  bowl2->child(0)->setOrder(kPouringBowlOrder + 1);
  slide(bowl2, places_.bowl2Offered);
  for (int i = 0; i < kCreamBowls; ++i) slide(shared_.creamBowls[i], places_.creamBowls[i]);
  co_await seconds(0.9F);
  offer(bowl2);
  armAll(shared_.creamBowls);
  shared_.isSmallBowlTurn = true;
  if (shared_.toolDone) *shared_.toolDone = false;
}

void MixerStage::mixturePourInsmallBowl(Obj objBowl) {
  if (fillSmallBowl(level_, kCreamBowlFill, shared_.bowl2, objBowl, shared_.filled, shared_.toolDone)) tickPress2();
}

void MixerStage::tickPress2() {
  if (rows_.oneTick) {
    // The check comes before anything moves, so a repeated call neither slides the bowl again nor
    // runs the link twice.
    if (!takeOnce(shared_.tickBtn2)) return;
    slideInWorld(shared_.bowl2, places_.bowl2Gone);
  } else {
    slideInWorld(shared_.bowl2, places_.bowl2Gone);
    shared_.tickBtn2->hide();
  }
  links.afterCreamBowls();
}

}  // namespace game
