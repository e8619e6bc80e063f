// The door that is painted: a room that a scene of its own starts.
#include <array>
#include <cstdint>
#include <string>

#include "art/effects.h"
#include "art/house.h"
#include "art/kitchen.h"
#include "art/ui.h"
#include "scenes/house/house.h"
#include "scenes/props/hand.h"
#include "sound/fx.h"

namespace scenes::house {
namespace {

constexpr int kViewOrder = kCloseUpOrder;
// The door, in the door view's space: on the wall left of the window, clear of it, its foot on the floor at the wall's
// foot and its top below the round buttons. Its paint spots, crack and scuff are laid out for a door of scale 1.
constexpr Vec2 kDoor{-4.85F, 1.71F};
constexpr float kDoorScale = 0.71F;
constexpr float kDoorShrink = kDoorScale / 0.95F;
// A brush is held and leans as a painter's does, its bristles down and to the left on the work and its handle up to the
// right; it waits leaning so, its bristles in a pot of the paint, on the floor, in the world.
constexpr float kBrushLean = 135;
constexpr Vec2 kBrushInPot{-0.55F, -0.85F};  // from the brush's middle to the middle of its pot
constexpr Vec2 kBrushPot = DoorPainting::kBrushRest.xy() + kBrushInPot;
constexpr float kBrushPotScale = 0.9F;
constexpr std::array<Vec2, 8> kPaintSpots{
    {{-1.1F, 2.4F}, {1.0F, 2.5F}, {0, 1.2F}, {-1.1F, 0}, {1.0F, -0.1F}, {0, -1.3F}, {-1.0F, -2.5F}, {1.0F, -2.4F}}};
// The tins of paint to choose from stand on the floor on the right, three at the back and two in front, as large as a
// small finger needs, so that the room and the door stay in view while the child paints; their tick comes on the floor
// to the left of them, clear of the brush's pot.
constexpr Vec2 kColourGrid{5.6F, -0.5F};
constexpr std::array<Vec2, 5> kPotCells{{{-125, -92}, {0, -92}, {125, -92}, {-62, -196}, {62, -196}}};
constexpr float kPotScale = 0.95F;
constexpr Vec3 kColourTick{-262, -186};
// Each tin has a picture of its own on its label, so that the tins differ in more than their colour, drawn in the
// dark tone of its paint.
constexpr std::array<std::uint32_t, 5> kLabelInk{0xa8456a, 0x3d7a2e, 0x2f5f9a, 0x9a6418, 0x5a3fa6};
constexpr Vec2 kLabelMiddle{0, -14};  // in the tin's canvas units, below its rim
constexpr float kLabelPictureScale = 0.65F;
// The paint of the pots, in their order, that a brush dipped in one carries on its bristles.
constexpr std::array<std::uint32_t, 5> kPaints{0xffb3c7, 0xa8e08e, 0x9fd3ff, 0xffd36e, 0xc9b3ff};

// The door's brush carries the colour last chosen.
class CarriesChosenPaint final : public Component {
 public:
  const DoorPainting* door = nullptr;

  void onLateFrame() override {
    const int chosen = door->colorCount;
    if (chosen < 0 || chosen >= std::ssize(kPaints)) return;
    const float alpha = object()->alpha();
    object()->get<SpriteRenderer>()->color = rgb(kPaints.at(chosen));
    object()->setAlpha(alpha);
  }
};

// The pot that the brush stands in holds the paint that was chosen, and is there only while the brush is offered.
class PotOfChosenPaint final : public Component {
 public:
  const DoorPainting* door = nullptr;
  Obj brush;
  Obj pot;

  void onLateFrame() override {
    const int chosen = door->colorCount;
    const bool offered =
        chosen >= 0 && chosen < std::ssize(kPaints) && brush->shown() && brush->position().y > kParked / 2;
    // The chosen tin is the one by the door that the brush stands in: it leaves the row while it stands there.
    const int lifted = offered ? chosen : -1;
    if (lifted != lifted_) {
      for (int i = 0; i < std::ssize(kPaints); ++i) door->gridColor->find(std::to_string(i))->setActive(i != lifted);
      lifted_ = lifted;
    }
    if (!offered) {
      pot->hide();
      return;
    }
    pot->setSprite(art::house::paintPot.at(chosen));
    pot->show();
  }

