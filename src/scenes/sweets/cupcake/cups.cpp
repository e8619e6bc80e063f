// The dough on the counter and its pieces, the paper cups, the tray that takes them, and the shape press.
#include <algorithm>
#include <string>

#include "art/cupcake.h"
#include "engine/ease.h"
#include "scenes/props/baking_tray.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/cupcake/cupcake.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::cupcake {
namespace {

using props::kParked;

constexpr Vec2 kDoughPlace{4.7F, -2.1F};
constexpr int kDoughOrder = 5;
constexpr int kCupOrder = 36;
constexpr float kTrayX = 4.39F;
constexpr float kCupInTray = 0.7F;      // its scale there,
constexpr Vec2 kRimOverWell{0, 0.75F};  // and where that puts its pivot

// Shows the object's child 0 for as long as the object can be picked up.
class ShownWhileArmed final : public Component {
 public:
  void onLateFrame() override { object()->child(0)->setActive(object()->get<Shape>()->enabled()); }
};

// The cuts show in the dough as far as the knife has gone.
class ShowsTheCuts final : public Component {
 public:
  Ref<level2> level;
  void onLateFrame() override {
    if (pointer().held() == level->knife2) object()->setAlpha(std::max(object()->alpha(), level->fillValue / 0.9F));
  }
};

void addDough(const Ref<level2>& owner) {
  level2& level = *owner;
  level.mixtureTable = sprite(kStage, art::cupcake::dough,
                              {.name = "mixtureTable", .at = kDoughPlace, .alpha = 0, .order = kDoughOrder});
  sprite(level.mixtureTable, art::cupcake::doughCuts, {.name = "cuts", .alpha = 0, .lift = 1})
      ->add<ShowsTheCuts>()
      ->level = owner;
  props::heapsUp(level.mixtureTable, {0.6F, 0});
  box(level.mixtureTable, {5, 3.4F}, {0.2F, 0.5F}, Starts::off);
  props::aim(
      props::streamOf(level.batter.bowl),
      {.targets = {level.mixtureTable}, .at = {0.4F, 0}, .width = 1.4F, .clearance = 1.9F, .needsContact = true});
  level.knife2 = item(props::knife(kStage, {.name = "knife2", .at = {-3.55F, kParked}}));

  for (int i = 0; i < level2::kCups; ++i) {
    const Vec2 cut{1.9F * static_cast<float>(i % 3 - 1), i < 3 ? 0.8F : -0.6F};
    const Obj piece = sprite(kStage, art::cupcake::piece,
                             {.tag = level2::kPieceTag, .at = kDoughPlace + cut, .order = kDoughOrder, .hidden = true});
    box(piece, {2.2F, 2}, {}, Starts::off);
    // A piece that is put back stops pulsing, and only its glow tells it from the five others.
    sprite(piece, art::cupcake::pieceGlow, {.lift = -1, .hidden = true});
    piece->add<ShownWhileArmed>();
    level.itemP.push_back(item(piece));
  }
}

// It is laid out once the batter is whisked, and cleared away with the last piece.
void addPastryMat(const level2& level) {
  const Obj mat = sprite(kStage, art::cupcake::pastryMat, {.at = kDoughPlace, .order = kDoughOrder - 2});
  props::comesUpWhile(mat, [batter = level.batter.bowlItems[BatterStage::kBatterLayer], dough = level.mixtureTable,
                            pieces = level.itemP] {
    return batter->alpha() >= 1 && (dough->active() || std::ranges::any_of(pieces, props::isOnStage));
  });
}

// The square of dough is pressed down into the cup as it is rubbed: it flattens and sinks while the smooth batter
// takes its place, rather than fade where it lay.
class PressedIn final : public Component {
 public:
  void onLateFrame() override {
    const float left = std::clamp(object()->alpha(), 0.0F, 1.0F);
    object()->setScale({1 + kSpreads * (1 - left), kFlat + (1 - kFlat) * left, 1});
    object()->setLocalPosition({0, kSinks * (1 - left)});
  }

