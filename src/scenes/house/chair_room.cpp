// The chair that is mended: its split top rail nailed shut with a hammer, then the whole chair painted pink.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/effects.h"
#include "art/house.h"
#include "art/kitchen.h"
#include "game/recipe/drag_tool.h"
#include "scenes/house/house.h"
#include "sound/fx.h"

namespace scenes::house {
namespace {

constexpr int kViewOrder = kCloseUpOrder;
constexpr Vec3 kAquariumBar{-445, -300};  // the bar on the floor on the left, as the aquarium has it
constexpr float kAquariumBarScale = 0.72F;
// The chair, in front of the door.
constexpr Vec2 kChair{1.7F, -0.6F};
constexpr float kChairScale = 0.9F;
// The top rail of the backrest is split along its length, from the middle out to each end; each half of the split has
// a nail standing on the rail's top across it, its tip just in, the two far enough apart that the places to hit them
// do not meet. Each blow drives its nail down through the split and closes that half of it, until the nail is home,
// flush with the rail, whose top is at y 2.8, and only its small round head shows on the rail's front.
constexpr float kRailMiddle = 2.45F;
constexpr std::array<Vec2, ChairRepair::kNails> kNails{{{-1.0F, 2.76F}, {1.0F, 2.76F}}};
constexpr float kFlushHead = 2.68F;
// The nails are big, so that their heads are easy to aim at; the top of a head, and the middle of the head, above a
// nail's tip, in the nail's own space; the place to hit a nail, and the ring round it, are as large as a small finger
// needs.
constexpr float kNailScale = 1.35F;
constexpr float kHeadTop = 0.7F;
constexpr float kHeadMiddle = 0.62F;
constexpr float kNailReach = 1.45F;
// The rug under the chair's feet and the picture on the bare wall left of the door, from the chair; the wall right
// of the window is left for the end card.
constexpr Vec2 kRug{0, -2.7F};
constexpr Vec2 kPicture{-9.33F, 3.59F};
// Where the child who cheers sits, from the chair: on its mended seat, her legs hanging down in front of it; she is
// small beside the chair, so that its mended top rail shows above her head.
constexpr Vec2 kCheering{0, 0.02F};
constexpr float kSitterScale = 0.82F;
// How far the first blow drives a nail; driven home, the top of its head is down to the rail's top and its tip stays
// inside.
constexpr float kFirstBlow = 0.3F;
constexpr float kDriven = 0.9F;
// The hammer's place in its toolbox; how far the middle of the hammer's head lies from the hammer's middle, and its
// face from the head's middle once the hammer is on its side; how high the hammer is lifted between blows.
constexpr Vec3 kHammerHome{-5.4F, -2.4F};
constexpr float kHeadOff = 0.7F;
constexpr float kHeadFace = 0.64F;
constexpr float kRaise = 0.4F;
// A brush is held leaning as a painter's is, and waits so, its bristles in its pot of paint on the floor on the right
// of the chair, clear of the door. Its corner is turned a quarter, so that the brush, once the chair is painted, goes
// straight down past its pot, out of view, as the hammer does, and is then seen standing back in the pot.
constexpr float kBrushLean = 135;
constexpr Vec2 kBrushAt{7.01F, -2.4F};
constexpr Vec2 kBrushInPot{-0.8F, -1.0F};  // from the brush's middle to the middle of its pot
constexpr float kCornerTurn = 90;
constexpr Vec2 kPaintCorner = kBrushAt - Vec2{-ChairRepair::kBrushRest.y, ChairRepair::kBrushRest.x};
// The brush is wide, and its bristles reach far, so that a stroke covers a good part of a rail.
constexpr Vec2 kBristles{0, 1.15F};
constexpr float kBristleReach = 0.45F;
// The brush paints wherever it touches the chair, from the top of its backrest, where the split was, to the feet of
// its legs.
constexpr Vec2 kPaintable{4.0F, 6.0F};
constexpr Vec2 kPaintableMiddle{0, 0.15F};
// Where the brush has been, the pink shows at once, in dabs as wide as its bristles, a dab each time the brush has
// gone on by that much; the rest of the chair, where the brush has not been, takes the pink only over the last part
// of the painting, so that the chair is pink all over when the brush is done.
constexpr int kDabs = 64;
constexpr float kDabScale = 0.6F;
constexpr float kDabGap = 0.28F;
constexpr float kCoatFrom = 0.6F;
constexpr float kCoatTo = 0.9F;

// The ring round the nail that the hammer is to hit next: it shows from the start of the hammer's step until the
// hammer's first knock on that nail, so that a child sees where to bring the hammer down.
class MarksNailToHit final : public Component {
 public:
  const level2k* level = nullptr;
  int nail = 0;
  Vec3 standing;  // where the nail stands before it is hit