 private:
  int lifted_ = -1;
};

}  // namespace

void backdrop(Obj view, Vec3 viewAt) {
  sprite(view, art::house::room, {.at = Vec3{} - viewAt, .order = kViewOrder});
}

void layOutDoor(Ref<level2k> level) {
  DoorPainting& door = level->door;
  door.zoomInDoor = group(kStage, {.name = "zoomInDoor", .at = {DoorPainting::kView.x, kParked}, .hidden = true});
  door.zoomInDoor->add<Animation>();
  backdrop(door.zoomInDoor, DoorPainting::kView);
  door.lowerColor = sprite(door.zoomInDoor, art::house::doorOld,
                           {.name = "lowerColor", .at = kDoor, .scale = kDoorScale, .order = kViewOrder + 2});
  door.upperColor =
      sprite(door.zoomInDoor, art::house::door[0],
             {.name = "upperColor", .at = kDoor, .scale = kDoorScale, .order = kViewOrder + 4, .hidden = true});
  door.upperColor->get<SpriteRenderer>()->masking = Masking::inside;
  for (int i = 0; i < std::ssize(kPaintSpots); ++i) {
    const Obj spot = group(door.zoomInDoor, {.name = "spot" + std::to_string(i),
                                             .tag = DoorPainting::kSpotTag,
                                             .at = kDoor + kPaintSpots.at(i) * kDoorShrink,
                                             .scale = 1.5F * kDoorShrink,
                                             .hidden = true});
    const auto mask = spot->add<SpriteMask>();
    mask->sprite = art::house::paintSpot;
    mask->scope = door.upperColor;
    spot->disable<SpriteMask>();
    circle(spot, 0.45F, {}, Starts::off);
    door.colorMask1.push_back(spot);
  }
  // The crack and the scuff are on the old door, under the new paint.
  door.paintCrack = sprite(door.zoomInDoor, art::house::crack,
                           {.name = "paintCrack",
                            .at = kDoor + Vec2{0, -1.6F} * kDoorShrink,
                            .scale = kDoorShrink,
                            .order = kViewOrder + 3});
  door.dustFridgeBack = sprite(door.zoomInDoor, art::house::smudge,
                               {.name = "scuff",
                                .at = kDoor + Vec2{0.6F, 1.8F} * kDoorShrink,
                                .scale = 0.8F * kDoorShrink,
                                .order = kViewOrder + 3});
  // Each is scrubbed off by the brush as it paints the patch nearest to it.
  for (const Obj mess : {door.paintCrack, door.dustFridgeBack}) {
    Obj nearest = door.colorMask1[0];
    const auto away = [&](Obj spot) { return (spot->localPosition() - mess->localPosition()).length(); };
    for (const Obj spot : door.colorMask1) nearest = away(spot) < away(nearest) ? spot : nearest;
    scrubbedAsPainted(mess, nearest);
  }
  for (const auto& colour : art::house::door) door.doorColorSprites.push_back(colour);

  const Obj controls = canvas("colours", Layer::ui, 5);
  door.gridPos1 = group(kStage, {.name = "gridPos1", .at = kColourGrid});
  door.gridColor = group(controls, {.name = "gridColor", .at = (kColourGrid + Vec2{10, 0}) * kCanvasUnitsPerUnit});
  const std::array<Picture, 5> labels{art::effects::heart, art::effects::star, art::effects::drop,
                                      art::effects::sparkle, art::effects::petal};
  for (int i = 0; i < std::ssize(kPotCells); ++i) {
    const auto tin = button(door.gridColor, art::house::paintPot[i],
                            {.name = std::to_string(i), .at = kPotCells.at(i), .scale = kPotScale});
    tin->onClick.add(level, [](level2k& owner) { owner.door.PiantBoxClick(); });
    image(tin->object(), labels.at(i),
          {.name = "label", .at = kLabelMiddle, .scale = kLabelPictureScale, .color = rgb(kLabelInk.at(i))});
  }
  // The tins are seen carried off to the side once the door is done, not gone between one moment and the next.
  seenTravelling(door.gridColor, 14);
  door.tickBtn2 =
      props::tickButton(controls, "tickBtn2", callback(level, [](level2k& owner) { owner.door.TickPaointPress(); }))
          ->object();
  door.tickBtn2->setLocalPosition(kColourTick);

  const Obj brush = sprite(kStage, art::house::brush,
                           {.name = "brush",
                            .at = DoorPainting::kBrushGone.xy(),
                            .scale = 0.9F,
                            .angle = kBrushLean,
                            .order = kViewOrder + 10});
  const Obj tip = group(brush, {.name = "brushCollider", .at = {0, 1.05F}});
  circle(tip, 0.3F, {}, Starts::off);
  tip->add<level2kCollider>();
  tip->setSiblingIndex(0);
  sprite(brush, art::house::brushPaint, {.name = "paint", .lift = 1})->add<CarriesChosenPaint>()->door = &door;
  const auto potPaint = group(kStage, {.name = "brushPotHolder"})->add<PotOfChosenPaint>();
  potPaint->door = &door;
  potPaint->brush = brush;
  potPaint->pot = sprite(kStage, art::house::paintPot[0],
                         {.name = "brushPot", .at = kBrushPot, .scale = kBrushPotScale, .order = kViewOrder + 11});
  boxAround(brush, Starts::off);
  door.brush1 = pressable(brush, {});
  brush->add<Body>();
}

}  // namespace scenes::house
