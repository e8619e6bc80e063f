// A level's tables of what happens when an item is pressed, is released or touches something. A row finds its items by
// name or tag, read at that moment; every row that matches runs, in the order they were added.
//
//   rules.onPress(named("egg"), [this](Obj egg) { arm(bowl); });
//   rules.onBegin(named("egg"), named("bowl"), [this] { eggCrackFun(); });
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

struct Match {
  std::string_view name;  // empty: any
  std::string_view tag;
  std::function<bool()> guard;

  // The same items, but only while the condition holds.
  Match when(std::function<bool()> condition) const { return {name, tag, std::move(condition)}; }
  bool operator()(const Object& item) const {
    return (name.empty() || item.name == name) && (tag.empty() || item.tag == tag) && (!guard || guard());
  }
};

inline Match named(std::string_view name) {
  return {.name = name};
}
inline Match tagged(std::string_view tag) {
  return {.tag = tag};
}

class TouchRules {
 public:
  // A reaction takes the row's objects (the item, and for a contact the other side), or leaves them out.
  template <class... Objects>
  struct Reaction : std::function<void(Objects...)> {
    template <std::invocable<Objects...> Act>
    Reaction(Act act) : std::function<void(Objects...)>(std::move(act)) {}
    template <std::invocable<> Act>
    Reaction(Act act) : std::function<void(Objects...)>([act](Objects...) { act(); }) {}
  };

  enum class Contact : std::uint8_t { begin, stay, end };
  // A contact shows that the child has found the target, so most rows hide the pointing hand first.
  enum class Hand : std::uint8_t { hidden, kept };

  void onPress(Match item, Reaction<Obj> react) { presses_.push_back({std::move(item), std::move(react)}); }
  void onRelease(Match item, Reaction<Obj> react) { releases_.push_back({std::move(item), std::move(react)}); }
  // Such an item stays where it is when dragged, as a button or a tap should.
  void pin(Match item) { pinned_.push_back(std::move(item)); }
  // A button worked while it is held down: it stays where it is, and `press` and `release` start and stop its work.
  void onHold(const Match& item, Reaction<Obj> press, Reaction<Obj> release) {
    pin(item);
    onPress(item, std::move(press));
    onRelease(item, std::move(release));
  }
  // Such an item keeps its x when dragged, and follows the finger only up and down.
  void pinAcross(Match item) { pinnedAcross_.push_back(std::move(item)); }
  // Such an item is held still over its target while it works, as a pourer or a carried thing is, not rubbed on it.
  void holdOver(Match item) { heldOver_.push_back(std::move(item)); }

  void onBegin(Match self, Match other, Reaction<Obj, Obj> react, Hand hand = Hand::hidden);
  void onStay(Match self, Match other, Reaction<Obj, Obj> react, Hand hand = Hand::hidden);
  void onEnd(Match self, Match other, Reaction<Obj, Obj> react);

  void press(Obj item) const { run(presses_, item); }
  void release(Obj item) const { run(releases_, item); }
  bool isPinned(Obj item) const;
  bool isPinnedAcross(Obj item) const;
  bool isHeldOver(const Object& item) const;
  // Whether letting go of the item does something, as it does for a button that works while held.
  bool answersRelease(const Object& item) const;
  // Each begin or stay row that the item would answer now, with what it must touch.
  void eachTarget(const Object& self, const std::function<void(Contact, const Match& other)>& visit) const;
  // Tells whether any row ran.
  bool contact(Contact phase, Obj self, Obj other, Obj hand) const;

 private:
  struct ItemRow {
    Match item;
    Reaction<Obj> react;
  };
  struct ContactRow {
    Contact phase;
    Match self;
    Match other;
    Hand hand;
    Reaction<Obj, Obj> react;
  };

  static void run(const std::vector<ItemRow>& rows, Obj item);

  std::vector<ItemRow> presses_;
  std::vector<ItemRow> releases_;
  std::vector<Match> pinned_;
  std::vector<Match> pinnedAcross_;
  std::vector<Match> heldOver_;
  std::vector<ContactRow> contacts_;
};

}  // namespace game
