// The rack of four moulds, the twelve fruit pieces, the food colours, the water jug and the freeze button.
#include <string>

#include "art/ice.h"
#include "art/kitchen.h"
#include "art/slush.h"
#include "game/frame/heart_beat.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/hand.h"
#include "scenes/props/ice.h"
#include "scenes/props/pourers.h"
#include "scenes/props/slush_machine.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/frozen.h"
#include "sound/fx.h"

namespace scenes::frozen {
namespace {

using props::kParked;

// Where the level brings the rack, and where each mould stands on it.
constexpr Vec2 kRackPlace = Moulds::kMouldRack.xy();
constexpr std::array<float, level5::kMoulds> kMouldColumns{-2.1F, -0.7F, 0.7F, 2.1F};
constexpr float kMouldHeight = -0.6F;
constexpr float kMouldSize = 0.98F;
// Left of the rack, a hand's width clear of the first mould, so that holding it down hides none of the fruit.
constexpr Vec2 kFreezeButton{-4.45F, -0.9F};
constexpr std::array<Color, level5::kMoulds> kColours = props::kSlushTints;
constexpr Vec3 kBottleRack = Moulds::kColourRack;
// Side by side, the last clear of the rack's left end, so that no bottle stands over a mould.
constexpr std::array<Vec2, level5::kMoulds> kBottles{
    {{-4.0F, -1.05F}, {-2.8F, -1.05F}, {-1.6F, -1.05F}, {-0.4F, -1.05F}}};
// Each bottle's label shows a fruit of the board's of its colour, so that the syrup reads as the fruit frozen in it.
constexpr std::array kSyrups{art::slush::syrupStrawberry, art::slush::bottle[1], art::slush::syrupKiwi,
                             art::slush::syrupPlum};

// The fruits that were cut, in the order in which they were, one for each mould.
std::vector<int> fruitsCut(const level5& level) {
  std::vector<int> cut;
  for (int fruit = 0; fruit < level.cutting.fruitG.count(); ++fruit) {
    if (!level.cutting.fruitG[fruit]->shown()) cut.push_back(fruit);
  }
  return cut;
}

// The pieces take the pictures of the fruits that were cut, a fruit for each mould, when the first is put on the board.
class CutPieces final : public Component {
 public:
  Ref<level5> level;

  void onEnable() override {
    const std::vector<int> cut = fruitsCut(*level);
    for (int piece = 0; piece < level->itemP1.count(); ++piece) {
      const int mould = piece / 3;
      const int fruit = mould < std::ssize(cut) ? cut[mould] : mould;
      const Sprite picture = props::kFruits[fruit].pieces[piece % 3];
      level->itemP1[piece]->child(0)->setSprite(picture);
      level->itemsShadow1[piece]->setSprite(picture);
    }
  }
};

// A piece on the board is first drawn where the child's cut left its slice on the plate, as large and leaning as it
// lay there, and glides to its place on the board, so that the fruit cut is seen carried over rather than a second
// fruit appearing. Only its picture moves: where it is taken up, and how large a place a finger has to take it by,
// are its place on the board throughout.
class GlidesFromThePlate final : public Component {
 public:
  Ref<level5> level;
  int index = 0;

  void onEnable() override {
    time_ = kGlide;
    const std::vector<int> cut = fruitsCut(*level);
    const int mould = index / 3;
    if (mould >= std::ssize(cut)) return;
    const Obj slice = level->cutting.FruitList[cut[mould]]->find("body")->child(index % 3);
    const Obj piece = object();
    const Obj picture = piece->child(0);
    from_ = slice->position().xy() + slice->flourish.position.xy() - piece->position().xy();
    grow_ = (slice->toWorld().xAxis.length() / picture->toWorld().xAxis.length() - 1) * picture->scale().x;
    lean_ = slice->rotation().z + slice->flourish.rotation.z;
    if (lean_ > 180) lean_ -= 360;
    time_ = 0;
  }

  void onLateFrame() override {
    if (time_ >= kGlide) return;
    time_ = std::min(kGlide, time_ + world().frameTime());
    // Easing out of the plate and into the board, so that the whole way across is seen rather than a jump.
    const float t = time_ / kGlide;
    const float left = 1 - (t * t * (3 - (2 * t)));
    Flourish& drawn = object()->child(0)->flourish;
    drawn.position = Vec3{from_.x, from_.y} * left;
    drawn.scale = Vec3{grow_, grow_, 0} * left;
    drawn.rotation = Vec3{0, 0, lean_ * left};
  }

