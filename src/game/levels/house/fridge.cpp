/*
 * Runs the fridge stage as a chain of routines, each moving something, waiting and starting the
 * next. Emptying and filling are left to two drag helpers, which report back through callbacks,
 * while the scrubbing between them is driven by the sponge's touch rules. The room's own fridge is
 * hidden while the zoomed view is up and comes back at the end, when the table stage starts.
 */
#include "game/levels/house/fridge.h"

#include "game/levels/house/house.h"

namespace game {
namespace {

constexpr int kLiftedOrder = 101;
constexpr int kSpongeOrder = 80;

}  // namespace

// The helpers are declared ahead of level_ and so are initialised before it. They must be given
// the parameter; level_ is not yet bound at that point.
FridgeCleaning::FridgeCleaning(level2k& level)
    : items(level, {.tag = kItemTag, .basketName = "basket2", .items = kItems, .liftedOrder = kLiftedOrder}),
      blocks(
          level,
          {.items = kBlocks, .tag = kBlockTag, .liftedOrder = kLiftedOrder, .offerWait = 0, .helperMakesRoom = false}),
      level_(level) {
  items.full = [this] { return basketGo2(); };
  blocks.links.next = [this] { return basket3Done(); };
}

void FridgeCleaning::addRules(TouchRules& rules) {
  items.addRules(rules);
  blocks.addRules(rules);
  rules.onPress(named("sponge2"), [this](Obj sponge) {
    level_.playHand("handIndiFridgeNew");
    pulse(sponge, false);
    arm(fridgeCollider);
    sponge->setOrder(kSpongeOrder);
  });
  rules.onRelease(named("sponge2"), [this](Obj sponge) {
    level_.handIndi->hide();
    pulse(sponge, true);
    disarm(fridgeCollider);
    level_.rubSound->stop();
  });
  rules.onStay(named("sponge2"), named("fridgeCollider"), [this] { spongeRub2(); });
}

Routine FridgeCleaning::zoomInFridgeCome() {
  co_await seconds(1);
  tween::moveTo(zoomInFridge, {.position = kPlaces.view, .time = 0.4F, .ease = Ease::easeInCubic});
  co_await seconds(1);
  // Hidden only once the view is in place: the move takes 0.4 s and the wait is 1 s.
  fridgeBack->hide();
  level_.start(basketCome2());
}

Routine FridgeCleaning::basketCome2() {
  co_await seconds(0.1F);
  slide(items.basket, kPlaces.basket);
  items.offerAll();
}

// Reached through items.full, not from basketCome2, which ends as soon as the things are offered.
Routine FridgeCleaning::basketGo2() {
  slideInWorld(items.basket, kPlaces.basketGone);
  co_await seconds(1);
  level_.start(spongeCome2());
}

Routine FridgeCleaning::spongeCome2() {
  tween::moveTo(sponge2, {.position = kPlaces.sponge, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
  co_await seconds(1);
  offer(sponge2);
}

void FridgeCleaning::spongeRub2() {
  // The fade works on a flat list, so the parent and its direct children are all named. Anything
  // nested deeper would not be in it.
  List<Obj> dirt{dustFridge};
  for (const Obj speck : dustFridge->children()) dirt.push_back(speck);
  const bool done = level_.fill({.tool = sponge2,
                                 .target = fridgeCollider,
                                 .sound = level_.rubSound,
                                 .stream = bubblesParticleFridge,
                                 .rate = kRate,
                                 .fadesOut = dirt});
  if (!done) return;
  tween::moveTo(sponge2, {.position = kPlaces.spongeGone, .time = 0.4F, .ease = Ease::easeInCubic, .local = true});
  greenSteam->stop();
  level_.CoinMove();
  // These counters belong to the level and are shared between stages, so they go back to 0 before
  // the second basket comes.
  level_.itemCount = 0;
  level_.itemDropCount = 0;
  level_.start(itemsPlaceBlinkCome2());
}

Routine FridgeCleaning::itemsPlaceBlinkCome2() {
  tween::moveTo(basket3, {.position = kPlaces.basket3, .time = 0.6F, .ease = Ease::easeInCubic, .local = true});
  co_await seconds(1);
  level_.start(blocks.itemsPlaceBlinkCome());
}

Routine FridgeCleaning::basket3Done() {
  tween::moveTo(basket3, {.position = kPlaces.basket3Gone, .time = 0.6F, .ease = Ease::easeInCubic, .local = true});
  co_await seconds(1);
  level_.start(colorDone());
}

Routine FridgeCleaning::colorDone() {
  items.basket->hide();
  basket3->hide();
  sponge2->hide();
  // The dirty picture is swapped for the clean one while the view is still up, leaving 0.7 s to
  // see it before it slides away.
  zoomInFridge->child(0)->hide();
  zoomInFridge->child(1)->show();
  co_await seconds(0.7F);
  tween::moveTo(zoomInFridge, {.position = kPlaces.viewGone, .time = 0.7F, .ease = Ease::easeInCubic, .local = true});
  level_.burst();
  // As long as the slide out. A shorter wait would make the view vanish on its way.
  co_await seconds(0.7F);
  zoomInFridge->hide();
  fridgeBack->show();
  co_await seconds(0.5F);
  level_.start(level_.table.tableItemCome());
}

}  // namespace game
