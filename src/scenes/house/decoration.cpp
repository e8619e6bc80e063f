// The room made pretty: curtains, a rug, flowers and a picture, each of four colours.
#include "scenes/props/decoration.h"

#include <array>
#include <string>

#include "art/house.h"
#include "scenes/house/house.h"

namespace scenes::house {
namespace {

List<Sprite> all(const auto& pictures) {
  List<Sprite> list;
  for (const auto& picture : pictures) list.push_back(picture);
  return list;
}

// The categories stand at the right edge, their rings whole and clear of it. Every tray of four opens on the floor
// right of the table, below and beside the window, so that the curtains, the flowers on the sill and the picture stay
// in view once chosen and most of the rug shows beside it; from there a tray that is sent aside is off the right edge
// at once. The tick comes on the wall below the window, above the table, clear of the rug and of whatever stands at
// the left.
constexpr Vec2 kCategories{7.42F, -0.2F};
constexpr Vec2 kTray{4.42F, -2.45F};
constexpr Vec2 kTick{0.8F, -0.5F};
constexpr Vec2 kPicture{4.62F, 1.6F};
// In a room with a fridge at the right, the categories stand left of it instead, where the picture would hang, so that
// the fridge the child filled stays in view; the trays open over the table, clear of the window and of the rug's left
// half, the picture hangs above the fridge, below the coin counter, and the tick comes on the floor below the fridge.
constexpr Vec2 kCategoriesByFridge{4.65F, -0.45F};
constexpr Vec2 kTrayByFridge{1.1F, -2.6F};
constexpr Vec2 kTickByFridge{7.45F, -3.55F};
constexpr Vec2 kPictureByFridge{7.1F, 2.55F};
// A rug lies flat on the floor and is seen edge-on; on its tile it is shown from above, as a child knows a rug.
constexpr Vec2 kRugTile{1.0F, 2.4F};
// The tray holds four choices, two by two, each tile as large as a small finger needs: larger than other books have
// them.
constexpr float kTraySide = 3.95F;
constexpr float kTileScale = 1.12F;
constexpr float kTrayRim = 60;  // px of the tray's picture that keep their shape
constexpr std::array<Vec2, 4> kTrayCells{{{-0.93F, 0.93F}, {0.93F, 0.93F}, {-0.93F, -0.93F}, {0.93F, -0.93F}}};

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
  const bool byTheFridge = static_cast<bool>(level->fridge.fridgeBack);
  const Vec2 categories = byTheFridge ? kCategoriesByFridge : kCategories;
  const Vec2 tick = byTheFridge ? kTickByFridge : kTick;
  decoration.gridPos1->setPosition(categories);
  const Vec2 trays = byTheFridge ? kTrayByFridge : kTray;
  decoration.gridPos2->setPosition(trays);
  for (int i = 0; i < std::ssize(decoration.decGrids); ++i) {
    decoration.gridPlaces.push_back(group(kStage, {.name = "gridPlace" + std::to_string(i), .at = trays}));
  }
  for (const Obj grid : decoration.decGrids) {
    const bool rugs = grid == decoration.decGrids[1];
    const auto tray = grid->get<Image>();
    tray->size = Vec2{kTraySide, kTraySide} * kCanvasUnitsPerUnit;
    tray->rim = kTrayRim;
    for (int i = 0; i < std::ssize(kTrayCells); ++i) {
      const Obj tile = grid->find(std::to_string(i));
      tile->setLocalPosition(kTrayCells.at(i) * kCanvasUnitsPerUnit);
      tile->setScale(tile->scale().x * kTileScale);
      if (rugs) {
        const Obj rug = tile->child(0);
        const Vec3 at = rug->localPosition();
        const Vec3 size = rug->scale();
        rug->setLocalPosition({at.x * kRugTile.x, at.y * kRugTile.y, at.z});
        rug->setScale({size.x * kRugTile.x, size.y * kRugTile.y, size.z});
      }
    }
  }
  // They come in from the right, where they wait.
  decoration.gridBtns->setLocalPosition((categories + Vec2{8, 0}) * kCanvasUnitsPerUnit);
  decoration.tickBtnDec->setLocalPosition(tick * kCanvasUnitsPerUnit);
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
      sprite(kStage, vases[0], {.name = "flowers", .at = {1.55F, 1.4F}, .scale = 0.7F, .order = 9, .hidden = true});
  decoration.dec4 = sprite(
      kStage, frames[0],
      {.name = "picture", .at = byTheFridge ? kPictureByFridge : kPicture, .scale = 0.7F, .order = 8, .hidden = true});
}

}  // namespace scenes::house