  void onLateFrame() override {
    const Obj nailObj = level->chair.shadowNail[nail];
    const bool next = level->itemDropCount == nail && nailObj->localPosition().y >= standing.y - 0.01F;
    time_ = next ? time_ + world().frameTime() : 0;
    object()->setAlpha(next ? 1.0F : 0.0F);
    object()->setScale(kRingScale * (1 + 0.02F * (1 + std::sin(time_ * 5))));
  }

 private:
  static constexpr float kRingScale = 1.38F;
  float time_ = 0;
};

// The twinkles on what is on offer die away as soon as a finger picks something up, so that none is left where the
// tool was, drawing the eye away from where it is being taken.
class TwinklesEndOnPickUp final : public Component {
 public:
  void onLateFrame() override {
    const bool holding = static_cast<bool>(pointer().held());
    if (holding && !holding_) {
      if (const Obj twinkles = world().find("twinkles")) twinkles->get<ParticleSystem>()->shorten(0.1F);
    }
    holding_ = holding;
  }

 private:
  bool holding_ = false;
};

// The coat of pink over the whole chair: it stays off while the first strokes go on, so that the pink shows only
// where the brush has been, then comes over the rest of the chair as the painting ends, and stays.
class CoatsLast final : public Component {
 public:
  Obj crack;

  void onLateFrame() override {
    if (crack->shown()) painted_ = std::max(painted_, 1 - crack->alpha());
    object()->setAlpha(std::clamp((painted_ - kCoatFrom) / (kCoatTo - kCoatFrom), 0.0F, 1.0F));
  }

 private:
  float painted_ = 0;
};

// The bristles leave the paint behind them: each time the brush has gone on by a dab's gap while it paints, the next
// dab of the stroke opens where the bristles are.
class LeavesStrokes final : public Component {
 public:
  Obj crack;
  List<Obj> dabs;

  void onLateFrame() override {
    const float left = crack->alpha();
    const bool painting = crack->shown() && left < left_;
    left_ = left;
    if (!painting || next_ >= dabs.count()) return;
    const Vec3 at = object()->position();
    if (next_ > 0 && (at - lastAt_).length() < kDabGap) return;
    const Obj dab = dabs[next_++];
    dab->setPosition(at);
    dab->enable<SpriteMask>();
    lastAt_ = at;
  }

