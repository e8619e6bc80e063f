/*
 * Serves scenes through static functions, with static fields as the shared state. Progress and
 * coins go to the preferences, and new objects are cloned from a template, placed, shown and then
 * given their sprite. For the button layout, `checkHeight` measures the buttons, shrinks and
 * measures them again until they fit, and then places them. `setPosition` relies on those
 * measurements, so it must not run before them.
 */
#include "game/frame/common_manager.h"

#include <algorithm>
#include <cmath>

#include "game/frame/extension_methods.h"
#include "game/frame/obj_manager.h"

namespace game {
namespace {

constexpr std::string_view kCoinCountKey = "CoinCount";
constexpr float kButtonWidth = 130;
constexpr float kPanelHeading = 77;
constexpr float kLeastGap = 3;

float heightOf(Obj widget) {
  return widget->get<Widget>()->size.y;
}

float roomInPanel() {
  return heightOf(CommonManager::panel3) - kPanelHeading;
}

float buttonCount() {
  return static_cast<float>(CommonManager::Btns.size());
}

Obj copyOf(Obj model, Vec3 position, Obj parent) {
  const Obj copy = model->clone();
  copy->setParent(parent);
  copy->setPosition(position);
  copy->setRotation({});
  copy->setScale(model->scale());
  return copy;
}

}  // namespace

std::string CommonManager::UpdateLevels(std::string str, int n) {
  // Entry 1 of "100" gives "110". An index outside the string makes `at` throw.
  str.at(static_cast<std::size_t>(n)) = '1';
  return str;
}

void CommonManager::AddLevels(std::string_view levelName, int levelCount) {
  const std::string levels = prefs().getString(levelName) + std::string(static_cast<std::size_t>(levelCount), '0');
  prefs().setString(levelName, levels);
  log::debug("Add Level str ", levels);
}

void CommonManager::AddCoins(int n) {
  prefs().setInt(kCoinCountKey, prefs().getInt(kCoinCountKey) + n);
}

void CommonManager::RemoveCoins(int n) {
  AddCoins(-n);
}

Obj CommonManager::SetSprite(Obj obj, Sprite spr, float ratio) {
  return ExtensionMethods::SetSprite(obj, spr, ratio, obj->active());
}

Obj CommonManager::SetSpriteG(Obj obj, Sprite spr, Obj /*_panel3*/, Obj /*_resize*/, const List<Obj>& /*_Btns*/) {
  const Ref<Image> image = obj->get<Image>();
  image->sprite = spr;
  // A sprite 200 wide and 150 high becomes 130 by 97, rounded down from 97.5.
  image->size = {kButtonWidth, std::floor(kButtonWidth * spr->height / spr->width)};
  return obj;
}

Obj CommonManager::CreateGameObject(Obj obj, Vec3 pos, Obj parentObj, float /*ratio*/) {
  const Obj copy = copyOf(obj, pos, parentObj);
  copy->show();
  return copy;
}

Obj CommonManager::CreateGameObject(Obj obj, Sprite spr, Vec3 pos, Obj parentObj, float ratio) {
  return SetSprite(CreateGameObject(obj, pos, parentObj, ratio), spr, ratio);
}

Obj CommonManager::CreateGameObject(Obj obj, Sprite spr, Vec3 pos, Obj parentObj, int itemID, float ratio,
                                    int groupID) {
  const Obj copy = copyOf(obj, pos, parentObj);
  // The template must carry an ObjManager, as the copy's is written to without a check.
  const Ref<ObjManager> record = copy->get<ObjManager>();
  record->myID = itemID;
  record->myGroup = groupID;
  copy->name = std::to_string(itemID);
  // Shown before `SetSprite`, which passes on the active state it finds.
  copy->show();
  return SetSprite(copy, spr, ratio);
}

List<Obj> CommonManager::GenerateMoney(int totalValue, Obj runTimeObj, const List<Sprite>& moneySprs,
                                       const List<int>& moneyVal, Obj parentObj, float spriteRatio) {
  const auto scatter = [] { return static_cast<float>(rng().below(2) - 1); };
  List<Obj> pieces;
  // Values 1, 5 and 10 pay 27 as two tens, a five and two ones. With 5 as the smallest value, 12
  // gives two fives and leaves 2.
  for (int kind = moneyVal.count() - 1; kind >= 0; --kind) {
    const int value = moneyVal[kind];
    if (value < 1) continue;  // it would never pay anything off
    for (; totalValue >= value; totalValue -= value) {
      const Vec3 at = parentObj->position() + Vec3{scatter(), scatter()};
      pieces.push_back(CreateGameObject(runTimeObj, moneySprs[kind], at, parentObj, value, spriteRatio, kind));
    }
  }
  return pieces;
}

List<int>& CommonManager::GenerateRandArray1(List<int>& ary, int maxN) {
  return maxN < 1 ? ary : ExtensionMethods::GenerateRandArray(ary, maxN);
}

Ref<Animator> CommonManager::EyeControl(Ref<Animator> ac, std::string_view stateName) {
  if (!ac->isIn(stateName)) ac->play(stateName);
  return ac;
}

void CommonManager::checkHeight() {
  // Three buttons in a panel 500 high have 500 - 77 - 3 * 4 = 411 units, which keeps four gaps of
  // at least 3.
  const float limit = roomInPanel() - kLeastGap * (buttonCount() + 1);
  const auto canShrink = [](Obj button) { return button->get<Widget>()->size.x > 1; };
  measureButtons();
  // Each round narrows every button still wider than 1, so the loop ends even if the column never
  // fits.
  while (limit > 0 && btnHeight > limit && std::ranges::any_of(Btns, canShrink)) {
    for (int i = 0; i < Btns.count(); ++i) {
      if (canShrink(Btns[i])) resizeButtons(Btns[i], pos[i]);
    }
    measureButtons();
  }
  setPosition();
}

void CommonManager::measureButtons() {
  btnHeight = 0;
  for (int i = 0; i < Btns.count(); ++i) {
    pos[i] = Btns[i]->get<Widget>()->rect();
    btnHeight += pos[i].size().y;
  }
  // The gaps above and below the column count too, hence one more than the buttons. Three buttons
  // totalling 300 in a room of 423 get 123 / 4 = 30.75 each.
  btnSpace = (roomInPanel() - btnHeight) / (buttonCount() + 1);
}

Obj CommonManager::resizeButtons(Obj obj, Rect rect) {
  const auto [width, height] = rect.size();
  // A rectangle of 130 by 65 becomes 129 by 64, rounded down from 64.5.
  obj->get<Widget>()->size = {width - 1, std::floor((width - 1) / (width / height))};
  return obj;
}

void CommonManager::setPosition() {
  // The upper edge of the next button. Heights 60 and 40 with a gap of 10 give positions -30 and
  // -90.
  float top = 0;
  for (const Obj button : Btns) {
    button->setLocalPosition({0, top - heightOf(button) / 2});
    top -= heightOf(button) + btnSpace;
  }
  const float column = btnHeight + btnSpace * (buttonCount() - 1);
  // Half of the room left over goes above the column.
  resize->setLocalPosition({0, parentStartY - (roomInPanel() - column) / 2});
}

}  // namespace game
