/*
 * Runs the slush machine from filling its tanks to serving the glass, with ice, glasses and taps
 * as separate groups of steps. Touch rules store which glass and which place were chosen in the
 * level's shared counters, and the later routines read them from there. The slush in the glass is
 * handled by another stage, reached through links.glass(), while this one moves the taps, streams
 * and sounds. Each group ends by starting a routine that the level supplies through links.
 */
#include "game/recipe/stages/slush_machine.h"

#include <string>

#include "game/recipe/drag_tool.h"
#include "game/stages/slush_glass.h"

namespace game {
namespace {

constexpr int kCarriedOrder = 80;
constexpr int kTapStream = 2;  // the child of a tank that streams from its tap
constexpr float kCarriedTilt = -65;
constexpr float kPutDownScale = 0.9F;

}  // namespace

SlushMachineStage::SlushMachineStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows)
    : tanks{level, shared.bowls, icecreamBowls, mixIcecream, shared.hanger, shared.turn, isMiXDone, rows.bowlStream},
      level_(level),
      shared_(shared),
      places_(places),
      rows_(rows) {
  // Only a level that gives this place overrides the one the tanks already have.
  if (places.forTanks) tanks.machinePlace = *places.forTanks;
}

void SlushMachineStage::addRules(TouchRules& rules) {
  addTankRules(rules);
  addGlassRules(rules);
  addIceRules(rules);
}

void SlushMachineStage::addTankRules(TouchRules& rules) {
  tanks.addRows(rules, tagged(kSmallBowlTag), tagged(kPlaceTag),
                [this](Obj bowl, Obj tank) { mixturePourInIcereamBowl(bowl, tank); });
}

void SlushMachineStage::addGlassRules(TouchRules& rules) {
  rules.onPress(tagged(kGlassTag), [this](Obj glass) {
    shared_.itemCount = glass->number();
    level_.playHand("handIndiPop");
    pulse(glass, false);
    // The order is saved on the glass's own DragTool, so each glass gets its own back when it is
    // let go.
    glass->get<DragTool>()->itemOrder = glass->order();
    glass->setOrder(kCarriedOrder);
  });
  rules.onRelease(tagged(kGlassTag), [this](Obj glass) {
    level_.handIndi->hide();
    pulse(waffles[shared_.itemCount], false);
    if (!rows_.glassKeepsOrder) glass->setOrder(glass->get<DragTool>()->itemOrder);
    pulse(glass, true);
    wafflesBlinkFun();
  });
  rules.onBegin(tagged(kGlassTag), tagged(kPlaceTag), [this](Obj glass, Obj place) {
    // Recorded on the drop because wafflesPlace and tickPress5 later use it to find the outline,
    // and it becomes the number of the tap.
    shared_.itemDropCount = place->number();
    wafflesPlaceFun(glass);
  });

  // The taps pour into the slush stage's glass.
  rules.pin(tagged(kTapTag));
  rules.onPress(tagged(kTapTag), [this](Obj pressed) {
    // Only a name of one character from 0 to 3 goes on: "2" opens a tap, while "12" or an empty
    // name is ignored.
    if (pressed->name.size() != 1 || pressed->name[0] < '0' || pressed->name[0] > '3') return;
    level_.handIndi->hide();
    links.glass().pressTap(pressed->name);
    spin(pressed, true);
  });
  rules.onRelease(tagged(kTapTag), [this] {
    links.glass().StopFilling();
    stopTaps();
    level_.playHand("handIndiPop2");
  });
}

void SlushMachineStage::addIceRules(TouchRules& rules) {
  rules.onPress(named("bowlIce"), [this](Obj held) {
    // The turn picks the one tank that is armed, so the tanks get their ice in order.
    level_.pointAt(icecreamBowls[shared_.turn], 1);
    arm(icecreamBowls[shared_.turn]);
    pulse(held, false);
    held->setAngle(kCarriedTilt);
    held->setScale(places_.iceBowlCarried);
  });
  rules.onRelease(named("bowlIce"), [this](Obj held) {
    level_.handIndi->hide();
    disarm(icecreamBowls[shared_.turn]);
    pulse(held, true);
    held->setAngle(0);
    held->setScale(kPutDownScale);
    // The stream must be stopped here too, as letting go may come in the middle of a pour.
    streamOf(held, rows_.iceStream)->stop();
  });
  rules.onStay(named("bowlIce"), tagged(kPlaceTag), [this](Obj held, Obj tank) { icePourInIcereamBowl(held, tank); });
}

