// How a dress-up starts, what it remembers, and how it ends.
#include "game/stages/dressup/dressup_manager.h"

#include <algorithm>

#include "game/frame/common_manager.h"
#include "game/frame/extension_methods.h"
#include "game/frame/settings_manager.h"
#include "game/frame/stored_values.h"

namespace game {
namespace {

constexpr int kAutoButtons = 4;

}  // namespace

void DressupManagerWOVideoAd::onStart() {
  // A dummy level ends here, with no panels prepared and isPartsCompleted left empty.
  if (isDummyLevel) {
    if (isSpriteGetMode) applyStoredChoices();
    return;
  }
  rewardBtnOffset = {0.6F, -0.4F};
  // One flag for each part, needed before isPartCompleted or LevelDoneCheck can index the list.
  isPartsCompleted.assign(modelParts.size(), false);
  for (const Obj panel : {panel2, panel2S, panel3, panel3S}) panel->hide();
  StartInitiate();
  if (defaultStart) StartDressup();
  if (!AutoButtonPosition) Panel3PropsParent->setLocalPosition({});
}

void DressupManagerWOVideoAd::StartInitiate() {
  // Only ever compared, so any value is safe.
  if (isruntimePropSprChangeMode) Grade = prefs().getInt("Grade", 1);
  if (isSpriteGetMode) applyStoredChoices();
  LevelInitiate();
  if (isRewardAvailable) RewardSetup();
}

void DressupManagerWOVideoAd::LevelInitiate() {
  // The slots come from the container in use, and their order is the slot number that recordOf
  // takes.
  slots_ = (isScrollAvailable ? panel3Content : Panel3PropsParent)->children();
  scrollable = isScrollAvailable;
  rewardBtnsParent->setParent(isScrollAvailable ? panel3S : panel3);
  rewardBtns = rewardBtnsParent->children();
  for (int id = 0; id < modelPropsSpr.count(); ++id) {
    // Read by the same id, so panel3PropsSpr must be at least as long as modelPropsSpr.
    if (!panel3PropsSpr[id]) panel3PropsSpr[id] = modelPropsSpr[id];
  }
  if (AutoButtonPosition) {
    CommonManager::parentStartY = Panel3PropsParent->localPosition().y;
    // The list belongs to CommonManager, not to this screen, so earlier entries are dropped before
    // the first four slots go in. There must be at least four.
    CommonManager::Btns.clear();
    for (int slot = 0; slot < kAutoButtons; ++slot) CommonManager::Btns.push_back(slots_[slot]);
    CommonManager::panel3 = panel3;
    CommonManager::resize = Panel3PropsParent;
  }
  if (isSpriteGetMode) applyStoredChoices();
}

std::string DressupManagerWOVideoAd::choiceKey(int part) const {
  return log::join("DecorParts", levelMode, part);
}

// The part's first prop, unless another of its own is stored.
int DressupManagerWOVideoAd::storedChoice(int part) const {
  // With 9 props to a part, part 2 owns ids 18 to 26: a stored 20 is kept, while a stored 30
  // belongs to another part and gives 18.
  const int first = part * panel3PropsCount;
  const int id = storedInRange(choiceKey(part), first, panel3PropsCount, first);
  // An id inside the block can still lack a colour or have an empty sprite. The fallback itself is
  // not checked, so each part's first prop has to exist.
  const bool exists = isColorPart(part) ? modelPropsClrs.hasIndex(id) : modelPropsSpr.hasIndex(id) && modelPropsSpr[id];
  return exists ? id : first;
}

void DressupManagerWOVideoAd::applyStoredChoices() {
  for (int part = 0; part < modelParts.count(); ++part) {
    const int id = storedChoice(part);
    if (isColorPart(part)) {
      // The dummy gets the stored colour as well, so the first change fills in over the look
      // already on the model.
      ExtensionMethods::SetColor(modelPartsDummy[part], modelPropsClrs[id]);
      ExtensionMethods::SetColor(modelParts[part], modelPropsClrs[id]);
      continue;
    }
    // Here too the dummy takes the stored look; a model without dummies gets a null object and
    // skips this.
    if (const Obj dummy = dummyOf(part)) ExtensionMethods::SetSprite(dummy, modelPropsSpr[id], kPixelsPerUnit, false);
    log::debug("jkjdkajskdjskajdksaj", prefs().getInt(choiceKey(part)));
    ExtensionMethods::SetSprite(modelParts[part], modelPropsSpr[id], kPixelsPerUnit, true);
  }
}

void DressupManagerWOVideoAd::LevelDoneCheck() {
  // Swapping a prop on a finished part sets the same flag again and adds nothing. With three
  // parts, dressing 0, 0 and 1 counts two, and the button still waits for part 2.
  isPartsCompleted[curPartID] = true;
  if (std::ranges::count(isPartsCompleted, true) == modelParts.count()) LevelDone();
}

void DressupManagerWOVideoAd::LevelDone() {
  doneBtn->show();
}

void DressupManagerWOVideoAd::HidePanels() {
  SettingsManager::play(&SettingsManager::BtnClickSnd);
  doneBtn->hide();
  for (const Obj panel : {panel2, panel3}) panel->get<Animator>()->trigger("Out");
}

void DressupManagerWOVideoAd::LevelFinished() {
  HidePanels();
  ExtensionMethods::EnableDrag(object(), false);
  if (isLastHide) object()->hide();
  OnComplete();
  // The part's children are counted after OnComplete is raised, so a listener that runs at once
  // still finds the previous count.
  if (isRuntimeObjCreateMode) CommonManager::objCount = modelParts[runtimeObjPartId]->childCount();
}

void DressupManagerWOVideoAd::LevelFinished1() {
  nextBtn->show();
  // The particle is optional, whereas nextBtn must be set.
  if (winParticle) winParticle->show();
  SettingsManager::play(&SettingsManager::LevelFinishSnd);
}

bool DressupManagerWOVideoAd::isColorPart(int part) const {
  return std::ranges::count(colorPartIds, part) > 0;
}

Obj DressupManagerWOVideoAd::dummyOf(int part) const {
  // A null result tells changeLook that there is nothing to fill over. The list is either empty or
  // covers every part asked for.
  return modelPartsDummy.empty() ? Obj{} : modelPartsDummy[part];
}

// Takes a position in the panel, not a prop id.
Ref<ObjManager> DressupManagerWOVideoAd::recordOf(int slot) const {
  return slots_[slot]->get<ObjManager>();
}

}  // namespace game
