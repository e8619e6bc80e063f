/*
 * Takes the hammer through its two turns, the blow on the tray and the rubbing at the anvil.
 * hammerComes brings everything in and ends in hammerBlink, which offers the hammer; hammerHit
 * plays the blow on a fixed clock; hammerMoveFun calls fill on each touch report until it returns
 * true, then finishes the stage. This code only reads isHammerTurn2, so with blowIsStruck on the
 * level must set it between the turns. The links anvil, afterBlow and afterCrushing have no
 * default and must be set before they are called.
 */
#include "game/recipe/stages/ice.h"

namespace game {
namespace {

constexpr Vec2 kShake{0, 0.13F};
constexpr float kShakeTime = 0.3F;

}  // namespace

IceStage::IceStage(RecipeLevel& level, Shared shared, const Places& places, Rows rows)
    : level_(level), shared_(shared), places_(places), rows_(rows) {}

IceStage::IceStage(RecipeLevel& level, const Places& places, Rows rows) : level_(level), places_(places), rows_(rows) {}

void IceStage::addRules(TouchRules& rules) {
  // Where the tray is struck first, the hammer's rows at the anvil wait for its second turn.
  const Match atAnvil = rows_.blowIsStruck ? named("hammer").when([this] { return isHammerTurn2; }) : named("hammer");
  // With blowIsStruck on, this is the exact opposite of atAnvil, so a press or release runs one
  // handler, not both. With it off, atAnvil matches at either turn and this match gets no rule.
  const Match atTray = named("hammer").when([this] { return !isHammerTurn2; });

  rules.onPress(atAnvil, [this](Obj tool) {
    const Anvil anvil = links.anvil();
    level_.pointAt(anvil.hint, rows_.handAbove, rows_.handTilt);
    if (rows_.armsAnvil) arm(anvil.target);
    pulse(tool, false);
  });
  if (rows_.blowIsStruck) {
    rules.onPress(atTray, [this](Obj tool) {
      level_.handIndi->show();
      level_.handIndi->setRotation({0, 1, 0});
      level_.handIndi->setPosition(trayIce2->position());
      arm(trayIce2);
      pulse(tool, false);
    });
  }
  rules.onRelease(atAnvil, [this](Obj tool) {
    level_.handIndi->hide();
    pulse(tool, true);
    spin(tool, false);
    if (rows_.liesDown) tool->setAngle(places_.hammerRest);
    const Anvil anvil = links.anvil();
    if (rows_.armsAnvil) disarm(anvil.target);
    // Letting go ends what the rubbing started: chips, sound and rattle. Chips and the rattling
    // object are optional, hence the checks.
    if (anvil.chips) anvil.chips->stop();
    hammerSound->stop();
    if (anvil.shakes) tween::stop(anvil.shakes);
    links.putDown(tool);
  });
  if (rows_.blowIsStruck) {
    rules.onRelease(atTray, [this](Obj tool) {
      level_.handIndi->hide();
      disarm(trayIce2);
      pulse(tool, true);
    });
  }
  rules.onStay(named("hammer"), named(rows_.anvil), [this] { hammerMoveFun(); });
  if (rows_.blowIsStruck) rules.onStay(named("hammer"), named("trayIce2"), [this] { hammerHitFun(); });
}

Routine IceStage::hammerComes(Vec3 bowlAt, bool withMachine, Ref<AudioSource> call) {
  co_await seconds(1);
  slide(shared().bowlIce, bowlAt);
  if (withMachine) slide(shared().machine, places_.machine);
  co_await seconds(0.4F);
  shared().trayIce->hide();
  trayIce2->show();
  slide(hammer, places_.hammer);
  if (call) call->play();
  level_.start(hammerBlink());
}

const IceStage::Shared& IceStage::shared() const {
  // Reached when the stage was built without Shared. hammerComes gets here only after its first
  // second; hammerBlink, hammerAtHand and hammerHit never ask for these things and work without
  // them.
  if (!shared_) throw GameError("this level's hammer comes without a tray, a bowl or a machine");
  return *shared_;
}

Routine IceStage::hammerBlink() {
  // Repeats the slide from hammerComes so that a caller starting here gets the hammer too. By way
  // of hammerComes it is offered 1 + 0.4 + 0.5 = 1.9 seconds after the start.
  slide(hammer, places_.hammer);
  co_await seconds(0.5F);
  offer(hammer);
  links.offered();
}

void IceStage::hammerAtHand() const {
  trayIce2->show();
  hammer->setLocalPosition(places_.hammer);
}

Routine IceStage::hammerHit() {
  if (rows_.blowIsStruck) disarm(trayIce2);
  retire(hammer);
  level_.tableClips().play(rows_.blowClip);
  // Counted from the start of the clip, the sound runs from 0.5 to 1.5 seconds, the burst comes at
  // 2.3 and the next step at 2.8.
  co_await seconds(0.5F);
  hammerSound->play();
  co_await seconds(1);
  hammerSound->stop();
  co_await seconds(0.8F);
  level_.celebrate();
  slide(trayIce2, places_.trayGone);
  co_await seconds(0.5F);
  level_.start(links.afterBlow());
}

void IceStage::hammerMoveFun() {
  const Anvil anvil = links.anvil();
  if (anvil.shakes) rattle(anvil.shakes, kShake, kShakeTime);
  // This test must come before fill, which is given the sound to play: once it is playing, a swing
  // tied to the sound would not begin.
  if (!rows_.swingsWithSound || !hammerSound->isPlaying()) spin(hammer, true);
  if (!level_.fill({.tool = hammer,
                    .target = anvil.target,
                    .sound = hammerSound,
                    .stream = anvil.chips,
                    .fadesIn = anvil.fadesIn,
                    .fadesOut = anvil.fadesOut,
                    .rest = rows_.hidesAtEnd ? MaybeVec3{places_.hammerGone} : MaybeVec3{}})) {
    return;
  }
  if (anvil.shakes) tween::stop(anvil.shakes);
  // Switching the swing off pauses the hammer's way out: either it is hidden where it stands, or it is sent after.
  spin(hammer, false);
  if (rows_.hidesAtEnd) {
    hammer->hide();
    // Set although the hammer is hidden, so it lies at its rest angle if it is shown again.
    hammer->setAngle(places_.hammerRest);
  }
  links.crushed();
  if (!rows_.hidesAtEnd) slide(hammer, places_.hammerGone);
  level_.CoinMove();
  level_.start(links.afterCrushing());
}

}  // namespace game