 private:
  float left_ = 1;
  int next_ = 0;
  Vec3 lastAt_;
};

// Put away once the nails are in, the hammer goes straight down past its toolbox, upright, and out of view, rather than
// across the floor.
class GoesDownFromItsBox final : public Component {
 public:
  void onLateFrame() override {
    const Obj self = object();
    const auto tool = self->get<level2kDragTool>();
    const Vec3 at = self->position();
    if ((tool && tool->isHeld()) || at.y >= kHammerHome.y - 0.01F) return;
    self->setPosition({kHammerHome.x, at.y, at.z});
    self->setAngle(0);
  }
};

}  // namespace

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
  // The split, in two halves, one under each nail; the nails stand behind the rail, so that their shanks go into it.
  std::array<Obj, ChairRepair::kNails> halves;
  for (int i = 0; i < ChairRepair::kNails; ++i) {
    halves.at(i) = sprite(seat, art::house::railSplit.at(i),
                          {.name = "split" + std::to_string(i), .at = {0, kRailMiddle}, .lift = 3});
    const Obj nail = sprite(
        seat, art::house::nail,
        {.name = "nail" + std::to_string(i), .tag = "Finish", .at = kNails.at(i), .scale = kNailScale, .lift = -1});
    box(nail, {kNailReach, kNailReach}, {0, kHeadMiddle}, Starts::off);
    chair.shadowNail.push_back(nail);
    const Obj ring = sprite(
        seat, art::house::nailTarget,
        {.name = "nailTarget" + std::to_string(i), .at = kNails.at(i) + Vec2{0, kHeadMiddle * kNailScale}, .lift = 6});
    const auto marks = ring->add<MarksNailToHit>();
    marks->level = &level;
    marks->nail = i;
    marks->standing = nail->localPosition();
    // The head of the nail driven home, on the front of the rail.
    sprite(seat, art::house::nailHead,
           {.name = "nailHead" + std::to_string(i), .at = {kNails.at(i).x, kFlushHead}, .alpha = 0, .lift = 4});
  }
  // The hammer waits standing in a toolbox on the floor.
  const Obj hammer = sprite(kStage, art::kitchen::hammer,
                            {.name = "hammer", .at = kHammerHome, .scale = 0.75F, .order = kViewOrder + 10});
  boxAround(hammer, Starts::off);
  chair.hammer = item(hammer);
  hammer->add<GoesDownFromItsBox>();
  chair.hammerSound = audio(hammer, sound::fx::hammer);
  sprite(kStage, art::house::toolbox,
         {.name = "toolbox", .at = {-5.4F, -2.85F}, .scale = 0.8F, .order = kViewOrder + 11});
  // Each blow: the hammer lies on its side at once, its head's face down on the nail, and without a pause (a hammer
  // left lying there would seem to hang in the air) knocks the nail in twice, and
  // goes back into its toolbox; the first knock half closes the split under the nail, the second shuts it. The head
  // lies off the hammer's middle, so the hammer stands beside the nail, its handle out past the chair's side, so that
  // the rail stays in view while it works.
  const auto blow = [&](const char* name, int i, float side) {
    const Obj nail = chair.shadowNail[i];
    const Obj half = halves.at(i);
    const Obj head = seat->find("nailHead" + std::to_string(i));
    const Vec3 up = nail->localPosition();
    const Vec2 at = DoorPainting::kView.xy() + kChair + up.xy() * kChairScale;
    const float nailTop = at.y + kHeadTop * kNailScale * kChairScale;
    const auto over = [&](float headTop) { return Vec3{at.x + side * kHeadOff, headTop + kHeadFace}; };
    const Vec3 onNail = over(nailTop);
    const Vec3 raised = over(nailTop + kRaise);
    const Vec3 first = over(nailTop - kFirstBlow * kChairScale);
    const Vec3 second = over(nailTop - kDriven * kChairScale);
    return Clip(name)
        .position(hammer, {{0, onNail},
                           {0.08F, onNail},
                           {0.2F, raised, Ease::easeOutQuad},
                           {0.3F, first, Ease::easeInQuad},
                           {0.58F, first},
                           {0.7F, raised, Ease::easeOutQuad},
                           {0.8F, second, Ease::easeInQuad},
                           {1.08F, second},
                           {1.38F, kHammerHome, Ease::easeInOutQuad}})
        .angle(hammer, {{0, side * 90}, {1.08F, side * 90}, {1.38F, 0}})
        .position(nail, {{0, up},
                         {0.22F, up},
                         {0.3F, up - Vec3{0, kFirstBlow}, Ease::easeInQuad},
                         {0.72F, up - Vec3{0, kFirstBlow}},
                         {0.8F, up - Vec3{0, kDriven}, Ease::easeInQuad}})
        .scale(half, {{0, {1, 1, 1}},
                      {0.22F, {1, 1, 1}},
                      {0.3F, {1, 0.5F, 1}, Ease::easeInQuad},
                      {0.72F, {1, 0.5F, 1}},
                      {0.8F, {1, 0.1F, 1}, Ease::easeInQuad}})
        .alpha(half, {{0, 1}, {0.72F, 1}, {0.88F, 0}})
        .alpha(head, {{0, 0}, {0.79F, 0}, {0.8F, 1}})
        .alpha(nail, {{0, 1}, {0.79F, 1}, {0.8F, 0}})
        .angle(seat, {{0, 0}, {0.28F, 0}, {0.38F, 2}, {0.48F, -1}, {0.78F, 0}, {0.88F, 2}, {0.98F, -1}, {1.13F, 0}});
  };
  animate(view, blow("hammerMove1", 0, -1));
  animate(view, blow("hammerMove3", 1, 1));
  animate(view,
          Clip("chairDone")
              .uniformScale(seat,
                            {{0, kChairScale}, {0.25F, kChairScale * 1.13F, Ease::easeOutQuad}, {0.6F, kChairScale}}));

