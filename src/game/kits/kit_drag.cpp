/*
 * Implements the helpers that the kits build on: reading ids from names, the copy that follows the
 * finger, and the ten groups of slots. Names carry the data here, as nameSortingItems and
 * resetSlots write the ids that sortedId and groupedId can read back. For slots, createSlotFlags
 * comes first, then resetSlots; each drag then calls chooseGroup, freeSlotNear and takeSlot in
 * that order. The current group is a copy, so a change has to reach both it and the group's own
 * flags.
 */
#include "game/kits/kit_drag.h"

#include <charconv>
#include <numeric>

#include "game/frame/extension_methods.h"

namespace game::kits {

using namespace ExtensionMethods;

namespace {

constexpr float kHintPass = 1;

// A whole decimal number, or nothing.
std::optional<int> wholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12" gives 12, while "12a", "+3", an empty text and a number
  // too large for an int give nothing.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int number(const std::string& text, const Object& of) {
  if (const auto value = wholeNumber(text)) return *value;
  throw GameError(log::join("\"", of.name, "\" does not name a number where \"", text, "\" stands"));
}

using Slots = List<Obj> GroupedEndSlots::*;
using Flags = List<bool> GroupedEndSlots::*;

std::size_t groupIndex(int g) {
  if (g < 0 || g >= GroupedEndSlots::kGroups) throwBadIndex(g, GroupedEndSlots::kGroups);
  return static_cast<std::size_t>(g);
}

// The position in this table is the group number, so the order must stay.
constexpr Slots kSlots[GroupedEndSlots::kGroups] = {&GroupedEndSlots::group0EndObjs, &GroupedEndSlots::group1EndObjs,
                                                    &GroupedEndSlots::group2EndObjs, &GroupedEndSlots::group3EndObjs,
                                                    &GroupedEndSlots::group4EndObjs, &GroupedEndSlots::group5EndObjs,
                                                    &GroupedEndSlots::group6EndObjs, &GroupedEndSlots::group7EndObjs,
                                                    &GroupedEndSlots::group8EndObjs, &GroupedEndSlots::group9EndObjs};

}  // namespace

SettingsManager& sounds() {
  return *SettingsManager::Instance;
}

Ref<SettingsManager> findSettingPanel() {
  const Obj panel = world().find(SettingsManager::kObjectName);
  if (!panel) throw GameError("the scene has no \"SettingPanel\"");
  const Ref<SettingsManager> facade = panel->get<SettingsManager>();
  if (!facade) throw GameError("\"SettingPanel\" has no settings");
  return facade;
}

int plainId(Obj obj, int previous) {
  return NameCheck(obj) ? obj->number() : previous;
}

List<std::string> nameParts(const std::string& name) {
  List<std::string> parts;
  std::size_t from = 0;
  for (std::size_t hyphen = name.find('-'); hyphen != std::string::npos; hyphen = name.find('-', from)) {
    parts.push_back(name.substr(from, hyphen - from));
    from = hyphen + 1;
  }
  // The rest after the last hyphen is a part too, so there is at least one part, even for an empty
  // name. "3--1" gives "3", "" and "1".
  parts.push_back(name.substr(from));
  return parts;
}

GroupedId groupedId(Obj obj) {
  const List<std::string> parts = nameParts(obj->name);
  // Needs at least one hyphen in the name. Parts after the second are ignored, so "2-1-9" is item
  // 2 of group 1.
  return {number(parts[0], *obj), number(parts[1], *obj)};
}

SortedId sortedId(Obj obj) {
  const List<std::string> parts = nameParts(obj->name);
  // The first part is not read, but it must hold no hyphen of its own, or the numbers would shift
  // by one part.
  return {number(parts[1], *obj), number(parts[2], *obj)};
}

void FinishPanel::showFinish(SettingsManager& facade) const {
  nextBtn->show();
  facade.LevelFinishSnd();
  if (hAd) hAd->show();
  moreBtn->show();
}

void loopHint(Obj hand, Obj from, Obj to) {
  arrowhandAnim(hand, from, to, kHintPass);
}

void burstAt(const Ref<ParticleSystem>& burst, Obj at) {
  // Moved before it plays, so that the burst starts at the object.
  SetPosition(burst->object(), at);
  burst->play();
}

void RunObjectKit::Drag() {
  getMousePosition(runObj);
}

void RunObjectKit::beginRun(Obj obj, Hide hide, Look look) {
  HideHand(hand);
  curObj = obj;
  // Alpha is used and not `hide()`, so the item stays active during the drag and missRun needs
  // only to set the alpha back.
  if (hide == Hide::byAlpha) setAlpha(obj, 0);
  curSpr = GetSprite(obj);
  startPos = obj->position();
  SetRotation(runObj, obj);
  SetScale(runObj, obj);
  SetSprite(runObj, look == Look::item ? curSpr : GetSprite(runObj), kPixelsPerUnit, true);
}

bool RunObjectKit::runWithin(Obj target) {
  dist = getDistance(runObj, target);
  return dist < hitValue;
}

void RunObjectKit::missRun() {
  setAlpha(curObj, 1);
  runObj->hide();
}

