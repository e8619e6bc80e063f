// The door that is painted and the chair that is mended: rooms that a scene of their own starts.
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
constexpr Vec3 kAquariumBar{-445, -300};  // the bar on the floor on the left, as the aquarium has it
constexpr float kAquariumBarScale = 0.72F;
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
// The chair, in front of the door.
constexpr Vec2 kChair{1.7F, -0.6F};
constexpr float kChairScale = 0.9F;
// The nails stand in the seat between the chair's posts, their tips just in; each blow drives one further in, until
// only its head shows above the seat, whose top is at y -0.4.
constexpr std::array<Vec2, ChairRepair::kNails> kNails{{{-0.8F, -0.42F}, {0.8F, -0.42F}}};
// The rug under the chair's feet and the picture on the wall beside it, high, from the chair.
constexpr Vec2 kRug{0, -2.7F};
constexpr Vec2 kPicture{4.1F, 3.98F};
// Where the child who cheers sits, from the chair: on its mended seat, her legs hanging down in front of it; she is
// small beside the chair, so that its mended top rail shows above her head.
constexpr Vec2 kCheering{0, 0.02F};
constexpr float kSitterScale = 0.82F;
constexpr float kFirstBlow = 0.25F;
// Driven home, the nail's head lies flat on the seat and its tip stays inside it.
constexpr float kDriven = 0.5F;
// The hammer's place in its toolbox; the top of a nail's head before its first blow, in the world; how far the
// middle of the hammer's head lies from the hammer's middle, and its face from the head's middle once the hammer is
// on its side; how high the hammer is lifted between blows.
constexpr Vec3 kHammerHome{-5.4F, -2.4F};
constexpr float kNailTop = -1.118F;
constexpr float kHeadOff = 0.7F;
constexpr float kHeadFace = 0.64F;
constexpr float kRaise = 0.4F;
// Where the brush's pot stands, from where the brush rests; the bar lies on the floor on the left, clear of the rug,
// as in the aquarium.
constexpr Vec2 kPaintCorner{9.3F, 0};

// The paint of the pots, in their order, that a brush dipped in one carries on its bristles.
constexpr std::array<std::uint32_t, 5> kPaints{0xffb3c7, 0xa8e08e, 0x9fd3ff, 0xffd36e, 0xc9b3ff};

// The chair's mended rail is painted pink, from the door's pink pot, so that the new paint plainly shows on the wood.
constexpr int kRailPaintPot = 0;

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

