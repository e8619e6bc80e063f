/*
 * Answers presses, releases and contacts from tables that a level fills beforehand. Each query
 * walks its table from front to back and tests names, tags and guards anew, so the same question
 * can get another answer later. The drag queries just report a match, while run and contact also
 * call the reactions.
 */
#include "game/recipe/touch_rules.h"

#include <algorithm>

namespace game {

void TouchRules::onBegin(Match self, Match other, Reaction<Obj, Obj> react, Hand hand) {
  contacts_.push_back({Contact::begin, std::move(self), std::move(other), hand, std::move(react)});
}

void TouchRules::onStay(Match self, Match other, Reaction<Obj, Obj> react, Hand hand) {
  contacts_.push_back({Contact::stay, std::move(self), std::move(other), hand, std::move(react)});
}

void TouchRules::onEnd(Match self, Match other, Reaction<Obj, Obj> react) {
  contacts_.push_back({Contact::end, std::move(self), std::move(other), Hand::kept, std::move(react)});
}

// A row is tested after the earlier ones have reacted, so a reaction that flips a guard decides
// whether later rows run. Reactions must not add rows to this table, since growing the vector
// would invalidate the loop.
void TouchRules::run(const std::vector<ItemRow>& rows, Obj item) {
  for (const ItemRow& row : rows) {
    if (row.item(*item)) row.react(item);
  }
}

bool TouchRules::isPinned(Obj item) const {
  return std::ranges::any_of(pinned_, [item](const Match& pinned) { return pinned(*item); });
}

bool TouchRules::isPinnedAcross(Obj item) const {
  return std::ranges::any_of(pinnedAcross_, [item](const Match& pinned) { return pinned(*item); });
}

bool TouchRules::isHeldOver(const Object& item) const {
  return std::ranges::any_of(heldOver_, [&item](const Match& held) { return held(item); });
}

bool TouchRules::answersRelease(const Object& item) const {
  return std::ranges::any_of(releases_, [&item](const ItemRow& row) { return row.item(item); });
}

void TouchRules::eachTarget(const Object& self, const std::function<void(Contact, const Match&)>& visit) const {
  for (const ContactRow& row : contacts_) {
    if (row.phase != Contact::end && row.self(self)) visit(row.phase, row.other);
  }
}

bool TouchRules::contact(Contact phase, Obj self, Obj other, Obj hand) const {
  bool ran = false;
  for (const ContactRow& row : contacts_) {
    if (row.phase != phase || !row.self(*self) || !row.other(*other)) continue;
    // The hand goes before the reaction, which may therefore show it again.
    if (row.hand == Hand::hidden) hand->hide();
    row.react(self, other);
    ran = true;
  }
  return ran;
}

}  // namespace game