List<Obj>& GroupedEndSlots::groupEndObjs(int g) {
  return this->*kSlots[groupIndex(g)];
}

List<bool>& GroupedEndSlots::isGroupObjPlaced(int g) {
  // This table stands inside the method because the flag lists are protected, so a table at
  // namespace scope could not name them.
  constexpr Flags kFlags[kGroups] = {&GroupedEndSlots::isGroup0ObjPlaced, &GroupedEndSlots::isGroup1ObjPlaced,
                                     &GroupedEndSlots::isGroup2ObjPlaced, &GroupedEndSlots::isGroup3ObjPlaced,
                                     &GroupedEndSlots::isGroup4ObjPlaced, &GroupedEndSlots::isGroup5ObjPlaced,
                                     &GroupedEndSlots::isGroup6ObjPlaced, &GroupedEndSlots::isGroup7ObjPlaced,
                                     &GroupedEndSlots::isGroup8ObjPlaced, &GroupedEndSlots::isGroup9ObjPlaced};
  return this->*kFlags[groupIndex(g)];
}

int GroupedEndSlots::slotCount() const {
  return std::accumulate(std::begin(kSlots), std::end(kSlots), 0,
                         [this](int sum, Slots slots) { return sum + (this->*slots).count(); });
}

void GroupedEndSlots::createSlotFlags() {
  // Sized from the slot lists as they are now. It must run before resetSlots, which writes one
  // flag for each slot, and again if slots are added.
  for (int g = 0; g < kGroups; ++g) isGroupObjPlaced(g) = List<bool>(groupEndObjs(g).size());
}

void GroupedEndSlots::resetSlots(const List<Obj>& endObjs) {
  for (const Obj slot : endObjs) SetColor(slot, {});
  for (int g = 0; g < kGroups; ++g) {
    List<Obj>& slots = groupEndObjs(g);
    for (int i = 0; i < slots.count(); ++i) {
      // Slot 2 of group 1 becomes "2-1", the same form that an item's name has.
      slots[i]->name = log::join(i, "-", g);
      SetColor(slots[i], {});
      isGroupObjPlaced(g)[i] = false;
    }
  }
}

void GroupedEndSlots::chooseGroup(int g) {
  // Tested here because groupEndObjs treats a group outside 0 to 9 as an error, while a drag may
  // come with one.
  if (g < 0 || g >= kGroups) return;
  curGroupEndObjs = groupEndObjs(g);
  isCurGroupObjPlaced = isGroupObjPlaced(g);
}

int GroupedEndSlots::freeSlotNear(Obj from, float hitValue, float& dist) const {
  for (int i = 0; i < curGroupEndObjs.count(); ++i) {
    // Measured for taken slots too, so after -1 `dist` belongs to the last slot; an empty group
    // leaves it unchanged. With reach 2 and free slots at 1.5 and 0.5, the result is 0, the first
    // in the list and not the nearest.
    dist = getDistance(from, curGroupEndObjs[i]);
    if (dist < hitValue && !isCurGroupObjPlaced[i]) return i;
  }
  return -1;
}

void GroupedEndSlots::takeSlot(int i, int g) {
  // The copy serves further searches in this drag, and the group's own flag the next chooseGroup,
  // which would otherwise offer the slot again. `g` must be the group chosen last, since `i`
  // counts within it.
  isCurGroupObjPlaced[i] = true;
  isGroupObjPlaced(g)[i] = true;
}

void GroupedEndSlots::clearSlotFlags() {
  // The current copy is not cleared and keeps its old flags until the next chooseGroup.
  for (int g = 0; g < kGroups; ++g) BoolControl(isGroupObjPlaced(g), false);
}

void DoHandAnim(Obj hand, const List<Obj>& dragObjs, const List<Obj>& endObjs, const GroupedEndSlots& slots) {
  // With neither kind of slot there is no hint. Otherwise `dragObjs` must hold at least one item.
  if (!endObjs.empty()) {
    loopHint(hand, dragObjs[0], endObjs[0]);
  } else if (!slots.group0EndObjs.empty()) {
    loopHint(hand, dragObjs[0], slots.group0EndObjs[0]);
  }
}

void nameSortingItems(const List<Obj>& DragObjects, const List<Obj>& DragHit, const List<std::string>& ItemSeparator) {
  List<int> counts;
  for (const std::string& count : ItemSeparator) counts.push_back(std::stoi(count));
  int curStep = 0;
  int prevStep = 0;
  for (int j = 0; j < DragObjects.count(); ++j) {
    if (curStep >= 1) prevStep = std::accumulate(counts.begin(), counts.begin() + curStep, 0);
    // `prevStep` is the number of items in earlier categories. With counts 2 and 3, item 2 meets 2
    // >= 2 and opens category 1; items 3 and 4 stay below 3 + 2, giving "DragObjects-1-3" and
    // "DragObjects-1-4". The category rises by at most one for each item, so each count has to be
    // at least 1.
    if (j >= counts[curStep] + prevStep) ++curStep;
    DragObjects[j]->name = log::join("DragObjects-", curStep, "-", j);
  }
  for (int k = 0; k < DragHit.count(); ++k) DragHit[k]->name = std::to_string(k);
}

}  // namespace game::kits
