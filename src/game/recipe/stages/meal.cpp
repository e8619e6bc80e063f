/*
 * Turns presses into bites, either of one treat that loses a child each time or of several
 * helpings that vanish whole. Both ways share eatCount and start the level's end when it reaches
 * rows_.bites.
 */
#include "game/recipe/stages/meal.h"

#include "game/frame/sound_bank.h"

namespace game {

MealStage::MealStage(RecipeLevel& level, Obj& treat) : MealStage(level, treat, {}) {}

// Keeps the address of the level's field, so a treat assigned later is still found.
MealStage::MealStage(RecipeLevel& level, Obj& treat, Rows rows) : level_(level), treat_(&treat), rows_(rows) {}

// treat_ stays null here, so serve and bite, which dereference it, must not be used.
MealStage::MealStage(RecipeLevel& level, Rows rows) : level_(level), rows_(rows) {}

void MealStage::addRules(TouchRules& rules) {
  // The choice is made at each press, so links.helpings may be set after the rules are added.
  rules.onPress(tagged(rows_.treatTag), [this](Obj part) { level_.start(links.helpings ? eatWhole(part) : bite()); });
}

void MealStage::serve(Obj dish) const {
  if (rows_.announced) level_.celebrate();
  if (!rows_.copiesDish) dish->hide();
  (*treat_)->show();
  if (rows_.copiesDish) dish->hide();
  invite();
  if (rows_.announced) SoundManager23::play(&SoundManager23::cakeEatSpeaksSound);
}

void MealStage::invite() const {
  eatText->show();
  arm(*treat_);
  freeze(*treat_);
}

Routine MealStage::bite() {
  eatText->hide();
  // Disarmed for the length of the bite; invite arms it again unless this was the last.
  disarm(*treat_);
  (*treat_)->child(eatCount)->hide();
  if (crumbs) crumbs->play();
  eatingSound->play();
  co_await seconds(rows_.biteTime);
  eatingSound->stop();
  if (!crumbs) level_.burst();
  // With three bites, children 0, 1 and 2 go in turn, then the count reaches 3.
  if (++eatCount == rows_.bites) {
    if (rows_.announced) SoundManager23::play(&SoundManager23::cakeEatSpeaksSound2);
    level_.start(level_.levelUpCal());
  } else {
    invite();
  }
}

void MealStage::invite(const List<Obj>& parts) const {
  for (const Obj part : parts) part->tag = rows_.treatTag;
  eatText->show();
}

Routine MealStage::eatWhole(Obj part) {
  const List<Obj> parts = links.helpings();
  // Untagged before the wait, so the press rule matches no helping meanwhile.
  for (const Obj each : parts) each->tag = kUntagged;
  eatText->hide();
  disarm(part);
  part->parent()->hide();
  eatingSound->play();
  co_await seconds(rows_.biteTime);
  eatingSound->stop();
  level_.burst();
  if (++eatCount == rows_.bites) {
    level_.start(level_.levelUpCal());
  } else {
    invite(parts);
  }
}

}  // namespace game
