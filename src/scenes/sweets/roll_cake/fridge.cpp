// The fridge that the tin sets in, and the baking plate that the chocolate is turned out on and rubbed flat.
#include <algorithm>
#include <cmath>

#include "art/roll_cake.h"
#include "scenes/props/appliances.h"
#include "scenes/props/counter.h"
#include "scenes/props/hand.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/fx.h"

namespace scenes::roll_cake {
namespace {

constexpr Vec2 kPlatePlace = level3::kFirstSetPlaces.ballPlate.xy();
constexpr int kPlateOrder = 24;
// How far the level stretches the ball across and up by the time it is rubbed flat, when the sheet takes its place.
constexpr Vec2 kRubbedFlat{3.6F, 2.57F};
// The sheet's size over the ball's picture.
constexpr Vec2 kSheetOverBall{450.0F / 300, 330.0F / 200};

// As the set sheet is rubbed it spreads: from the tin's oblong it is smoothed, bit by bit, across the paper. The two
// pictures are drawn the same size at every moment, the tin's sheet fading as the wide one shows, and at the end the
// wide one is as large as the one that takes their place, so the chocolate never jumps, nor spills past the paper.
class Spreads final : public Component {
 public:
  Obj round;
  Obj sheet;

  void onLateFrame() override {
    const Vec3 stretched = object()->scale();
    const float spread = std::clamp((stretched.y - 1) / (kRubbedFlat.y - 1), 0.0F, 1.0F);
    object()->get<SpriteRenderer>()->color.a = 0;  // the level's ball is seen through its two pictures
    // At first the tin's sheet only widens; then the wide sheet comes up under it as it fades.
    round->get<SpriteRenderer>()->color.a = std::clamp(1 - (spread - 0.45F) / 0.4F, 0.0F, 1.0F);
    sheet->get<SpriteRenderer>()->color.a = std::clamp((spread - 0.35F) / 0.35F, 0.0F, 1.0F);
    const Vec2 ball{1 + (kSheetOverBall.x - 1) * spread, 1 + (kSheetOverBall.y - 1) * spread};
    const Vec2 within = stretched.y > 1 ? Vec2{1 / stretched.x, 1 / stretched.y} : Vec2{1, 1};
    round->setScale({ball.x * within.x, ball.y * within.y, 1});
    sheet->setScale({ball.x / kSheetOverBall.x * within.x, ball.y / kSheetOverBall.y * within.y, 1});
  }
};

// The door is hung along its top and the level opens it by turning it over, but it is seen as a door: its glass leaf
// swings out on a hinge at the cabinet's right side, as far as it is turned, and no further than the screen's edge.
class SideHinged final : public Component {
 public:
  static constexpr float kHalfWidth = 2.86F;  // from the door's middle to its right edge, where the hinge is
  static constexpr float kWidestOpen = -0.32F;
  static constexpr float kEdgeOn = 0.02F;  // a door seen along its edge is drawn this thin

  Obj leaf;