 private:
  static constexpr float kSpreads = 0.12F;
  static constexpr float kFlat = 0.3F;
  static constexpr float kSinks = -0.25F;
};

// The paper cups wait in two rows at the left of the counter, small, from the moment the dough is cut: each goes up to
// where it is filled and comes back filled, and later goes up again to be carried to the tray. The steps send a cup
// away under the stage and bring it up from there; it is seen gliding between its place in the rows and where it is
// worked instead, so that a child always sees the cups still to come and where the next one comes from.
class WaitsInTheRows final : public Component {
 public:
  List<Obj> pieces;
  Vec2 waits;  // its place in the rows

  void onLateFrame() override {
    const Obj cup = object();
    const Vec2 at = cup->position().xy();
    const bool cut = std::ranges::any_of(pieces, [](Obj piece) { return piece->active(); });
    const bool waiting = cup->active() && (cut || cup->child(level2::kSmoothPiece)->alpha() > 0);
    if (!waiting) {
      cup->flourish.position = cup->flourish.scale = {};
      return;
    }
    const float up = std::clamp((at.y - kParked) / (kWorked.y - kParked), 0.0F, 1.0F);
    const float t = eased(Ease::easeInOutSine, up);
    const Vec2 seen = waits + (kWorked - waits) * t;
    cup->flourish.position = {seen.x - at.x, seen.y - at.y, 0};
    cup->flourish.scale = cup->scale() * ((kSmall + (1 - kSmall) * t) - 1);
  }

 private:
  static constexpr Vec2 kWorked = level2::kCupPlace.xy();  // where the steps fill it and hand it over
  static constexpr float kSmall = 0.46F;                   // its size in the rows
};

// Cup 0 is taken first: it waits at the front, nearest to where the cups are worked.
Vec2 placeInTheRows(int number) {
  constexpr float kLeft = -8.1F;
  constexpr float kApart = 1.2F;
  const int column = 2 - number % 3;
  return {kLeft + kApart * static_cast<float>(column), number < 3 ? -2.35F : -1.05F};
}

Obj paperCup(int number, const List<Obj>& pieces) {
  const Obj cup = sprite(kStage, art::cupcake::cup[number],
                         {.name = "cup",
                          .tag = level2::kCupTag,
                          .at = {-3.33F, kParked},
                          .scale = 1.25F,
                          .order = kCupOrder,
                          .lift = number < 3 ? 1 : 0});
  const auto waits = cup->add<WaitsInTheRows>();
  waits->pieces = pieces;
  waits->waits = placeInTheRows(number);
  sprite(cup, art::cupcake::cupPiece, {.hidden = true})->add<PressedIn>();
  sprite(cup, art::cupcake::cupBatter, {.alpha = 0});
  box(cup, {2, 1.8F}, {0, -0.25F}, Starts::off)->grip = {2.6F, 2.4F};
  return item(cup);
}

// No step brings it in or takes it away. Its grip is wide, so that a press on the next cup finds it wherever the last
// one left it.
Obj rubbingHand() {
  const Obj hand = group(kStage, {.name = "handRub", .at = {-1.1F, -1.5F}, .order = props::kToolOrder});
  sprite(hand, art::cupcake::rubHand, {.at = {0.3F, -0.1F}, .hidden = true});
  box(hand, {1.6F, 1.8F}, {}, Starts::off)->grip = {8, 7};
  hand->add<ShownWhileArmed>();
  return item(hand, {.pulses = false});
}

// The children are, by index, the filling, the frosting, the batter and the baked top; they draw in the order in which
// they are made in the kitchen. The shapes of the six tile the tray, so that a nozzle is always over exactly one.
Obj placeOnTray(Obj tray, int number) {
  const Vec2 well = props::kWells.at(number);
  const bool inFront = number >= 3;
  const Obj place = sprite(tray->child(1), art::cupcake::cup[number],
                           {.name = "place" + std::to_string(number),
                            .tag = level2::kTargetTag,
                            .at = well + kRimOverWell,
                            .scale = kCupInTray,
                            .lift = inFront ? 3 : 0});
  place->disable<Graphic>();
  sprite(place, art::cupcake::cupCream[0], {.name = "filling", .alpha = 0, .lift = 1});
  sprite(place, art::cupcake::cupFrosting[0], {.name = "frosting", .alpha = 0, .lift = 2});
  sprite(place, art::cupcake::cupBatter, {.hidden = true});
  sprite(place, art::cupcake::cupBaked, {.alpha = 0});

  constexpr Vec2 kCell{1.9F, 1.9F};
  constexpr float kBetweenRows = -0.3F;
  const Vec2 middle{kCell.x * static_cast<float>(number % 3 - 1), kBetweenRows + (inFront ? -kCell.y : kCell.y) / 2};
  box(place, kCell / kCupInTray, (middle - place->localPosition().xy()) / kCupInTray, Starts::off);
  return place;
}

// The press is lifted off the tray rather than gone in a frame: as the step puts it away, a picture of it rises from
// where it stood and fades, and the cups it has made are seen under it.
class LiftsOff final : public Component {
 public:
  Obj press;

