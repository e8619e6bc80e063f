/*
 * Runs two separate stages: wiping the stove and choosing a mat. The stove's two sponges share one
 * collider and one method, rub, whose argument picks the sponge, its stream and its dirt, and what
 * follows. The mat choice has no touch rules here; its methods act on the pointer's selection and
 * the tick.
 */
#include "game/levels/house/stove.h"

#include "game/levels/house/house.h"

namespace game {

void StoveCleaning::addRules(TouchRules& rules) {
  for (const char* name : {"sponge4", "sponge5"}) {
    rules.onPress(named(name), [this](Obj held) {
      level_.playHand("handIndiCabnet");
      pulse(held, false);
      arm(stoveCollider);
      held->setOrder(kSpongeOrder);
    });
  }
  // Pressing is the same for both sponges, but each release stops its own stream, so these rules
  // are written apart.
  rules.onRelease(named("sponge4"), [this](Obj held) {
    level_.handIndi->hide();
    pulse(held, true);
    disarm(stoveCollider);
    level_.rubSound->stop();
    dustParticleStove->stop();
  });
  rules.onRelease(named("sponge5"), [this](Obj held) {
    level_.handIndi->hide();
    pulse(held, true);
    disarm(stoveCollider);
    level_.rubSound->stop();
    bubblesStove->stop();
  });
  rules.onStay(named("sponge4"), named("stoveCollider"), [this] { spongeRub4(); });
  rules.onStay(named("sponge5"), named("stoveCollider"), [this] { spongeRub5(); });
}

Routine StoveCleaning::zoomInStoveCome() {
  co_await seconds(1);
  tween::moveTo(zoomInStove, {.position = kView, .time = 0.4F, .ease = Ease::easeInCubic});
  co_await seconds(0.3F);
  stoveBack->hide();
  level_.start(spongeCome4());
}

// Takes the sponge by value: a coroutine keeps its own copy across the waits, where a reference
// could outlive what it names.
Routine StoveCleaning::spongeCome(Obj sponge) {
  tween::moveTo(sponge, {.position = kSpongeRest, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
  co_await seconds(1);
  offer(sponge);
}

// 0 rubs dustStove1 away with sponge4 and then brings sponge5; 1 rubs dustStove2 away with sponge5
// and then ends the stage.
void StoveCleaning::rub(int which) {
  const Obj sponge = which == 0 ? sponge4 : sponge5;
  const bool done = level_.fill({.tool = sponge,
                                 .target = stoveCollider,
                                 .sound = level_.rubSound,
                                 .stream = which == 0 ? dustParticleStove : bubblesStove,
                                 .rate = kRate,
                                 .fadesOut = {which == 0 ? dustStove1 : dustStove2}});
  if (!done) return;
  tween::moveTo(sponge, {.position = kSpongeGone, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
  level_.CoinMove();
  level_.itemCount = 0;
  level_.itemDropCount = 0;
  level_.start(which == 0 ? spongeCome5() : stoveDone());
}

Routine StoveCleaning::stoveDone() {
  co_await seconds(1);
  zoomInStove->get<Animation>()->play();
  level_.burst();
  // The clean stove stays in view a while once the celebration has died down.
  co_await seconds(2.4F);
  zoomInStove->hide();
  stoveBack->show();
  // The room's stove returns without its dirt, to match the one just cleaned.
  stoveBack->child(0)->hide();
  co_await seconds(0.5F);
  level_.start(level_.table.sprayCome());
}

Routine MatChoice::gridMatCome() {
  co_await seconds(1);
  slideInWorld(gridMat, gridPos1->position(), 0.4F);
}

// The mat takes the picture of the button pressed.
void MatChoice::changeMat() {
  const Obj button = pointer().selection;
  // A press with nothing selected, or on something without a picture, changes nothing and shows no
  // tick. Further presses may change the mat again until the tick is taken.
  if (!button || !button->get<Image>()) return;
  level_.table.mat->setSprite(button->sprite());
  level_.celebrate();
  decApplySound->play();
  tickBtn3->show();
}

// The tick acts once, and hides.
void MatChoice::matDone() {
  if (!takeOnce(tickBtn3)) return;
  slideInWorld(gridMat, gridPos1->position() + kAside, 0.4F);
  level_.start(level_.table.tableItemCome());
}

}  // namespace game
