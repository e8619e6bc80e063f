/*
 * Lets the player sort things onto their outlines, with one index for both lists: a thing's number
 * finds it in itemP and its outline in itemsShadow. A press records that index, and the release
 * and placing steps rely on it. Each placing counts up until the set is complete, and then the
 * next link starts, directly or after the helper has moved.
 */
#include "game/recipe/stages/shelf.h"

namespace game {
ShelfStage::ShelfStage(RecipeLevel& level, const Places& places, Rows rows)
    : level_(level), places_(places), rows_(rows) {
  // An empty action lets bgMixCome call this link unchecked; next has no such default and must be
  // set.
  links.cleared = [] {};
}

void ShelfStage::addRules(TouchRules& rules) {
  rules.onPress(tagged(rows_.tag), [this](Obj item) {
    itemCount = item->number();
    itemsShadow[itemCount]->show();
    arm(itemsShadow[itemCount]);
    pulse(itemP[itemCount], false);
    itemOrder = item->order();
    item->setOrder(rows_.liftedOrder);
    level_.noteProgress();  // the shelf is under way: the banner's close must not lay it out again
  });
  rules.onRelease(tagged(rows_.tag), [this](Obj item) {
    disarm(itemsShadow[itemCount]);
    itemsShadow[itemCount]->hide();
    pulse(itemP[itemCount], true);
    pulse(item, true);
    item->setOrder(itemOrder);
  });
  if (rows_.places) rules.onBegin(tagged(rows_.tag), tagged(kOutlineTag), [this] { itemPlaceFun(); });
}

Routine ShelfStage::itemsPlaceBlinkCome() {
  co_await seconds(rows_.offerWait);
  for (const Obj item : itemP) {
    if (rows_.showsItems) item->show();
    arm(item);
    pulse(item, true);
  }
  itemCount = 0;
  itemDropCount = 0;
}

void ShelfStage::itemPlaceFun() {
  level_.start(itemPlace());
  for (int i = 0; i < itemP.count(); ++i) {
    // The other things stay disarmed while this one settles; itemPlace arms them again.
    if (i != itemCount) disarm(itemP[i]);
  }
}

Routine ShelfStage::itemPlace() {
  // Copied before the wait, because a new press would change itemCount.
  const int placed = itemCount;
  const Obj item = itemP[placed];
  const Obj outline = itemsShadow[placed];
  disarm(outline);
  disarm(item);
  freeze(item);
  item->enable<SpriteRenderer>();
  tween::moveTo(item, {.position = outline->position(), .time = rows_.snapTime, .ease = Ease::easeInCubic});
  tween::rotateTo(item, {.rotation = Vec3{}, .time = rows_.snapTime, .ease = Ease::easeInCubic});
  co_await seconds(rows_.snapTime);

  // The outline takes over as the picture of the placed thing, in plain white at its own alpha.
  item->hide();
  outline->show();
  outline->get<SpriteRenderer>()->color = {1, 1, 1, outline->alpha()};
  level_.burst();
  level_.itemDropSound2->play();
  ++itemDropCount;
  for (int i = 0; i < itemP.count(); ++i) {
    if (i != placed) arm(itemP[i]);
  }
  // With three items, the first two placings stop here.
  if (itemDropCount != rows_.items) co_return;

  armAll(itemP, false);
  itemCount = 0;
  itemDropCount = 0;
  level_.CoinMove();
  if (!rows_.helperMakesRoom) {
    level_.start(links.next());
    co_return;
  }
  co_await seconds(0.4F);
  level_.start(bgMixCome());
}

Routine ShelfStage::bgMixCome() {
  slide(girls[0], places_.helperAway, 1);
  co_await seconds(0.4F);
  fridgeItems->hide();
  for (const Obj outline : itemsShadow) outline->hide();
  links.cleared();
  co_await seconds(0.4F);
  level_.start(links.next());
}

}  // namespace game
