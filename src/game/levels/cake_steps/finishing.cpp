// What becomes of the cake once it is baked: the cone pipes over it, and the finished cake comes to be decorated.
#include "game/frame/extension_methods.h"
#include "game/frame/sound_bank.h"
#include "game/levels/cake_steps/cake_level.h"

namespace game {
namespace {

// Adds a CanvasGroup only where the thing has none, so fading it again is harmless. The starting
// alpha is set by hand before the tween starts, so that the thing is already at `from` whenever
// the first step comes.
void fadeWhole(Obj thing, float from, float to, float time) {
  if (!thing->get<CanvasGroup>()) thing->add<CanvasGroup>();
  ExtensionMethods::setAlpha(thing, from);
  ExtensionMethods::ValueUpdate(thing, from, to, time,
                                [thing](float alpha) { ExtensionMethods::setAlpha(thing, alpha); });
}

}  // namespace

void turnOut(Obj tin, Obj dish, const TurnOut& turn) {
  stopTweens({tin});  // it fades where it stands
  // The dish must stand at its full size when this is called, since that size is read here, before
  // the shrinking, and is what it grows back to: with a size of 2 and a `fromScale` of 0.5 it
  // starts at 1 and ends at 2.
  const Vec3 grown = dish->scale();
  dish->setPosition(tin->position() + turn.rise);
  dish->setScale(grown * turn.fromScale);
  dish->show();
  fadeWhole(dish, 0, 1, turn.dishFade);
  fadeWhole(tin, 1, 0, turn.fade);
  slide(dish, turn.place, turn.time);
  resize(dish, grown, turn.time);
}

void CakeSteps::addConeRules() {
  level_.rules().onPress(named("cone"), [this](Obj cone) {
    level_.pointAt(links.coneAimsAt(), 1);
    // The cone's first child is armed only while the cone is held; the release, or the end of the
    // piping, disarms it again.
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

// Sets back what pipeSpot does to a spot, so it has to run before the cone is offered.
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

// Does nothing until pipeSpot reports the last spot needed. The layer then stops being masked and
// shows whole, which also covers the one spot that was never touched.
void CakeSteps::coneApply(Obj collision) {
  if (!pipeSpot(Cone, links.spotHolder(), collision, piped_)) return;
  links.pipedLayer()->get<SpriteRenderer>()->masking = Masking::none;
  if (links.coneHome) {
    pipingPaid(Cone);
    level_.start(coneGoesHome(Cone, *links.coneHome));
  } else {
    finishPiping(Cone, links.coneExit, links.coneExitTime);
  }
  level_.start(links.afterPiping());
}

// The bar gains an equal share for each spot, but the last one is not asked for: of six spots, the
// fifth touch finishes with the bar at 5/6. pipingPaid empties the bar afterwards.
bool CakeSteps::pipeSpot(Obj cone, Obj holder, Obj spot, bool& piped) {
  // Two spots entered in one step would otherwise both finish the piping.
  if (piped) return false;
  ++MaskCounter;
  level_.handIndi->hide();
  rubSound->keepPlaying();
  streamOf(cone, 1)->play();
  spot->enable<SpriteMask>();
  // With its shape off, a spot that the tip crosses again is not counted twice.
  spot->disable<CircleShape>();
  const int spots = holder->childCount();
  level_.fillValue += 1.0F / static_cast<float>(spots);
  level_.showBar(level_.fillValue);
  if (MaskCounter < spots - 1) return false;

  piped = true;
  disarm(cone->child(0));
  freeze(cone);
  disarm(cone);
  // The masks go off here too, so the caller has to unmask the layer, or the piped patches would
  // vanish with them.
  for (const Obj each : holder->children()) {
    each->hide();
    each->disable<SpriteMask>();
    each->disable<CircleShape>();
  }
  return true;
}

void CakeSteps::finishPiping(Obj cone, Vec3 exit, float time) {
  slideInWorld(cone, exit, time);
  pipingPaid(cone);
}

Routine CakeSteps::coneGoesHome(Obj cone, Vec3 home) {
  constexpr float kHomeTime = 0.3F;
  constexpr float kRests = 0.9F;  // until the cake is taken away too
  constexpr float kDown = 10;     // below the counter, out of view
  slide(cone, home, kHomeTime);
  // 0.3 + 0.9 makes 1.2 seconds, as long as coneDone waits before it sends the tray away, so cone
  // and cake leave together.
  co_await seconds(kHomeTime + kRests);
  slide(cone, home - Vec3{0, kDown, 0}, 0.6F);
}

void CakeSteps::pipingPaid(Obj cone) {
  level_.clearBar();
  streamOf(cone, 1)->stop();
  level_.burst();
  links.cheer();
  level_.CoinMove();
  level_.completion->play();
  rubSound->stop();
}

// The backdrop and the finished cake come at 1.6 seconds and the decoration is started at 2.0,
// while the cake is still on its 0.7 second slide.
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
