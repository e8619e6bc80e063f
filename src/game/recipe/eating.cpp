/*
 * Alternates between inviting a bite and playing it out, with eatCount carrying the progress from
 * one to the next. The treat or the helpings stop answering before the wait and are offered again
 * after it, unless that was the last bite.
 */
#include "game/recipe/eating.h"

namespace game {

void Eating::serve(Obj dish, Obj treat) const {
  dish->hide();
  treat->show();
  invite(treat);
}

void Eating::invite(Obj treat) const {
  eatText->show();
  arm(treat);
  freeze(treat);
}

Routine Eating::bite(Obj treat) {
  eatText->hide();
  disarm(treat);
  treat->child(eatCount)->hide();
  if (crumbs) crumbs->play();
  eatingSound->play();
  co_await seconds(biteTime);
  eatingSound->stop();
  if (!crumbs) level_.burst();
  // With three bites, children 0, 1 and 2 go in turn, and the third raises the count to 3 and
  // starts the level's ending.
  if (++eatCount == bites_) {
    if (lastBiteSpeech) lastBiteSpeech->play();
    level_.start(level_.levelUpCal());
  } else {
    invite(treat);
  }
}

void Eating::invite(const List<Obj>& parts, const std::string& tag) const {
  for (const Obj part : parts) part->tag = tag;
  eatText->show();
}

Routine Eating::eatWhole(Obj part, const List<Obj>& parts, std::string tag) {
  for (const Obj each : parts) each->tag = kUntagged;
  eatText->hide();
  disarm(part);
  part->parent()->hide();
  eatingSound->play();
  co_await seconds(2);
  eatingSound->stop();
  level_.burst();
  if (++eatCount == bites_) {
    level_.start(level_.levelUpCal());
  } else {
    invite(parts, tag);
  }
}

}  // namespace game
