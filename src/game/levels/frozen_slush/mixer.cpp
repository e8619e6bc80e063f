// The mixer, which only a scene starts: the batter pours into the machine, a powder colours it, and three buttons,
// each held in turn, change its mixture. The buttons are the mixer stage's; the powder and the second bowl are this
// level's own.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

constexpr float kPowderTilt = 85;
constexpr float kSecondBowlTilt = -65;

}  // namespace

void level5::addMixerRules() {
  rules_.onPress(named("powder3"), [this](Obj tool) {
    playHand("handIndiMachineM");
    arm(mixer.machineM->child(2));
    pulse(tool, false);
    tool->setAngle(kPowderTilt);
  });
  rules_.onRelease(named("powder3"), [this](Obj tool) {
    handIndi->hide();
    disarm(mixer.machineM->child(2));
    pulse(tool, false);
    tool->setAngle(0);
    powderound->stop();
    streamOf(tool)->stop();
  });
  rules_.onStay(named("powder3"), named("powderCollider"), [this] { powderPourFun3(); });

  mixer.addRules(rules_);
  mixer.links.afterPour = [this] { return powderCome3(); };
  mixer.links.afterColour = [this] { return btnIndi1(); };
  mixer.links.afterCreamBowls = [this] {
    cutting.sliceOrder = kFirstSliceOrder;
    start(cuttingBoardCome());
  };

  // The second bowl is tipped like a small bowl once the batter bowl's turn over the cups has come.
  const Match secondBowl = named("bowl2").when([this] { return isSmallBowlTurn; });
  rules_.onPress(secondBowl, [this](Obj item) {
    playHand("handiNidsmallBowls");
    pulse(item, false);
    item->setAngle(kSecondBowlTilt);
  });
  rules_.onRelease(secondBowl, [this](Obj item) {
    handIndi->hide();
    pulse(item, true);
    item->setAngle(0);
    waterSound->stop();
    streamOf(item, 1)->stop();
  });
}

Routine level5::powderCome3() {
  co_await seconds(1);
  slide(powder3, kPowder3Place);
  offer(powder3);
}

void level5::powderPourFun3() {
  if (!fill({.tool = powder3,
             .target = mixer.machineM->child(2),
             .sound = powderound,
             .stream = streamOf(powder3),
             .fadesIn = {mixer.machineM->child(1)},
             .rest = {5.74F, -10.83F}})) {
    return;
  }
  CoinMove();
  start(mixer.colorDone());
}

}  // namespace game