 private:
  static constexpr float kGlide = 1.0F;
  Vec2 from_;
  float grow_ = 0;
  float lean_ = 0;
  float time_ = kGlide;
};

// The frost over a frozen mould takes the colour that settled in it, paled as ice pales it, so that a mould poured
// pink is a pink ice lolly and not a white one.
class FrostKeepsTheColour final : public Component {
 public:
  void onLateFrame() override {
    const Obj mould = object();
    const Obj settled = mould->child(props::Mould::colour)->child(0);
    const Ref<Graphic> frost = mould->child(props::Mould::frozen)->get<Graphic>();
    Color tint{};
    for (int k = 0; k < level5::kMoulds; ++k) {
      if (settled->alpha() > 0 && settled->sprite() == art::ice::mouldColour[k]) tint = props::kSlushTints[k];
    }
    constexpr float kPaled = 0.25F;  // how much of the white of the ice is left over the colour
    frost->color = {tint.r + (1 - tint.r) * kPaled, tint.g + (1 - tint.g) * kPaled, tint.b + (1 - tint.b) * kPaled,
                    frost->color.a};
  }
};

void layOutRack(level5& level) {
  level.hanger3 = group(kStage, {.name = "hanger3", .at = Moulds::kMouldRackGone});
  const Obj rack = group(level.hanger3, {.name = "mouldRack"});
  sprite(rack, art::kitchen::tray, {.at = {0, kMouldHeight - 0.55F}, .scale = {1.45F, 0.24F}, .order = 40});
  for (int i = 0; i < level5::kMoulds; ++i) {
    const std::array<Sprite, 3> pieces{props::kFruits[i].pieces[0], props::kFruits[i].pieces[1],
                                       props::kFruits[i].pieces[2]};
    const Obj mould = props::mould(
        rack, pieces, {.name = std::to_string(i), .at = {kMouldColumns[i], kMouldHeight}, .scale = kMouldSize});
    mould->add<FrostKeepsTheColour>();
    // The water rises under the colour already poured, so that a mould keeps its clean colour rather than turning
    // grey where the pale water lies over it.
    mould->child(props::Mould::water)->setLift(1);
    // A piece drops its height in the world, which is more of the mould's own units the smaller the mould is drawn:
    // it waits that much higher, so that it settles on the mould's floor and not through its bottom.
    for (int piece = 0; piece < 3; ++piece) {
      const Obj waiting = mould->child(piece);
      waiting->setLocalPosition(waiting->localPosition() + Vec3{0, props::Mould::kPieceDrop * (1 / kMouldSize - 1)});
    }
    level.basketCollider.push_back(mould);
    for (int piece = 0; piece < 3; ++piece) level.itemsShadow1.push_back(mould->child(piece));
  }
  // Drawn a little larger than its picture, so that a small hand can hold it down.
  constexpr float kFreezeButtonSize = 1.23F;
  level.moulds.btn1 = pressable(sprite(
      rack, art::ice::freezeButton,
      {.name = "btn1", .at = kFreezeButton, .scale = kFreezeButtonSize, .order = props::kToolOrder, .hidden = true}));
  box(level.moulds.btn1, {1.6F, 1.6F}, {}, Starts::off);
  showWhenArmed(level.hanger3, level.moulds.btn1);
  level.machineSound2 = loopingAudio(rack, sound::frozen::freeze);
  level.moulds.makeIcecream = audio(rack, sound::frozen::holdToFreeze);

  std::vector<Vec2> moulds;
  for (const float x : kMouldColumns) moulds.push_back(kRackPlace + Vec2{x, kMouldHeight + 0.9F});
  props::handClip(level.handIndi, "handiNdiCol", moulds);
}

// Three pieces of each fruit lie on the board, side by side, inside its edges.
void layOutPieces(level5& level) {
  const Obj pieces = group(level.cutting.CuttingTray, {.name = "pieces", .at = {-0.78F, -0.45F}});
  for (int i = 0; i < level5::kPieces; ++i) {
    // Two rows, each of two fruits' pieces side by side, on the board and clear of the rack of moulds at its end.
    const int fruit = i / 3;
    const int column = (fruit % 2) * 3 + i % 3;
    const float gap = fruit % 2 == 0 ? 0 : 0.3F;  // between the two fruits of a row
    const Vec2 at{-2.37F + 0.66F * static_cast<float>(column) + gap, 0.5F - 0.9F * static_cast<float>(fruit / 2)};
    const Obj piece =
        group(pieces, {.name = std::to_string(i), .tag = level5::kPieceTag, .at = at, .order = 60, .hidden = true});
    sprite(piece, props::kFruits[0].pieces[0], {.scale = 0.28F});
    // A small piece is taken up by a finger's width round it; what it touches is still its own size.
    box(piece, {1, 0.9F}, {}, Starts::off)->grip = {1.3F, 1.25F};
    piece->add<HeartBeatAnimationEffect>()->setEnabled(false);
    level.itemP1.push_back(item(piece, {.pulses = false, .frozen = false}));
  }
  level.itemP1[0]->add<CutPieces>()->level = level;
  for (int i = 0; i < level5::kPieces; ++i) {
    const auto glides = level.itemP1[i]->add<GlidesFromThePlate>();
    glides->level = level;
    glides->index = i;
  }
}

void layOutColours(level5& level, const props::Kitchen& kitchen) {
  level.moulds.hanger = group(kStage, {.name = "hanger", .at = kBottleRack - Vec3{0, 10}});
  const props::Landing intoMoulds{
      .targets = level.basketCollider, .at = {0, 0.55F}, .width = 0.5F, .clearance = 1.1F, .needsContact = true};
  for (int i = 0; i < level5::kMoulds; ++i) {
    const Obj bottle =
        sprite(level.moulds.hanger, kSyrups[i],
               {.name = std::to_string(i), .tag = level5::kColourTag, .at = kBottles[i], .scale = 0.7F, .order = 41});
    props::aim(props::stream(bottle, {0, 1.62F}, {props::Flow::liquid, kColours[i], 0.7F}), intoMoulds);
    // A slim bottle takes presses a fingertip wider than it is; its contacts keep its outline.
    box(bottle, {1.4F, 3.2F}, {}, Starts::off)->grip = {1.8F, 3.2F};
    bottle->add<HeartBeatAnimationEffect>()->setEnabled(false);
    level.moulds.creams.push_back(item(bottle, {.pulses = false}));
    level.moulds.creamSprite.push_back(art::ice::mouldColour[i]);
    level.moulds.creamPos.push_back(kBottles[i]);
  }
  level.moulds.foodColor = audio(kitchen.sounds, sound::frozen::addColour);
  level.tickBtn = props::tickButton(kitchen.hud, "tickBtn", callback(Ref(level), &level5::tickPress1))->object();
  // Beside the rack, on the counter, rather than over the front of the moulds it closes.
  level.tickBtn->setLocalPosition({515, -90});
}

void layOutWater(level5& level) {
  const props::Landing intoMoulds{
      .targets = level.basketCollider, .at = {0, 0.55F}, .width = 0.5F, .needsContact = true};
  level.moulds.jug3 =
      props::pourer(kStage, props::kWater, intoMoulds, {.name = "jug3", .at = {Moulds::kMouldJug.x, kParked}});
  // The spout, which meets the moulds, is the jug's child 1.
  const Obj spout = group(level.moulds.jug3, {.name = "jug3Collider", .at = props::kWater.spout});
  spout->setSiblingIndex(1);
  box(spout, {1.1F, 1.4F}, {0, -0.4F}, Starts::off);
  spout->add<level5Collider>();
  spout->add<Body>();
  pressable(level.moulds.jug3, {});
  props::aim(streamOf(level.moulds.jug3),
             // High enough over the mould that the water is seen falling from the spout into it.
             {.targets = level.basketCollider,
              .at = {0, 0.55F},
              .width = 0.5F,
              .clearance = 2.2F,
              .needsContact = true,
              .endsCleanly = true,
              .nozzle = spout});
}

}  // namespace

void layOutMoulds(level5& level, const props::Kitchen& kitchen) {
  layOutRack(level);
  layOutPieces(level);
  layOutColours(level, kitchen);
  layOutWater(level);
}

}  // namespace scenes::frozen