  void onLateFrame() override {
    const Obj ghost = object()->child(0);
    if (press->active()) {
      wasUp_ = props::isOnStage(press);
      stood_ = press->position();
      return;
    }
    if (!wasUp_) return;
    if (lifted_ == 0) ghost->show();
    lifted_ = std::min(1.0F, lifted_ + world().frameTime() / kLifting);
    const float t = eased(Ease::easeOutQuad, lifted_);
    ghost->setPosition(stood_ + Vec3{0, kRise * t, 0});
    ghost->setAlpha(1 - lifted_);
    if (lifted_ >= 1) {
      ghost->hide();
      wasUp_ = false;
    }
  }

 private:
  static constexpr float kLifting = 0.5F;  // seconds
  static constexpr float kRise = 1.6F;
  Vec3 stood_;
  bool wasUp_ = false;
  float lifted_ = 0;
};

}  // namespace

bool isSeen(Obj cup) {
  return props::isOnStage(cup) || (cup && cup->shown() && cup->flourish.position != Vec3{});
}

void layOutCups(Ref<level2> level, const props::Kitchen& kitchen, const ByHand& byHand) {
  byHand([&] {
    addDough(level);
    addPastryMat(*level);
  });
  level->tray = item(props::bakingTray(kStage, art::cupcake::trayDough, {kTrayX, kParked}));
  for (int i = 0; i < level2::kCups; ++i) level->CupsT.push_back(placeOnTray(level->tray, i));
  byHand([&] {
    for (int i = 0; i < level2::kCups; ++i) level->cups.push_back(paperCup(i, level->itemP));
    level->handRub = rubbingHand();
  });
  level->rubSound = audio(kitchen.sounds, sound::fx::rub);
  level->selectAnyFruit = audio(kitchen.sounds, sound::voice::pickAFruit);
}

void layOutShapePress(Ref<level2> level) {
  const Obj press =
      sprite(kStage, art::cupcake::press, {.name = "shapes", .at = {-2.23F, kParked}, .order = kCupOrder});
  props::shadow(press, -1.75F, 5.6F);
  box(press, {3, 2.6F}, {}, Starts::off)->grip = {5.6F, 3.6F};
  level->shapes = item(press);
  const Obj lifting = group(kStage, {.name = "pressLifting"});
  sprite(lifting, art::cupcake::press, {.order = kCupOrder, .hidden = true});
  lifting->add<LiftsOff>()->press = press;
  props::soundCue(
      press, [press] { return pointer().held() == press; }, sound::voice::makeShapes);
  props::soundCue(
      press, [press] { return press->flourish.position.y > 0; }, sound::fx::rub);  // as it is shaken

  level->mixtureTable->hide();
  // The press comes down square over the tray, where the step sets it, each of its cutters over a round of dough.
  level->tray->setLocalPosition({kTrayX, -1.31F});
  level->tray->child(0)->show();
  level->tray->child(1)->hide();
  for (const Obj place : level->CupsT) {
    place->enable<Graphic>();
    place->child(level2::kSetCup)->show();
  }
}

}  // namespace scenes::cupcake
