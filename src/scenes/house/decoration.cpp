// The room made pretty: curtains, a rug, flowers and a picture, each of four colours.
#include "scenes/props/decoration.h"
#include "art/house.h"
#include "scenes/house/house.h"

namespace scenes::house {
namespace {

List<Sprite> all(const auto& pictures) {
  List<Sprite> list;
  for (const auto& picture : pictures) list.push_back(picture);
  return list;
}

// The room's shelf and whoever stands on the left stay in view: the categories stand at the right edge, over the
// fridge, their trays beside them, and the tick below on the floor.
constexpr Vec2 kCategories{8.05F, -0.2F};
constexpr Vec2 kTray{4.95F, 0.4F};
constexpr Vec2 kTick{2.2F, -3.05F};

}  // namespace

void layOutDecoration(Ref<level2k> level) {
  DecorationStage& decoration = level->decoration;
  const List<Sprite> curtains = all(art::house::curtains);
  const List<Sprite> rugs = all(art::house::rug);
  const List<Sprite> vases = all(art::house::vase);
  const List<Sprite> frames = all(art::house::frame);
  props::decoration(decoration, {.toppings = {curtains, rugs, vases}, .stamps = frames},
                    {.openGrid = props::onDecoration<&DecorationStage::decgridIn1>(level),
                     .choose = {props::onDecoration<&DecorationStage::changeDec1>(level),
                                props::onDecoration<&DecorationStage::changeDec2>(level),
                                props::onDecoration<&DecorationStage::changeDec3>(level),
                                props::onDecoration<&DecorationStage::changeDec4>(level)},
                     .tick = props::onDecoration<&DecorationStage::tickBtndecPress>(level)});
  decoration.gridPos1->setPosition(kCategories);
  decoration.gridPos2->setPosition(kTray);
  // They come in from the right, where they wait.
  decoration.gridBtns->setLocalPosition((kCategories + Vec2{5, 0}) * kCanvasUnitsPerUnit);
  decoration.tickBtnDec->setLocalPosition(kTick * kCanvasUnitsPerUnit);
  // The hand that tours the categories points at them from their left, from within the stage: its holder, the first
  // child of the row, is turned over from pointing left to pointing right.
  const Obj hint = decoration.gridBtns->child(0);
  hint->setAngle(90);
  hint->setScale(Vec3{-kCanvasUnitsPerUnit, kCanvasUnitsPerUnit, 1});
  decoration.decSprites1 = curtains;
  decoration.decSprites2 = rugs;
  decoration.decSprites3 = vases;
  decoration.decSprites4 = frames;
  // The curtains hang from just below the banner at the top edge; the rug lies on the floor under the furniture that
  // stands on it; the flowers stand on the window's sill.
  decoration.dec1 = sprite(kStage, curtains[0], {.name = "curtains", .at = {0.6F, 2.2F}, .order = 8, .hidden = true});
  decoration.dec2 = sprite(kStage, rugs[0], {.name = "rug", .at = {-0.8F, -3.4F}, .order = 5, .hidden = true});
  decoration.dec3 =
      sprite(kStage, vases[0], {.name = "flowers", .at = {2.1F, 1.4F}, .scale = 0.7F, .order = 9, .hidden = true});
  decoration.dec4 =
      sprite(kStage, frames[0], {.name = "picture", .at = {4.5F, 1.5F}, .scale = 0.7F, .order = 8, .hidden = true});
}

}  // namespace scenes::house
