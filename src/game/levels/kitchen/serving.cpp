// The slotted spoon, the two servings, and the shakers that come to salt the fries.
#include "game/levels/kitchen/serving.h"

#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/hint.h"

namespace game {
namespace {

constexpr Vec3 kOverServing{0.7F, 1};
constexpr Vec3 kStoveGone{-2.96F, -10.47F};
constexpr Vec3 kSpoonGone{-1.78F, -10.27F};
constexpr float kServingTime = 0.7F;

}  // namespace

void Serving::addRules(TouchRules& rules) {
  rules.onPress(named("spoonD2"), [this](Obj spoon) {
    const Obj serving = shared_.cones[shared_.itemCount];
    hintAt(level_, serving, {-0.4F, 1.8F});
    arm(serving);
    pulse(spoon, false);
  });
  rules.onRelease(named("spoonD2"), [this](Obj spoon) {
    level_.handIndi->hide();
    disarm(shared_.cones[shared_.itemCount]);
    pulse(spoon, true);
  });
  rules.onBegin(named("spoonD2"), named(kServingName), [this] { spoond2MoveFun(); });
}

void Serving::placeServings(const Pair& places) const {
  for (int i = 0; i < kServings; ++i) slide(shared_.cones[i], places[i], kServingTime);
}

Routine Serving::spoonD2Come() {
  co_await seconds(0.5F);
  placeServings(rows.whileServing);
  spoonD2->child(0)->show();
  shared_.cutsParent[shared_.itemCount]->hide();
  slide(spoonD2, kSpoonReady);
  co_await seconds(0.5F);
  offer(spoonD2);
}

Routine Serving::spoond2Move() {
  const Obj serving = shared_.cones[shared_.itemCount];
  disarm(serving);
  retire(spoonD2);
  co_await seconds(0.1F);

  level_.dragSound->play();
  // The spoon's parent stands at the origin, so the serving's world place is the spoon's own.
  slide(spoonD2, serving->position() + kOverServing, 0.3F);
  co_await seconds(0.4F);

  spoonD2->child(0)->hide();
  (rows.foodDeeper ? serving->child(0)->child(0) : serving->child(0))->show();
  slide(spoonD2, kSpoonReady);
  co_await seconds(0.3F);

  level_.burst();
  SoundManager23::cheer();
  level_.completion->play();
  if (++shared_.itemCount == 1) {
    level_.start(spoonD2Come());
    co_return;
  }
  shared_.itemCount = 0;
  co_await seconds(0.5F);

  slide(shared_.stove, kStoveGone);
  slide(spoonD2, kSpoonGone);
  if (rows.salts) cup = shared_.cones[0];
  if (rows.changesTable) {
    shared_.table1->hide();
    shared_.table2->show();
    for (const Obj diner : shared_.characters) diner->show();
  }
  if (rows.after) placeServings(*rows.after);
  if (links.next) level_.start(links.next());
}

Routine Serving::saltCome() {
  co_await seconds(0.8F);
  salt = salts[saltCount];
  slide(salt, kSaltRest);
  co_await seconds(0.4F);
  offer(salt);
}

}  // namespace game