void SlushMachineStage::mixturePourInIcereamBowl(Obj bowl, Obj tank) {
  tanks.pour(
      bowl, tank, [this] { level_.start(hanger3Come()); }, [this] { level_.start(mixDone()); });
}

Routine SlushMachineStage::mixDone() {
  co_await tanks.machineLeaves();
  level_.start(links.afterTanks());
}

// A spinning tap may stop at any angle, so each one is also set back to its closed angle.
void SlushMachineStage::stopTaps() const {
  for (int i = 0; i < kTaps; ++i) {
    spin(tap[i], false);
    tap[i]->setAngle(rows_.tapClosed);
  }
}

void SlushMachineStage::stopStreams() const {
  for (int i = 0; i < kTaps; ++i) icecreamBowls[i]->child(kTapStream)->get<ParticleSystem>()->stop();
}

Routine SlushMachineStage::wafflesBlink() {
  co_await seconds(0.1F);
  for (int i = 0; i < waffles.count(); ++i) {
    const Obj glass = waffles[i];
    glass->show();
    glass->enable<Graphic>();
    offer(glass);
    // There are outlines only for the first kTaps glasses, so any further glass is shown without
    // looking one up.
    if (i < kTaps) {
      arm(wafflesShadow[i]);
      // The outline is active but not drawn: it can take a drop without being seen.
      wafflesShadow[i]->disable<Graphic>();
      wafflesShadow[i]->show();
    }
  }
  shared_.itemCount = 0;
  shared_.itemDropCount = 0;
}

void SlushMachineStage::wafflesPlaceFun(Obj glass) {
  links.glass().ChangeGlass(glass);
}

Routine SlushMachineStage::wafflesPlace() {
  // Kept in a local, since another press during the waits below would change the shared number.
  const int chosen = shared_.itemCount;
  disarm(wafflesShadow[shared_.itemDropCount]);
  waffles[chosen]->disable<Graphic>();
  icecreamCone->show();
  icecreamCone->enable<Graphic>();
  icecreamCone->setSprite(wafflesSprite[chosen]);
  icecreamCone->child(kConeCap)->setSprite(capSprite[chosen]);
  icecreamCone->name = std::to_string(chosen);
  const List<Sprite>* inner[]{&innerSprite1, &innerSprite2, &innerSprite3, &innerSprite4};
  // Each glass has its own list, and its own entry in that list: glass 2 takes entry 2 of
  // innerSprite3 for every layer. A number outside the range leaves the layers' sprites alone, so
  // the array is not read past its end.
  if (chosen >= 0 && chosen < kTaps) {
    for (int k = 0; k < rows_.coneLayers; ++k) icecreamCone->child(k)->setSprite((*inner[chosen])[chosen]);
  }
  disarm(waffles[chosen]);
  icecreamCone->setLocalPosition(wafflesShadow[shared_.itemDropCount]->localPosition());
  co_await seconds(0.5F);
  co_await seconds(0.5F);
  // From here on the tap is chosen by where the glass stands, not by which glass it is: glass 3
  // put at place 1 is filled by tap 1.
  shared_.tapCount = shared_.itemDropCount;
  level_.itemDropSound2->play();
  tickBtn5->show();
}

void SlushMachineStage::tickPress5() {
  // A second press would open the taps again after the glass has gone on.
  if (rows_.oneTick && !takeOnce(tickBtn5)) return;
  slide(gridWaffles, places_.cabinetGone);
  if (rows_.showsDropped) waffles[shared_.itemDropCount]->show();
  for (int i = 0; i < waffles.count(); ++i) {
    waffles[i]->disable<Graphic>();
    disarm(waffles[i]);
    pulse(waffles[i], false);
    if (i < kTaps) {
      disarm(wafflesShadow[i]);
      wafflesShadow[i]->disable<Graphic>();
      wafflesShadow[i]->hide();
    }
  }
  // Called before the two counters go back to 0, so the level can still read what was chosen.
  links.chosen();
  shared_.itemCount = 0;
  shared_.itemDropCount = 0;
  level_.start(tabIndi());
}

