// The covers over the dress-up's locked props.
#include <algorithm>

#include "game/frame/extension_methods.h"
#include "game/stages/dressup/dressup_manager.h"

namespace game {

// The key holds the place in rewardIds, not the prop's id, so reordering that list would hand
// stored unlocks to other props.
std::string DressupManagerWOVideoAd::rewardKey(int rewardSlot) const {
  return log::join(levelMode, rewardSlot);
}

// Appends, so it must run just once, and before isLocked, which reads rewardChecks at the same
// index as rewardIds.
void DressupManagerWOVideoAd::RewardSetup() {
  for (int slot = 0; slot < rewardIds.count(); ++slot) rewardChecks.push_back(prefs().getInt(rewardKey(slot)));
}

bool DressupManagerWOVideoAd::isLocked(int id) const {
  // With rewardIds 5, 12, 20, id 12 is found at 1 and is locked while rewardChecks[1] is 0; an id
  // not in the list is free.
  const auto reward = std::ranges::find(rewardIds, id);
  return reward != rewardIds.end() && rewardChecks[reward - rewardIds.begin()] == 0;
}

void DressupManagerWOVideoAd::RewardCheck() {
  int rewardBtnCount = 0;
  for (int slot = 0; slot < curItemCount; ++slot) {
    const Ref<ObjManager> prop = recordOf(slot);
    // A hidden slot keeps the id of an earlier page, hence the test for active. Covers are dealt
    // out in order, so the first locked prop gets cover 0 whatever its slot.
    if (prop->btn->active() && isLocked(prop->myID)) coverProp(prop, rewardBtns[rewardBtnCount++]);
  }
}

void DressupManagerWOVideoAd::coverProp(Ref<ObjManager> prop, Obj cover) const {
  const Ref<ObjManager> record = cover->get<ObjManager>();
  record->myID = prop->myID;
  record->myParts[0] = prop->btn;
  prop->myParts[0] = cover;
  ExtensionMethods::EnableDrag(prop->btn, false);

  cover->setParent(isScrollAvailable ? panel3Content : Panel3PropsParent);
  cover->name = log::join("Reward", prop->myID);
  cover->setPosition(prop->btn->position() + rewardBtnOffset);
  cover->show();
  const Obj shade = cover->child(0);
  // Placed after the cover has moved, since a child moves along with its parent.
  shade->setPosition(prop->btn->position());
  shade->get<Widget>()->size = prop->btn->get<Widget>()->size;
}

void DressupManagerWOVideoAd::putAway(Obj cover) const {
  cover->hide();
  cover->setParent(rewardBtnsParent);
  cover->get<ObjManager>()->myParts[0] = {};
}

void DressupManagerWOVideoAd::RewardUnlock() {
  const Ref<ObjManager> record = curRewardBtn->get<ObjManager>();
  if (const auto reward = std::ranges::find(rewardIds, record->myID); reward != rewardIds.end()) {
    const auto slot = static_cast<int>(reward - rewardIds.begin());
    // Kept in memory for the next page and stored for the next start.
    rewardChecks[slot] = 1;
    prefs().setInt(rewardKey(slot), 1);
  }
  // Read before putAway, which clears this link.
  const Obj prop = record->myParts[0];
  restartSparkle();
  revealAt(prop);

  ExtensionMethods::EnableDrag(prop, true);
  prop->get<ObjManager>()->myParts[0] = {};
  record->myID = -1;
  record->btn->name = "Reward-1";
  putAway(record->btn);
}

void DressupManagerWOVideoAd::VideoAdAvailable() {
  isVideoAdAvailable = true;
  log::debug("Video Available");
}

}  // namespace game
