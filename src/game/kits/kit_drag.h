// What the activity kits share. A kit is a component that scene data configures and chains: its public handlers are
// bound to the drag events of the things a child moves, to buttons, and to other kits' completion lists. This holds the
// ways a kit moves things and the small handlers that many kits carry under the same names:
//
// - the run-object drag, in which a copy follows the finger while the touched thing waits, hidden, in its place;
// - the tool drag, in which the kit's own object is lifted, follows the finger and is put back;
// - the sorting names, which tell an item's category and index by its name;
// - the grouped end slots: ten groups of places, in which an item of group g takes any free place of group g.
//
// A drop counts when the distance in x and y is strictly below the kit's threshold, and `dist` keeps the last distance
// measured, also by a scan that finds nothing.
#pragma once

#include <string>

#include "game/frame/settings_manager.h"
#include "game/prelude.h"

namespace game::kits {

// The sound facade, through the panel that woke last. A scene without one is a mistake in its data: the handler that
// wanted a sound ends there, and what it did before stays done.
SettingsManager& sounds();
// The settings component of the object "SettingPanel", for the kits that look it up once.
Ref<SettingsManager> findSettingPanel();

// An id from a name that is a whole number; otherwise the previous id stays.
int plainId(Obj obj, int previous);
// "a-g": item a of group g. Both must be whole numbers.
struct GroupedId {
  int item = 0;
  int group = 0;
};
GroupedId groupedId(Obj obj);
// The name's parts between hyphens.
List<std::string> nameParts(const std::string& name);

// The buttons and the house ad that a finished activity shows.
class FinishPanel {
 public:
  Obj nextBtn;
  Obj moreBtn;
  Obj hAd;  // optional

 protected:
  // The next button, the level-finish sound, the house ad when there is one, the more button.
  void showFinish(SettingsManager& facade) const;
};

// The hint hand loops from one object to another, one pass a second.
void loopHint(Obj hand, Obj from, Obj to);
// The burst is moved to the object and played.
void burstAt(const Ref<ParticleSystem>& burst, Obj at);

// The run-object drag: a copy follows the finger, and the item shows again where it lay if the drop misses.
class RunObjectKit : public Component {
 public:
  Obj hand;
  Obj runObj;
  float hitValue = 0;
  Ref<ParticleSystem> rewP;

  // The run object follows the pointer.
  void Drag();

 protected:
  enum class Hide { byAlpha, no };
  enum class Look { item, keep };
  // Hides the hint hand, makes the item current (hidden by alpha unless told otherwise), takes its sprite and place,
  // and shows the run object in its pose with its sprite (or the sprite the run object shows already).
  void beginRun(Obj obj, Hide hide = Hide::byAlpha, Look look = Look::item);
  // Measures from the run object, and keeps the distance.
  bool runWithin(Obj target);
  // A missed drop: the item shows again where it lay, and the copy goes.
  void missRun();

  Obj curObj;
  Sprite curSpr;
  Vec3 startPos;
  float dist = 0;
};

// Ten groups of slots. A slot of group g is named "i-g" at the start of an activity; an item named "a-g" may take any
// free slot of its group, the one of lowest index first.
class GroupedEndSlots {
 public:
  List<Obj> group0EndObjs, group1EndObjs, group2EndObjs, group3EndObjs, group4EndObjs;
  List<Obj> group5EndObjs, group6EndObjs, group7EndObjs, group8EndObjs, group9EndObjs;

  static constexpr int kGroups = 10;

  List<Obj>& groupEndObjs(int g);
  List<bool>& isGroupObjPlaced(int g);
  int slotCount() const;

 protected:
  // The flags, one a slot, when the component starts.
  void createSlotFlags();
  // Whitens `endObjs` and every slot, names the slots and clears their flags.
  void resetSlots(const List<Obj>& endObjs);
  // Makes group g the current one, with a copy of its flags; any other g leaves the previous drag's group.
  void chooseGroup(int g);
  // The first free slot of the current group within reach of `from`, or -1. Keeps the last distance in `dist`.
  int freeSlotNear(Obj from, float hitValue, float& dist) const;
  // Marks slot i taken in the copy and in group g's own flags.
  void takeSlot(int i, int g);
  void clearSlotFlags();

  List<bool> isGroup0ObjPlaced, isGroup1ObjPlaced, isGroup2ObjPlaced, isGroup3ObjPlaced, isGroup4ObjPlaced;
  List<bool> isGroup5ObjPlaced, isGroup6ObjPlaced, isGroup7ObjPlaced, isGroup8ObjPlaced, isGroup9ObjPlaced;
  List<Obj> curGroupEndObjs;
  List<bool> isCurGroupObjPlaced;
  int curId = 0;
  int curGId = 0;
};

// The hint hand from the first item to the first plain slot, or else to the first slot of group 0.
void DoHandAnim(Obj hand, const List<Obj>& dragObjs, const List<Obj>& endObjs, const GroupedEndSlots& slots);

// The sorting names. Item j of the items gets "DragObjects-s-j", s its category by the counts (decimal strings, items
// of category k in a row), and target k of the targets the name "k". A count that runs out is a mistake in the data.
void nameSortingItems(const List<Obj>& DragObjects, const List<Obj>& DragHit, const List<std::string>& ItemSeparator);
// Category and index, read back from a sorted item's name.
struct SortedId {
  int category = 0;
  int index = 0;
};
SortedId sortedId(Obj obj);

}  // namespace game::kits