  // Once both nails are in, the split is shut: a fine line is left where it was, that the new paint covers.
  chair.crack = sprite(seat, art::house::seam, {.name = "crack", .at = {0, kRailMiddle}, .lift = 3, .hidden = true});
  box(chair.crack, kPaintable, kPaintableMiddle - Vec2{0, kRailMiddle});
  // Where the brush has been, the pink shows at once; the rest of the chair takes it as the painting ends.
  sprite(seat, art::house::chairPaint, {.name = "paint", .alpha = 0, .lift = 1})->add<CoatsLast>()->crack = chair.crack;
  const Obj strokes = sprite(seat, art::house::chairPaint, {.name = "strokes", .lift = 2});
  strokes->get<SpriteRenderer>()->masking = Masking::inside;
  List<Obj> dabs;
  for (int i = 0; i < kDabs; ++i) {
    const Obj dab = group(seat, {.name = "stroke" + std::to_string(i), .scale = kDabScale, .angle = i * 47.0F});
    const auto mask = dab->add<SpriteMask>();
    mask->sprite = art::house::paintSpot;
    mask->scope = strokes;
    dab->disable<SpriteMask>();
    dabs.push_back(dab);
  }
  // Splinters from the split lie on the rail's top, and the brush sweeps them away as it paints.
  chair.dustFridgeBack =
      sprite(seat, art::house::splinters, {.name = "dust", .at = {0, 2.92F}, .scale = 0.5F, .lift = 3});
  chair.dustFridgeBack->add<FadesWith>()->source = chair.crack;
  // Once the chair is mended, a child comes to sit on it, cheering, swinging her legs.
  chair.fridgeBack = group(seat, {.name = "cheering", .at = kCheering, .scale = kSitterScale, .hidden = true});
  // Her soft shadow lies on the seat under her, so that she sits on it rather than in front of it.
  sprite(chair.fridgeBack, art::effects::dot,
         {.at = {0, -0.3F}, .scale = {3.4F, 0.7F}, .color = rgb(0x7a4a2a), .alpha = 0.3F, .lift = 3});
  sprite(chair.fridgeBack, art::kitchen::child[2], {.at = {0, 1.68F}, .scale = 0.8F, .lift = 4});
  const Obj legs = sprite(chair.fridgeBack, art::house::childLegs, {.at = {0, -0.45F}, .scale = 0.8F, .lift = 5});
  animateOnShow(legs, Clip("swing").angle(legs, {{0, -3}, {0.6F, 3}, {1.2F, -3}}).looping());

  const Obj corner = group(kStage, {.name = "paintCorner", .at = kPaintCorner, .angle = kCornerTurn});
  const Obj brush = sprite(corner, art::house::wideBrush,
                           {.name = "brush",
                            .at = ChairRepair::kBrushRest.xy(),
                            .angle = kBrushLean - kCornerTurn,
                            .order = kViewOrder + 10});
  const Obj tip = group(brush, {.name = "bristles", .at = kBristles});
  circle(tip, kBristleReach, {}, Starts::off);
  const auto trail = tip->add<LeavesStrokes>();
  trail->crack = chair.crack;
  trail->dabs = dabs;
  boxAround(brush, Starts::off);
  chair.brush = item(brush);
  // The brush waits in view from the start, standing in its pot of pink paint on the floor beside the chair, and it
  // is only offered once the nails are in; put away, it stands in the pot again, and the pot stays.
  sprite(kStage, art::house::paintPot[0],
         {.name = "brushPot", .at = kBrushAt + kBrushInPot, .scale = 0.9F, .order = kViewOrder + 11});
  showWhenPutAway(
      sprite(kStage, art::house::wideBrush,
             {.name = "storedBrush", .at = kBrushAt, .angle = kBrushLean, .order = kViewOrder + 10, .hidden = true}),
      chair.brush);
  group(kStage, {.name = "twinklesEnd"})->add<TwinklesEndOnPickUp>();
  level.statusSlider->object()->setLocalPosition(kAquariumBar);
  level.statusSlider->object()->setScale(kAquariumBarScale);
}

}  // namespace scenes::house
