// The mixer, which only a scene starts: the batter pours into the machine, a powder colours it, and three buttons,
// each held in turn, change its mixture. The buttons are the mixer stage's; the powder and the second bowl are this
// level's own.
#include "game/levels/frozen_slush/frozen_slush.h"

namespace game {
namespace {

constexpr float kPowderTilt = 85;
constexpr float kSecondBowlTilt = -65;

}  // namespace

void SideSteps::addMixerRules() {
  level_.rules().onPress(named("powder3"), [this](Obj tool) {
    level_.playHand("handIndiMachineM");
    arm(mixer.machineM->child(2));
    pulse(tool, false);
    tool->setAngle(kPowderTilt);
  });
  level_.rules().onRelease(named("powder3"), [this](Obj tool) {
    level_.handIndi->hide();
    disarm(mixer.machineM->child(2));
    pulse(tool, false);
    tool->setAngle(0);
    level_.powderound->stop();
    streamOf(tool)->stop();
  });
  level_.rules().onStay(named("powder3"), named("powderCollider"), [this] { powderPourFun3(); });

  mixer.addRules(level_.rules());
  mixer.links.afterPour = [this] { return powderCome3(); };
  mixer.links.afterColour = [this] { return level_.moulds.btnIndi1(); };
  mixer.links.afterCreamBowls = [this] {
    level_.cutting.sliceOrder = level5::kFirstSliceOrder;
    level_.start(level_.cuttingBoardCome());
  };

  // The second bowl is tipped like a small bowl once the batter bowl's turn over the cups has come.
  const Match secondBowl = named("bowl2").when([this] { return level_.isSmallBowlTurn; });
  level_.rules().onPress(secondBowl, [this](Obj item) {
    level_.playHand("handiNidsmallBowls");
    pulse(item, false);
    item->setAngle(kSecondBowlTilt);
  });
  level_.rules().onRelease(secondBowl, [this](Obj item) {
    level_.handIndi->hide();
    pulse(item, true);
    item->setAngle(0);
    level_.waterSound->stop();
    streamOf(item, 1)->stop();
  });
}

Routine SideSteps::powderCome3() {
  co_await seconds(1);
  slide(powder3, level5::kPowder3Place);
  offer(powder3);
}

void SideSteps::powderPourFun3() {
  if (!level_.fill({.tool = powder3,
                    .target = mixer.machineM->child(2),
                    .sound = level_.powderound,
                    .stream = streamOf(powder3),
                    .fadesIn = {mixer.machineM->child(1)},
                    .rest = {5.74F, -10.83F}})) {
    return;
  }
  level_.CoinMove();
  level_.start(mixer.colorDone());
}

}  // namespace game
