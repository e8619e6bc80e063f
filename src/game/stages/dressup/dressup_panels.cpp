// The dress-up's two panels: turning, scrolling, and filling the prop slots.
#include "game/frame/common_manager.h"
#include "game/frame/extension_methods.h"
#include "game/frame/settings_manager.h"
#include "game/stages/dressup/dressup_manager.h"

namespace game {
namespace {

// How long after a jump the scroll bar has no say over the arrows.
constexpr float kJumpTime = 0.2F;
// With 1 as the top, a bar at 0.8 leaves only the down arrow, one at 0.2 only the up arrow, and in
// between both show.
constexpr float kNearTop = 0.7F;
constexpr float kNearBottom = 0.3F;

// A part's groups are one string with a digit for the size of each: in "43", group 0 holds 4 props
// and group 1 holds 3. A group past the end makes at() throw.
int groupSize(const std::string& groups, int group) {
  return groups.at(static_cast<std::size_t>(group)) - '0';
}

float heightOf(Obj slot) {
  return slot->get<Image>()->size.y;
}

}  // namespace

void DressupManagerWOVideoAd::StartDressup() {
  if (isAdditionlDressup) doneBtn->show();
  panel2S->setActive(isScrollAvailable);
  panel2->setActive(!isScrollAvailable);
  if (!isScrollAvailable) panel2->get<Animator>()->trigger("In");
}

void DressupManagerWOVideoAd::ShowPanel2Group(int n) {
  if (n == 0 || n == 1) {
    panel2G1->setActive(n == 0);
    panel2G2->setActive(n == 1);
  }
  SettingsManager::play(&SettingsManager::BtnClickSnd);
}

void DressupManagerWOVideoAd::ShowPanel2Content(int n) {
  jumpScroll(panel2Content, kPartScroll, p2BtnUp, p2BtnDown, n != 0);
}

void DressupManagerWOVideoAd::ShowPanel3Content(int n) {
  jumpScroll(panel3Content, kPropScroll, p3BtnUpS, p3BtnDownS, n != 0);
}

void DressupManagerWOVideoAd::jumpScroll(Obj content, float end, Obj up, Obj down, bool toEnd) {
  // Must come before the content moves, since the bar's handler may answer that move and overrule
  // the arrows set below.
  scrollable = false;
  content->setLocalPosition({content->localPosition().x, toEnd ? end : 0});
  up->setActive(toEnd);
  down->setActive(!toEnd);
  after(kJumpTime, &DressupManagerWOVideoAd::EnableScroll);
  SettingsManager::play(&SettingsManager::BtnClickSnd);
}

void DressupManagerWOVideoAd::EnableScroll() {
  scrollable = true;
}

void DressupManagerWOVideoAd::Scroll2(Ref<Scrollbar> bar) {
  followScroll(bar, p2BtnUp, p2BtnDown);
}

void DressupManagerWOVideoAd::Scroll3(Ref<Scrollbar> bar) {
  followScroll(bar, p3BtnUpS, p3BtnDownS);
}

void DressupManagerWOVideoAd::followScroll(Ref<Scrollbar> bar, Obj up, Obj down) const {
  if (!scrollable) return;
  up->setActive(bar->value() <= kNearTop);
  down->setActive(bar->value() >= kNearBottom);
}

// A partID from 0 up opens that part at its first group; the two negative commands step through
// the groups of the part already open. The arrows, hidden at either end, are what keeps that step
// in range.
void DressupManagerWOVideoAd::ShowPanel3Props(int partID) {
  if (partID >= 0) {
    curP3GID = 0;
    curPartID = partID;
    if (!bgMove.empty()) bgMove[partID]();
  } else if (partID == kNextGroup) {
    ++curP3GID;
  } else if (partID == kPreviousGroup) {
    --curP3GID;
  }

  // The order matters: resetSlots clears what the last page left, SetPanel3PropsSprites sets
  // curItemCount and the ids, and the two checks read both.
  resetSlots();
  SetPanel3PropsSprites();
  if (isRewardAvailable) RewardCheck();
  DragCheck();

  if (isScrollAvailable) {
    ExtensionMethods::Play(panel3S, "Pane3Anim", true);
  } else {
    p3BtnUp->setActive(curP3GID > 0);
    p3BtnDown->setActive(curP3GID + 1 < std::ssize(p3Groups[curPartID]));
    panel3->show();
    if (partID >= 0) panel3->get<Animator>()->trigger("In");
  }
  SettingsManager::play(&SettingsManager::BtnClickSnd);
}

void DressupManagerWOVideoAd::resetSlots() {
  for (int slot = 0; slot < slots_.count(); ++slot) {
    if (rewardBtns.hasIndex(slot)) putAway(rewardBtns[slot]);
    const Ref<ObjManager> record = recordOf(slot);
    // Undoes both kinds of drag lock: DragCheck clears isDragable, and coverProp switches off the
    // drag of the button.
    record->isDragable = true;
    ExtensionMethods::EnableDrag(record->btn, true);
    record->btn->hide();
  }
}

void DressupManagerWOVideoAd::SetPanel3PropsSprites() {
  // The pictures lie part after part in blocks of one size. With panel3PropsCount 10, part 2 and
  // groups "43", group 1 begins at 2 * 10 + 4 = 24 and shows ids 24 to 26.
  int first = curPartID * (isScrollAvailable ? slots_.count() : panel3PropsCount);
  curItemCount = isScrollAvailable ? slots_.count() : groupSize(p3Groups[curPartID], curP3GID);
  if (!isScrollAvailable) {
    for (int group = 0; group < curP3GID; ++group) first += groupSize(p3Groups[curPartID], group);
  }

  const float gap = propsGaps[curPartID];
  // Starts one gap short, since the loop adds a gap after each prop and the last needs none: three
  // props of height 100 with gap 20 give -20 + 3 * 120 = 340.
  float column = -gap;
  for (int slot = 0; slot < curItemCount; ++slot) {
    // An empty place in the block leaves its slot hidden, as resetSlots left it.
    if (!panel3PropsSpr[first + slot]) continue;
    showProp(slot, first + slot);
    column += heightOf(slots_[slot]) + gap;
  }
  if (AutoButtonPosition) CommonManager::checkHeight();
  if (!isScrollAvailable) stackSlots(column);
}

void DressupManagerWOVideoAd::showProp(int slot, int id) {
  const Ref<ObjManager> record = recordOf(slot);
  if (AutoButtonPosition) {
    CommonManager::SetSpriteG(record->btn, panel3PropsSpr[id], panel3, Panel3PropsParent, slots_);
  } else {
    // This one character's bag comes with oversized pictures for its third part.
    if (levelMode == "Bag" && Grade == 4) IndividualPropSize[2] = 50;
    CommonManager::SetSprite(record->btn, panel3PropsSpr[id], static_cast<float>(IndividualPropSize[curPartID]));
  }
  if (!modelPropsClrs.empty()) ExtensionMethods::SetColor(record->btn, modelPropsClrs[id]);
  record->myID = id;
  record->btn->name = std::to_string(id);
  record->btn->show();
}

// Centres a column of that height on the slots' parent.
void DressupManagerWOVideoAd::stackSlots(float column) {
  // A column of 340, made of three props of height 100 with gap 20, starts at 170 and puts the
  // centres at 120, 0 and -120.
  float top = column / 2;
  for (int slot = 0; slot < curItemCount; ++slot) {
    slots_[slot]->setLocalPosition({0, top - heightOf(slots_[slot]) / 2});
    top -= heightOf(slots_[slot]) + propsGaps[curPartID];
  }
}

void DressupManagerWOVideoAd::DragCheck() {
  for (const int id : nonDragableIds) {
    for (int slot = 0; slot < curItemCount; ++slot) {
      if (recordOf(slot)->myID != id) continue;
      recordOf(slot)->isDragable = false;
      break;
    }
  }
}

}  // namespace game