Routine SlushMachineStage::tabIndi() {
  co_await seconds(0.5F);
  level_.playHand("handIndiPop2");
  for (const Obj each : tap) {
    // Taps stay out of reach until this point, half a second after the choice is confirmed.
    arm(each);
    freeze(each, false);
  }
}

void SlushMachineStage::tapWorkingFun() {
  level_.handIndi->hide();
  // Everything is stopped first so that just one tap runs. Done after the spin and the play below,
  // these calls would stop the chosen tap as well.
  stopStreams();
  stopTaps();
  spin(tap[shared_.tapCount], true);
  isTapWorking = true;
  shared_.tapSound->play();
  icecreamBowls[shared_.tapCount]->child(kTapStream)->get<ParticleSystem>()->play();
  icecreamCone->setLocalPosition(wafflesShadow[shared_.tapCount]->localPosition());
}

void SlushMachineStage::tapWorkingStopFun() {
  level_.handIndi->show();
  isTapWorking = false;
  shared_.tapSound->stop();
  icecreamBowls[shared_.tapCount]->child(kTapStream)->get<ParticleSystem>()->stop();
  stopStreams();
  stopTaps();
}

// Closes the taps for good: besides stopping the flow as a release does, it clears the bar and
// disarms and freezes every tap. The hanger then slides away, and the routine lasts a second in
// all.
Routine SlushMachineStage::tapDone() {
  isTapWorking = false;
  shared_.tapSound->stop();
  stopStreams();
  stopTaps();
  level_.clearBar();
  links.tapsClosed();
  for (const Obj each : tap) {
    disarm(each);
    freeze(each);
  }
  level_.celebrate();
  level_.handIndi->hide();
  co_await seconds(0.5F);
  slide(shared_.hanger, places_.gone, 0.7F);
  co_await seconds(0.5F);
}

void SlushMachineStage::slushDone() {
  slide(shared_.hanger, places_.gone, 0.7F);
  shared_.hanger->hide();
  // The glass is fetched from the slush stage first, because the slide and the scaling below both
  // act on the shared field.
  shared_.CurrentGlass = links.glass().CurrentGlass;
  slideInWorld(shared_.CurrentGlass, places_.served, 1);
  level_.celebrate();
  tween::scaleTo(shared_.CurrentGlass, places_.servedScale, 1);
  level_.start(links.afterServe());
}

// Runs once for each tank, bringing the ice bowl back to its offered place before it can be picked
// up again.
Routine SlushMachineStage::bowlIceBlink() {
  slide(shared_.bowlIce, places_.iceBowlOffered);
  slide(shared_.hanger, places_.forIce);
  co_await seconds(0.5F);
  offer(shared_.bowlIce);
}

void SlushMachineStage::icePourInIcereamBowl(Obj bowl, Obj tank) {
  if (rows_.iceKeepsSounding) iceDropSound->keepPlaying();
  // Called for each report of the bowl over a tank; until the fill is complete it returns false
  // and nothing below runs. The ice that fades in is the one for the current turn.
  if (!level_.fill({.tool = shared_.bowlIce,
                    .target = tank,
                    .sound = iceDropSound,
                    .stream = streamOf(bowl, rows_.iceStream),
                    .rate = 0.01F,
                    .fadesIn = {crushIceInBowl[shared_.turn]},
                    .rest = places_.iceBowl})) {
    return;
  }
  // Runs before the turn moves on, so the level still sees the tank that was just filled.
  links.icePoured();
  bowl->setScale(kPutDownScale);
  // After the tank numbered kTaps - 1 the turn becomes kTaps, and the ice bowl leaves. Any earlier
  // tank offers the bowl again for the next one.
  if (++shared_.turn > kTaps - 1) {
    slide(shared_.bowlIce, places_.iceBowlGone);
    level_.start(links.afterIce());
  } else {
    level_.start(bowlIceBlink());
  }
}

}  // namespace game
