// What becomes of the cake once it is baked: the cone pipes over it, and the finished cake comes to be decorated.
#include "game/frame/sound_bank.h"
#include "game/levels/cake_steps/cake_level.h"

namespace game {

void CakeSteps::addConeRules() {
  level_.rules().onPress(named("cone"), [this](Obj cone) {
    level_.pointAt(links.coneAimsAt(), 1);
    arm(cone->child(0));
    pulse(cone, false);
  });
  level_.rules().onRelease(named("cone"), [this](Obj cone) {
    level_.handIndi->hide();
    disarm(cone->child(0));
    pulse(cone, true);
    streamOf(cone, 1)->stop();
  });
  level_.rules().onBegin(named("dollCollider"), tagged(kSpotTag), [this](Obj /*tip*/, Obj spot) { coneApply(spot); });

  if (rows_.stamps) decoration.addRules(level_.rules());
}

void CakeSteps::openSpots(Obj holder) {
  for (const Obj spot : holder->children()) {
    spot->show();
    spot->disable<SpriteMask>();
    spot->enable<CircleShape>();
  }
}

void CakeSteps::offerCone() {
  openSpots(links.spotHolder());
  offer(Cone);
  MaskCounter = 0;
}

void CakeSteps::coneApply(Obj collision) {
  if (!pipeSpot(Cone, links.spotHolder(), collision, piped_)) return;
  links.pipedLayer()->get<SpriteRenderer>()->masking = Masking::none;
  finishPiping(Cone, links.coneExit);
  level_.start(links.afterPiping());
}

bool CakeSteps::pipeSpot(Obj cone, Obj holder, Obj spot, bool& piped) {
  // Two spots entered in one step would otherwise both finish the piping.
  if (piped) return false;
  ++MaskCounter;
  level_.handIndi->hide();
  rubSound->keepPlaying();
  streamOf(cone, 1)->play();
  spot->enable<SpriteMask>();
  spot->disable<CircleShape>();
  const int spots = holder->childCount();
  level_.fillValue += 1.0F / static_cast<float>(spots);
  level_.showBar(level_.fillValue);
  if (MaskCounter < spots - 1) return false;

  piped = true;
  disarm(cone->child(0));
  freeze(cone);
  disarm(cone);
  for (const Obj each : holder->children()) {
    each->hide();
    each->disable<SpriteMask>();
    each->disable<CircleShape>();
  }
  return true;
}

void CakeSteps::finishPiping(Obj cone, Vec3 exit) {
  slideInWorld(cone, exit, 0.7F);
  level_.clearBar();
  streamOf(cone, 1)->stop();
  level_.burst();
  links.cheer();
  level_.CoinMove();
  level_.completion->play();
  rubSound->stop();
}

Routine CakeSteps::coneDone() {
  co_await seconds(1.2F);
  slide(tray, {-1.34F, -10.25F}, 0.7F);
  co_await seconds(0.4F);
  bgDec->show();
  slide(finalCake, {0.16F, -1.03F}, 0.7F);
  co_await seconds(0.4F);
  level_.start(decGridCome());
}

}  // namespace game
