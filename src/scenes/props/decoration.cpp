#include "scenes/props/decoration.h"

#include <algorithm>
#include <string>

#include "art/kitchen.h"
#include "art/ui.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/kitchen.h"
#include "sound/fx.h"

namespace scenes::props {
namespace {

constexpr Vec2 kColumnPlace{-7.75F, -0.2F};
constexpr std::array<Vec2, 4> kColumnCells{{{0, 2.58F}, {0, 0.86F}, {0, -0.86F}, {0, -2.58F}}};
// As big as a small finger needs, with a sliver of wall between the cells.
constexpr Vec2 kColumnTile = Vec2{178, 179} * kCanvasUnitsPerPixel;

constexpr Vec2 onCanvas(Vec2 place) {
  return place * kCanvasUnitsPerUnit;
}

// The tiles of the trays and the column are a little wider than their picture, so that a small finger finds them: 117
// px across on a screen of 1280 x 720.
constexpr Vec2 kChoiceTile = Vec2{163, 164} * kCanvasUnitsPerPixel;

// The category buttons and the decoration's tick are drawn a little larger than their pictures, so that each is a
// finger's width (about 120 px) on a screen of 1280 x 720, and the column's buttons still keep apart.
constexpr float kCategoryScale = 1.1F;
constexpr float kDecorationTickScale = 1.34F;

// A numbered button that shows a choice, `room` world units across at most, on a face of `size`, or of its own size.
Ref<Button> choiceButton(Obj parent, Sprite face, int number, Vec2 place, Sprite choice, float room, Vec2 size = {}) {
  const auto control = button(parent, face, {.name = std::to_string(number), .at = onCanvas(place), .size = size});
  const Rect bounds = boundsOf(*choice);
  const float fit = std::min(1.3F, room / std::max(bounds.size().x, bounds.size().y));
  image(control->object(), choice, {.at = onCanvas(bounds.centre() * -fit), .scale = fit});
  return control;
}

// The level gives a ring a tiny scale when it puts it on a button, which the picture makes up for.
Obj ring(Obj parent, Sprite picture, float scaleOnButton) {
  const Obj holder = group(parent, {.name = "ring", .hidden = true});
  image(holder, picture, {.scale = 1 / scaleOnButton});
  return holder;
}

// A tile drawn larger takes presses over its face alone, which is then a finger's width, so that the presses of
// neighbouring tiles never overlap.
constexpr Vec2 kTileFace = Vec2{148, 148} * kCanvasUnitsPerPixel;

Obj tray(Obj parent, const Pose& pose, const List<Sprite>& choices, const Callback& choose, float tileScale = 1) {
  const Obj tray = image(parent, art::kitchen::tray, pose);
  for (int i = 0; i < choices.count(); ++i) {
    const auto tile = choiceButton(tray, art::ui::tile, i, kTrayCells.at(i), choices[i], 1.24F,
                                   tileScale == 1 ? kChoiceTile : kTileFace);
    tile->object()->setScale(tileScale);
    tile->onClick.add(choose);
  }
  return tray;
}

Obj grid(Obj parent, int category, const List<Sprite>& choices, const Callback& choose, float tileScale) {
  return tray(parent,
              {.name = "grid" + std::to_string(category), .at = onCanvas(kTrayPlace + DecorationStage::kAside.xy())},
              choices, choose, tileScale);
}

// It tours the categories until one has been opened, and has a clip for each, named by its number. It lies on its side,
// so that it covers none of them.
Obj categoryHint(Obj column) {
  const Obj hand = pointingHand(group(column, {.scale = kCanvasUnitsPerUnit, .angle = -90}));
  std::vector<Vec2> places;
  for (const Vec2 cell : kColumnCells) places.push_back({-cell.y, cell.x + 0.5F});
  handClip(hand, "tour", places);
  for (std::size_t i = 0; i < places.size(); ++i) handClip(hand, std::to_string(i), {places[i]});
  hand->get<Animation>()->playOnShow = true;
  hand->show();
  return hand;
}

// Only the last topping is sure to bring the tick, so a child who lingers over a choice is led on towards it.
Callback leadOn(Obj hint, Obj category, Obj categoryRing, Obj tick) {
  constexpr int kLastTopping = 2;
  const int next = std::min(category->number() + 1, kLastTopping);
  const float pause = category->number() > kLastTopping ? 6.0F : 2.0F;  // stamps take a while
  return [=] {
    hint->get<Animation>()->after(pause, [=] {
      if (tick->shown() || categoryRing->parent() != category) return;
      hint->show();
      hint->get<Animation>()->play(std::to_string(next));
    });
  };
}

}  // namespace

Obj choiceColumn(const DecorationStage& fields, std::string name, const List<Sprite>& choices, const Callback& choose) {
  const Obj column = group(fields.gridBtns->parent(),
                           {.name = std::move(name), .at = onCanvas(kColumnPlace + DecorationStage::kAside.xy())});
  for (int i = 0; i < std::min<int>(choices.count(), std::ssize(kColumnCells)); ++i) {
    choiceButton(column, art::ui::tile, i, kColumnCells.at(i), choices[i], 1.4F, kColumnTile)->onClick.add(choose);
  }
  return column;
}

void decoration(DecorationStage& fields, const DecorationChoices& choices, const DecorationHandlers& handlers) {
  const Obj controls = canvas("decoration");
  fields.gridPos1 = group(kStage, {.name = "gridPos1", .at = kColumnPlace});
  fields.gridPos2 = group(kStage, {.name = "gridPos2", .at = kTrayPlace});
  fields.gridBtns = group(controls, {.name = "categories", .at = onCanvas(kColumnPlace - Vec2{5, 0}), .hidden = true});

  fields.circle1 = ring(controls, art::kitchen::categoryRing, DecorationStage::kCategoryRing);
  fields.circle2 = ring(controls, art::ui::ring, DecorationStage::kItemRing);
  fields.clickEffect = touchSparkle(kStage);
  fields.decApplySound = audio(controls, sound::fx::apply);
  fields.tickBtnDec = tickButton(controls, "tickBtnDec", handlers.tick, kDecorationTickScale)->object();

  const Obj hint = categoryHint(fields.gridBtns);
  for (int i = 0; i < std::ssize(kColumnCells); ++i) {
    const List<Sprite>& offered = i < std::ssize(choices.toppings) ? choices.toppings[i] : choices.stamps;
    const auto category =
        choiceButton(fields.gridBtns, art::kitchen::categoryButton[i], i, kColumnCells[i], offered[0], 1.05F);
    category->object()->setScale(kCategoryScale);
    category->onClick.add(handlers.openGrid);
    category->onClick.add([hint] { hint->hide(); });
    fields.decGrids.push_back(grid(controls, i, offered, handlers.choose[i], choices.tileScale));
    for (const Obj choice : fields.decGrids.back()->children()) {
      choice->get<Button>()->onClick.add(leadOn(hint, category->object(), fields.circle1, fields.tickBtnDec));
    }
  }

  fields.AppliedIng = choices.stamps;
  fields.IngredientPrefabe =
      sprite(kStage, choices.stamps[0],
             {.name = "stamp", .scale = choices.stampScale, .lift = choices.stampLift, .hidden = true});
}

Obj choiceGrid(Obj parent, std::string name, Vec2 anchor, const List<Sprite>& choices, const Callback& choose) {
  const Obj grid = group(parent, {.name = std::move(name), .at = onCanvas(anchor + DecorationStage::kAside.xy())});
  tray(grid, {.name = "tray", .at = onCanvas(kTrayPlace - anchor)}, choices, choose);
  return grid;
}

Vec2 columnPlace() {
  return kColumnPlace;
}

}  // namespace scenes::props