  void onLateFrame() override {
    const Vec3 turned = object()->scale();
    const float sx = std::abs(turned.x) < kEdgeOn ? kEdgeOn : turned.x;
    const float sy = std::abs(turned.y) < kEdgeOn ? std::copysign(kEdgeOn, turned.y) : turned.y;
    const float swing = std::max(sy, kWidestOpen);
    leaf->setLocalPosition({kHalfWidth * (1 - swing) / sx, 0, 0});
    leaf->setScale({swing / sx, 1 / sy, 0});
  }
};

}  // namespace

void layOutFridge(Ref<level3> level, const props::Kitchen& kitchen, const StageLayout& stages) {
  const FridgeStage::Places& places = level3::kFridgePlaces;
  stages(RecipeStage::fridge, [&] {
    const props::Fridge fridge = props::fridge(
        kStage, {.name = "fridge", .at = {places.gone.x, places.fridge.y}, .scale = 0.76F}, props::Fridge::Hinge::top);
    level->fridgeStage.fridge = fridge.cabinet;
    level->fridgeStage.fridge->add<Body>();
    level->fridgeStage.fridgeDoor = fridge.door;
    // A door of glass in the cabinet's own shape: shut, it is still the fridge that stood open, with the batter seen
    // chilling inside.
    fridge.door->disable<SpriteRenderer>();
    const Obj leaf = sprite(fridge.door, art::roll_cake::fridgeGlassDoor, {.name = "leaf"});
    fridge.door->add<SideHinged>()->leaf = leaf;
    // The button stands on the fridge's top, clear of the glass, so the tin chilling inside is never hidden behind it,
    // and clear of the way in and out of the fridge that the bowl and the tin take; it slides in and out with the
    // fridge.
    fridge.button->setParent(fridge.cabinet);
    fridge.button->setLocalPosition({-1.2F, 3.5F, 0});
    fridge.button->name = "btnFridge";
    // Big enough for a small thumb to find and press: about 120 px across at the fridge's size.
    fridge.button->setScale(1.5F);
    level->fridgeStage.btnFridge = props::draggable<level3DragTool>(fridge.button, {.pulses = false, .frozen = false});
    level->fridgeStage.fridgeParticle = fridge.frost;
    level->fridgeStage.fridgeSound = loopingAudio(kitchen.sounds, sound::fx::fridge);
  });

  stages(RecipeStage::bakingPlate, [&] {
    // The plate's children 0 and 1 are its paper and the crumbs on it; the stages add what goes on the paper.
    level->machine3 = sprite(counterOf(level), art::roll_cake::bakePlate,
                             {.name = "machine3", .at = {kPlatePlace.x, props::kParked}, .order = kPlateOrder});
    sprite(level->machine3, art::roll_cake::bakingPaper, {.at = {0, 0.05F}, .lift = 1});
    sprite(level->machine3, art::roll_cake::cocoaDust, {.at = {0, 0.05F}, .scale = 1.08F, .alpha = 0.35F, .lift = 2});
    box(level->machine3, {4.8F, 3.6F}, {0, 0.05F}, Starts::off);

    level->choclateLayer =
        sprite(level->machine3, art::roll_cake::chocSheet, {.at = {0, 0.05F}, .lift = 3, .hidden = true});
    level->ball =
        sprite(level->machine3, art::roll_cake::chocBall, {.name = "choclateBall", .at = {0, 0.1F}, .lift = 4});
    level->ball->hide();
    const auto spreads = level->ball->add<Spreads>();
    spreads->sheet = sprite(level->ball, art::roll_cake::chocSheet, {.name = "spread", .at = {0, -0.02F}});
    spreads->round = sprite(level->ball, art::roll_cake::chocBall, {.name = "round"});
    box(level->ball, {2.8F, 1.2F}, {}, Starts::off);

    level->ballTool = item(sprite(kStage, art::roll_cake::spatula,
                                  {.name = "ballTool",
                                   .at = level3::kFirstSetPlaces.ballToolGone.xy(),
                                   .scale = 0.8F,
                                   // Held blade down, its handle up over the paper, clear of the plate's face.
                                   .angle = 180,
                                   .order = props::kToolOrder}));
    box(level->ballTool, {1.6F, 3.2F}, {0, 0.5F}, Starts::off)->grip = {2.1F, 3.2F};  // 116 px at its size
  });

  // The tin is turned over just above the plate at once, as it is set down there, lets the chilled chocolate drop out
  // onto the paper as one flat sheet in the tin's shape, and leaves.
  animate(level->tableItems,
          Clip("putBall")
              .position(level->bowl3, {{0, {-1.6F, 1.9F}}, {0.3F, {-2.0F, 1.15F}}})
              .angle(level->bowl3, {{0, 0}, {0.1F, 0}, {0.4F, 160}})
              .active(level->bowl3->child(0), {{0.45F, false}})
              .active(level->ball, {{0, false}, {0.42F, true}})
              .position(level->ball, {{0.42F, {0, 0.8F}}, {0.62F, {0, 0.1F}, Ease::easeInQuad}})
              .uniformScale(level->ball, {{0.42F, 0.85F}, {0.62F, 0.85F}, {0.8F, 1, Ease::easeOutBack}}));
  props::handClip(level->handIndi, "handIndiFridge", {places.fridge.xy() + Vec2{0, 1}});
}

}  // namespace scenes::roll_cake
