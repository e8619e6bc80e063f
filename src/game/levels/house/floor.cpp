/*
 * Cleans the floor with three tools in turn, all through one path. A tool slides in and is
 * offered, the touch rules arm its tip and the current spot while it is held, and rubbing fills
 * the bar until that spot is clean. The next spot, the next tool or, after the web brush, the
 * fridge follows from there. The tools share toolCount as the index of spot and particle stream,
 * so only one of them can be at work at a time.
 */
#include "game/levels/house/floor.h"

#include "game/levels/house/house.h"

namespace game {

Obj FloorCleaning::tool(Tool which) const {
  // The order must match the enum Tool, which is the index here and in the two lookups below.
  const std::array<Obj, 3> tools{wiper, brushDust, brushSpider};
  return tools[which];
}

const List<Obj>& FloorCleaning::spots(Tool which) const {
  const std::array<const List<Obj>*, 3> all{&waterFloor, &dustFloor, &spider};
  return *all[which];
}

const List<Ref<ParticleSystem>>& FloorCleaning::particles(Tool which) const {
  const std::array<const List<Ref<ParticleSystem>>*, 3> all{&bubbles, &dustParticle, &spiderParticle};
  return *all[which];
}

void FloorCleaning::addRules(TouchRules& rules) {
  for (const Tool which : {kWiper, kDustBrush, kWebBrush}) {
    const ToolRow& row = kTools[which];
    rules.onPress(named(row.name), [this, which, row](Obj held) {
      // toolCount is read at the press, so one rule serves the three spots in turn.
      level_.pointAt(spots(which)[toolCount], row.handAbove, level_.handIndi->angle());
      pulse(held, false);
      arm(held->child(0));
      arm(spots(which)[toolCount]);
    });
    rules.onRelease(named(row.name), [this, which](Obj held) {
      level_.handIndi->hide();
      pulse(held, true);
      disarm(held->child(0));
      disarm(spots(which)[toolCount]);
    });
    rules.onStay(named(row.tip), tagged(row.spotTag), [this, which] { rub(which); });
  }
}

Routine FloorCleaning::come(Tool which) {
  const ToolRow& row = kTools[which];
  const Obj held = tool(which);
  if (row.turnsHand) {
    level_.handIndi->setAngle(kWebHandAngle);
    co_await seconds(0.5F);
  }
  if (toolCount == 0) {
    // Only the first visit slides the tool in. The wiper is offered after 0.9 + 0.7 = 1.6 s then,
    // and after 0.7 s for later spots; the web brush has its 0.5 s hand turn instead of the 0.9 s.
    if (!row.turnsHand) co_await seconds(0.9F);
    tween::moveTo(held, {.position = kPlaces.rest[which], .time = 0.7F, .ease = Ease::linear, .local = true});
    co_await seconds(row.firstSettle);
  } else if (!row.turnsHand) {
    co_await seconds(row.settle);
  }
  offer(held);
}

void FloorCleaning::rub(Tool which) {
  const ToolRow& row = kTools[which];
  const Obj held = tool(which);
  const Obj spot = spots(which)[toolCount];
  const bool done = level_.fill({.tool = held,
                                 .target = spot,
                                 .sound = level_.rubSound,
                                 .stream = particles(which)[toolCount],
                                 .rate = row.rate,
                                 .fadesOut = {spot}});
  if (!done) return;
  disarm(held->child(0));
  tween::moveTo(held, {.position = kPlaces.rest[which], .time = row.backTime, .ease = Ease::linear, .local = true});
  level_.CoinMove();
  if (++toolCount < kSpots) {
    level_.start(come(which));
    return;
  }
  tween::moveTo(held, {.position = kPlaces.gone[which], .time = 0.7F, .ease = Ease::linear, .local = true});
  // Back to 0 before the next tool comes: its come() takes 0 as the first visit, and a count left
  // at 3 would index past its spots.
  toolCount = 0;
  switch (which) {
    case kWiper:
      level_.start(brushDustCome());
      break;
    case kDustBrush:
      level_.start(brushSpiderCome());
      break;
    case kWebBrush:
      level_.start(level_.fridge.zoomInFridgeCome());
      break;
  }
}

}  // namespace game