void layOutChair(level2k& level) {
  ChairRepair& chair = level.chair;
  const Obj view = level.door.zoomInDoor;
  view->show();
  view->setPosition(DoorPainting::kView);
  // The door behind has had its new paint, so that the chair is the only thing in the room left to mend; the chair
  // stands on a rug, below a picture.
  level.door.lowerColor->setSprite(art::house::door[2]);
  level.door.paintCrack->hide();
  level.door.dustFridgeBack->hide();
  sprite(view, art::house::rug[1], {.name = "rug", .at = kChair + kRug, .scale = 0.7F, .order = kViewOrder + 1});
  sprite(view, art::house::frame[3],
         {.name = "picture", .at = kChair + kPicture, .scale = 0.8F, .order = kViewOrder + 1});
  const Obj seat =
      sprite(view, art::house::chair, {.name = "chair", .at = kChair, .scale = kChairScale, .order = kViewOrder + 5});
  for (int i = 0; i < ChairRepair::kNails; ++i) {
    const Obj nail = sprite(seat, art::house::nail,
                            {.name = "nail" + std::to_string(i), .tag = "Finish", .at = kNails.at(i), .lift = -1});
    // As large as a fingertip aiming the hammer needs, around the nail's head.
    box(nail, {1.8F, 1.8F}, {0, 0.45F}, Starts::off);
    chair.shadowNail.push_back(nail);
  }
  // The hammer waits standing in a toolbox on the floor.
  const Obj hammer = sprite(kStage, art::kitchen::hammer,
                            {.name = "hammer", .at = kHammerHome, .scale = 0.75F, .order = kViewOrder + 10});
  boxAround(hammer, Starts::off);
  chair.hammer = item(hammer);
  chair.hammerSound = audio(hammer, sound::fx::hammer);
  sprite(kStage, art::house::toolbox,
         {.name = "toolbox", .at = {-5.4F, -2.85F}, .scale = 0.8F, .order = kViewOrder + 11});
  // Each blow: the hammer lies on its side at once, its head's face down on the nail, knocks the nail in twice, and
  // goes back into its toolbox. The head lies off the hammer's middle, so the hammer stands beside the nail, its handle
  // out past the chair's side, so that the chair's rails stay in view while it works.
  const auto blow = [&](const char* name, Obj nail, float side) {
    const Vec3 up = nail->localPosition();
    const Vec2 at = DoorPainting::kView.xy() + kChair + Vec2{up.x, 0} * kChairScale;
    const auto over = [&](float headTop) { return Vec3{at.x + side * kHeadOff, headTop + kHeadFace}; };
    const Vec3 onNail = over(kNailTop);
    const Vec3 raised = over(kNailTop + kRaise);
    const Vec3 first = over(kNailTop - kFirstBlow * kChairScale);
    const Vec3 second = over(kNailTop - kDriven * kChairScale);
    return Clip(name)
        .position(hammer, {{0, onNail},
                           {0.3F, onNail},
                           {0.42F, raised, Ease::easeOutQuad},
                           {0.52F, first, Ease::easeInQuad},
                           {0.8F, first},
                           {0.92F, raised, Ease::easeOutQuad},
                           {1.02F, second, Ease::easeInQuad},
                           {1.3F, second},
                           {1.6F, kHammerHome, Ease::easeInOutQuad}})
        .angle(hammer, {{0, side * 90}, {1.3F, side * 90}, {1.6F, 0}})
        .position(nail, {{0, up},
                         {0.44F, up},
                         {0.52F, up - Vec3{0, kFirstBlow}, Ease::easeInQuad},
                         {0.94F, up - Vec3{0, kFirstBlow}},
                         {1.02F, up - Vec3{0, kDriven}, Ease::easeInQuad}})
        .angle(seat, {{0, 0}, {0.5F, 0}, {0.6F, 2}, {0.7F, -1}, {1.0F, 0}, {1.1F, 2}, {1.2F, -1}, {1.35F, 0}});
  };
  animate(view, blow("hammerMove1", chair.shadowNail[0], -1));
  animate(view, blow("hammerMove3", chair.shadowNail[1], 1));
  animate(view,
          Clip("chairDone")
              .uniformScale(seat,
                            {{0, kChairScale}, {0.25F, kChairScale * 1.13F, Ease::easeOutQuad}, {0.6F, kChairScale}}));

  // The rail's crack is there from the start, so that the child sees what is to be mended before the nails are in.
  chair.crack = sprite(seat, art::house::crack, {.name = "crack", .at = {0, 2.65F}, .lift = 3});
  box(chair.crack, {2.4F, 1.2F});
  // The pink paint brushed over the rail's crack, so that the mended rail looks whole and freshly painted.
  sprite(seat, art::house::railPaint, {.name = "railPaint", .lift = 2})->add<PaintsOver>()->crack = chair.crack;
  // Splinters from the crack lie on the rail's top, and the brush sweeps them away as it paints.
  chair.dustFridgeBack =
      sprite(seat, art::house::dust, {.name = "dust", .at = {0.75F, 2.95F}, .scale = 0.4F, .lift = 3, .hidden = true});
  chair.dustFridgeBack->add<FadesWith>()->source = chair.crack;
  showWhenSeen(chair.dustFridgeBack, chair.crack);
  // Once the chair is mended, a child comes to sit on it, cheering, swinging her legs.
  chair.fridgeBack = group(seat, {.name = "cheering", .at = kCheering, .scale = kSitterScale, .hidden = true});
  // Her soft shadow lies on the seat under her, so that she sits on it rather than in front of it.
  sprite(chair.fridgeBack, art::effects::dot,
         {.at = {0, -0.3F}, .scale = {3.4F, 0.7F}, .color = rgb(0x7a4a2a), .alpha = 0.3F, .lift = 3});
  sprite(chair.fridgeBack, art::kitchen::child[2], {.at = {0, 1.68F}, .scale = 0.8F, .lift = 4});
  const Obj legs = sprite(chair.fridgeBack, art::house::childLegs, {.at = {0, -0.45F}, .scale = 0.8F, .lift = 5});
  animateOnShow(legs, Clip("swing").angle(legs, {{0, -3}, {0.6F, 3}, {1.2F, -3}}).looping());

  // The brush and its pot stand on the floor on the right of the chair, clear of the door.
  const Obj corner = group(kStage, {.name = "paintCorner", .at = kPaintCorner});
  const Obj brush = sprite(corner, art::house::brush,
                           {.name = "brush",
                            .at = ChairRepair::kBrushRest.xy(),
                            .scale = 0.9F,
                            .angle = kBrushLean,
                            .order = kViewOrder + 10});
  const Obj tip = group(brush, {.name = "bristles", .at = {0, 1.05F}});
  circle(tip, 0.3F, {}, Starts::off);
  // Dipped in the pot of paint it waits in.
  sprite(brush, art::house::brushPaint, {.name = "paint", .color = rgb(kPaints.at(kRailPaintPot)), .lift = 1});
  boxAround(brush, Starts::off);
  chair.brush = item(brush);
  // The brush waits in view from the start, standing in its pot of paint on the floor beside the chair, and it is
  // only offered once the nails are in; the pot goes once the chair is done.
  const Obj pot = sprite(
      corner, art::house::paintPot[kRailPaintPot],
      {.name = "brushPot", .at = ChairRepair::kBrushRest.xy() + kBrushInPot, .scale = 0.9F, .order = kViewOrder + 11});
  hideWhenGone(pot, chair.brush);
  level.statusSlider->object()->setLocalPosition(kAquariumBar);
  level.statusSlider->object()->setScale(kAquariumBarScale);
}

}  // namespace scenes::house
