// The mixer: the batter is poured into it, and each of its four buttons is held in turn while the next colour whips
// up. Then the mixture goes from a pouring bowl into four small cream bowls.
#include "game/levels/roll_cake/roll_cake.h"

#include <array>
#include <string_view>

#include "game/frame/motion_helpers.h"
#include "game/recipe/hold.h"
#include "game/recipe/mixer.h"

namespace game {
namespace {

constexpr float kButtonRate = 0.002F;
constexpr float kCreamBowlRate = 0.0037F;
constexpr Vec3 kCreamGrowth{0.005F, 0.003F};
constexpr float kCreamFullHeight = 0.3F;
constexpr Vec3 kCreamFull{0.55F, 0.36F, 0};
constexpr int kPouringBowlOrder = 44;
constexpr std::array<std::string_view, level3::kMixerButtons> kButtonNames{"btn1", "btn2", "btn3", "btn4"};
constexpr std::array kButtonFlags{&level3::isBtnWorking1, &level3::isBtnWorking2, &level3::isBtnWorking3,
                                  &level3::isBtnWorking4};

}  // namespace

void level3::addMixerRules() {
  for (int i = 0; i < kMixerButtons; ++i) {
    rules_.onPress(named(kButtonNames[i]), [this, i] { pressButton(i); });
    rules_.onRelease(named(kButtonNames[i]), [this, i] { releaseButton(i); });
    workWhileHeld([this, i] {
      if (!(this->*kButtonFlags[i])) return;
      const MixerButton held = mixerButton(i);
      if (heldTick(*this, held.working, kButtonRate, {held.layer}, held.fadesOut)) start(buttonDone(i));
    });
  }
  // Only the pouring bowl fills the cream bowls.
  rules_.onStay(named("bowl2"), tagged(kCreamZoneTag), [this](Obj, Obj bowl) { mixturePourInsmallBowl(bowl); });
}

level3::MixerButton level3::mixerButton(int i) {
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

Hold level3::mixerHold(int i) {
  const MixerButton mixer = mixerButton(i);
  return {.level = *this,
          .working = mixer.working,
          .button = mixer.button,
          .sound = machineSound2,
          .particles = mixer.particles,
          .shaken = {machineM}};
}

// The first two buttons turn, the last two throb; the first three colours swirl as they whip up.
void level3::moveButton(int i, bool moving) {
  const MixerButton mixer = mixerButton(i);
  if (i < 2) {
    spin(mixer.button, moving);
  } else {
    pulse(mixer.button, moving);
  }
  if (i < 3) spin(mixer.layer, moving);
}

Routine level3::mixerCome() {
  const MixerCounter counter = mixerCounterOf(*this, kBatterLayer, kBatterStream);
  co_await clearForMixer(counter);
  start(pourMixInmachinem());
  isToolDone = false;
}

Routine level3::pourMixInmachinem() {
  const MixerCounter counter = mixerCounterOf(*this, kBatterLayer, kBatterStream);
  co_await pourIntoMixer(counter);
  isToolDone = false;
  // Nothing else would ever open the buttons.
  start(colorDone());
}

Routine level3::colorDone() {
  co_await seconds(1);
  slide(machineM, {0.7F, -0.26F});
  resize(machineM, {0.9F, 0.9F, 0});
  start(btnIndi1());
}

Routine level3::pointAtButton(int i) {
  co_await seconds(0.5F);
  const Obj button = mixerButton(i).button;
  pointAt(button, 1);
  arm(button);
  freeze(button, false);
}

Routine level3::btnIndi4() {
  slide(bowl2, {-2.73F, -1.13F});
  slide(machineM, {0.72F, 0.52F});
  co_await pointAtButton(3);
}

void level3::pressButton(int i) {
  mixerHold(i).press();
  rattle(machineM, {0, 0.13F}, 0.3F);
  moveButton(i, true);
}

void level3::releaseButton(int i) {
  mixerHold(i).release();
  moveButton(i, false);
}

Routine level3::buttonDone(int i) {
  // The colours before the last two are under them for good.
  if (i >= 2) {
    mixtureBtn1->hide();
    mixtureBtn2->hide();
  }
  if (i == 3) mixtureBtn3->hide();
  mixerHold(i).end();
  moveButton(i, false);
  // The next hold swirls its colour back to where it started.
  if (i == 0) mixtureBtn2->get<RotateHelper>()->FinalScale = {};
  if (i == 1 || i == 2) mixtureBtn3->get<RotateHelper>()->FinalScale = {};
  if (i >= 2) mixerButton(i).button->get<ScaleHelper2>()->FinalScale = Vec3::all(1);
  celebrate();
  co_await seconds(0.5F);
  if (i < 3) {
    start(i == 0 ? btnIndi2() : i == 1 ? btnIndi3() : btnIndi4());
  } else {
    start(creamBowlCome());
  }
}

Routine level3::creamBowlCome() {
  co_await seconds(0.9F);
  slide(machineM, {0.72F, -10.52F});
  bowl2->setOrder(kPouringBowlOrder);
  bowl2->child(0)->setOrder(kPouringBowlOrder + 1);
  slide(bowl2, {-5.04F, -1.13F});
  for (int i = 0; i < kCreamBowls; ++i) slide(creamBowl[i], kCreamBowlRow[i]);
  co_await seconds(0.9F);
  offer(bowl2);
  armAll(creamBowl);
  isSmallBowlTurn = true;
  isToolDone = false;
}

void level3::mixturePourInsmallBowl(Obj objBowl) {
  waterSound->keepPlaying();
  advanceBar(kCreamBowlRate);
  streamOf(bowl2, 1)->play();
  const Obj cream = objBowl->child(kCreamLayer);
  cream->setScale(cream->scale() + kCreamGrowth);
  if (cream->scale().y <= kCreamFullHeight) return;

  isToolDone = true;
  disarm(objBowl);
  cream->setScale(kCreamFull);
  if (++mixtureCounter < kCreamBowls) return;
  retire(bowl2);
  completion->play();
  burst();
  streamOf(bowl2, 1)->stop();
  clearBar();
  waterSound->stop();
  tickPress2();
}

void level3::tickPress2() {
  slideInWorld(bowl2, {-5.26F, -11.19F});
  tickBtn2->hide();
  cutting.sliceOrder = 41;
  start(cutting.cuttingBoardCome());
}

}  // namespace game
