// The baked sheet is cut in three strips. The pin rolls each strip up, moving only up and down its column, and carries
// the roll to the plate.
#include "game/levels/roll_cake/rolling.h"

#include <algorithm>
#include <array>

#include "game/levels/roll_cake/roll_cake.h"

namespace game {
namespace {

constexpr Vec3 kFirstColumn{-0.7F, -2.3F};
constexpr Vec3 kSecondColumn{-2.3F, -2.3F};
constexpr Vec3 kThirdColumn{-3.65F, -2.3F};
// The pin pushes the roll up the strip ahead of it: the sheet winds onto the pin's front, the roll's foot tucked just
// behind the pin's far edge however small it still is, so that the two are seen to touch, with no strip between them,
// and the roll never rides on the pin's back.
constexpr float kPinHalfHeight = 0.54F;  // as the pin is drawn, thick, for small hands
constexpr float kRollHalfHeight = 0.6F;  // at its full size
constexpr float kRollClearOfPin = -0.2F;
Vec3 rollAheadOfPin(float grown) {
  return {0, kPinHalfHeight + kRollHalfHeight * grown + kRollClearOfPin};
}
// The strips' far edge, in the baking plate's space: a roll pushed up to it stays on the sheet.
constexpr float kStripsTop = 1.63F;
// The roll starts as a small curl at the pin and grows to its full size as the strip is rolled up into it.
constexpr float kRollScale = 0.8F;
constexpr float kFirstCurl = 0.4F;
// The fruit spread on a strip is rolled up inside it: it shows in the cream spiral of the roll's cut end, at most this
// many slices, each at this size.
constexpr int kSlicesInRoll = 2;
constexpr float kSliceScale = 0.3F;
constexpr std::array kSlicesOnRoll{Vec3{0.5F, -0.08F}, Vec3{0.5F, -0.4F}};
// The plate the rolls are carried to stands on the counter, well in front of the wall, so the log lies on it there.
constexpr Vec3 kPlateForRolls{3.99F, -0.5F};
// How far from the middle of a strip a slice of fruit is still on it.
constexpr float kOnTheStrip = 0.8F;
// The knife's cuts: each runs down the whole sheet, and the knife is held tip down with its tip this far below it.
constexpr float kCutLength = 3.12F;
constexpr float kStrokeTime = 0.55F;
constexpr Vec3 kKnifeOverTip{0.05F, 1.2F};

}  // namespace

void Rolling::addRules() {
  level_.rules().pinAcross(named("rollTool").when([this] { return !isPlateTurn; }));
  level_.rules().onPress(named("rollTool").when([this] { return isPlateTurn; }), [this](Obj pin) {
    level_.aimAt(plateRool, 1);
    pulse(pin, false);
  });
  level_.rules().onRelease(named("rollTool").when([this] { return isPlateTurn; }), [this](Obj pin) {
    level_.stopAiming(plateRool);
    pulse(pin, true);
  });
  level_.rules().onBegin(
      named("rollTool"), tagged(level3::kRollPieceTag),
      [this](Obj, Obj piece) {
        arrow1->hide();
        if (rollCount == 0) {
          roolMake1(piece);
        } else if (rollCount == 1) {
          roolMake2(piece);
        } else {
          roolMake3(piece);
        }
      },
      TouchRules::Hand::kept);
  level_.rules().onBegin(named("rollTool").when([this] { return isPlateTurn; }), named("plateRool"),
                         [this](Obj, Obj plate) { roolMoveToPlateFun(plate); });
}

void Rolling::setOutFrom(Vec3 column) const {
  const Obj parent = roolTool->parent();
  const Vec2 home = parent ? parent->toWorld()(Vec2{column.x, column.y}) : Vec2{column.x, column.y};
  roolTool->get<DragTool>()->startPos = {home.x, home.y, roolTool->position().z};
}

// The pin sets out from each new column, so that a finger still down after a roll cannot glide it back to the last.
Routine Rolling::roolToolCome() {
  // Raised for rolling, so the pin waits on the counter below it, clear of its feet.
  slide(level_.machine3, {-2.23F, 0.77F});
  slide(plateRool, kPlateForRolls);
  // What was spread on the sheet is drawn on the cut layer from now on; its strips wait under the whole sheet.
  cutLayer->show();
  for (const Obj part : cutLayer->children()) part->hide();
  co_await seconds(0.4F);
  co_await cutTheSheet();
  slide(roolTool, kFirstColumn);
  offer(roolTool);
  setOutFrom(kFirstColumn);
  arrow1->show();
  arrow1->get<Animation>()->play("arrowAni1");
  level_.makeRools->play();
  for (const Obj piece : roolMask1->children()) {
    arm(piece);
    piece->disable<SpriteMask>();
  }
}

Routine Rolling::cutTheSheet() {
  knife->show();
  for (const Obj line : knifeLines) {
    const Vec3 top = line->localPosition();
    line->show();
    for (int frame = 0; frame <= static_cast<int>(kStrokeTime * kFramesPerSecond); ++frame) {
      const float done = std::min(1.0F, static_cast<float>(frame) / (kStrokeTime * kFramesPerSecond));
      line->setScale({1, std::max(done, 0.01F), 1});
      knife->setLocalPosition(top + Vec3{0, -kCutLength * done} + kKnifeOverTip);
      co_await nextFrame();
    }
  }
  // Lifted away, and the cut sheet lies as three strips, a gap of paper between each two.
  slide(knife, knife->localPosition() + Vec3{1.5F, 2.5F}, 0.3F);
  co_await seconds(0.3F);
  knife->hide();
  level_.bakedLayer->hide();
  for (const Obj line : knifeLines) line->hide();
  for (const Obj part : cutLayer->children()) part->show();
  co_await seconds(0.3F);
}

Routine Rolling::nextRoll(Vec3 column, std::string_view clip, Obj pieces) {
  co_await seconds(0.5F);
  slide(roolTool, column);
  setOutFrom(column);
  co_await seconds(0.5F);
  offer(roolTool);
  arrow1->show();
  arrow1->get<Animation>()->play(clip);
  for (const Obj piece : pieces->children()) {
    arm(piece);
    piece->disable<SpriteMask>();
  }
  MaskCounter = 0;
}

Routine Rolling::roolToolCome2() {
  return nextRoll(kSecondColumn, "arrowAni2", roolMask2);
}

Routine Rolling::roolToolCome3() {
  return nextRoll(kThirdColumn, "arrowAni3", roolMask3);
}

void Rolling::roolMake1(Obj piece) {
  roolMake(piece, roolMask1, 0);
}

void Rolling::roolMake2(Obj piece) {
  roolMake(piece, roolMask2, 1);
}

void Rolling::roolMake3(Obj piece) {
  roolMake(piece, roolMask3, 2);
}

void Rolling::roolMake(Obj piece, Obj pieces, int roll) {
  const int count = pieces->childCount();
  ++MaskCounter;
  level_.handIndi->hide();
  level_.rubSound->keepPlaying();
  piece->enable<SpriteMask>();
  disarm(piece);
  const Obj rolled = roolsCut[roll];
  if (!rolled->shown()) fillRoll(rolled, pieces);
  rolled->show();
  const float grown = kFirstCurl + (1 - kFirstCurl) * static_cast<float>(MaskCounter) / static_cast<float>(count);
  rolled->setScale(kRollScale * grown);
  placeAheadOfPin(rolled);
  level_.advanceBar(1.0F / static_cast<float>(count));
  if (MaskCounter < count) return;

  // What was baked on the strip is inside the roll now.
  for (const Obj fruit : fruitOn(pieces)) fruit->hide();

  retire(roolTool);
  level_.clearBar();
  level_.burst();
  level_.CoinMove();
  level_.completion->play();
  level_.rubSound->stop();
  level_.start(roolToolBlink());
}

void Rolling::placeAheadOfPin(Obj rolled) const {
  const float grown = rolled->scale().y / kRollScale;
  Vec3 at = roolTool->localPosition() + rollAheadOfPin(grown);
  at.y = std::min(at.y, stripsTop() - kRollHalfHeight * grown);
  rolled->setLocalPosition(at);
}

void Rolling::keepRollAhead() const {
  if (rollCount >= std::ssize(roolsCut) || MaskCounter <= 0) return;
  const Obj pieces = rollCount == 0 ? roolMask1 : rollCount == 1 ? roolMask2 : roolMask3;
  const Obj rolled = roolsCut[rollCount];
  if (MaskCounter >= pieces->childCount() || !rolled->shown() || rolled->parent() == roolTool) return;
  placeAheadOfPin(rolled);
}

float Rolling::stripsTop() const {
  const Obj plate = level_.machine3;
  return plate->localPosition().y + kStripsTop * plate->scale().y;
}

// The whole strip rolled, the roll lies at the sheet's far edge and the pin backs away from it, to be taken with the
// roll ahead of it to the plate.
Routine Rolling::roolToolBlink() {
  const Obj rolled = roolsCut[rollCount];
  Vec3 rollAt = rolled->localPosition();
  rollAt.y = stripsTop() - kRollHalfHeight;
  rolled->setLocalPosition(rollAt);
  slide(roolTool, {roolTool->localPosition().x, rollAt.y - rollAheadOfPin(1).y, roolTool->localPosition().z},
        kSlideTime);
  co_await seconds(kSlideTime);
  const Vec3 at = rolled->position();
  rolled->setParent(roolTool);
  rolled->setPosition(at);
  offer(roolTool);
  isPlateTurn = true;
}

void Rolling::roolMoveToPlateFun(Obj /*plate*/) {
  isPlateTurn = false;
  roolsCut[rollCount]->hide();
  const Obj served = plateRool->child(rollCount);
  fillRoll(served, rollCount == 0 ? roolMask1 : rollCount == 1 ? roolMask2 : roolMask3);
  served->show();
  disarm(plateRool);
  retire(roolTool);
  level_.celebrate();
  const int rolled = rollCount++;
  if (rolled == 0) {
    level_.start(roolToolCome2());
  } else if (rolled == 1) {
    level_.start(roolToolCome3());
  } else {
    slide(roolTool, {-2.3F, -12});
    slide(level_.machine3, {-2.23F, -10.3F});
    level_.start(level_.glazeAndCups.colorCome());
  }
}

List<Obj> Rolling::fruitOn(Obj pieces) const {
  const float middle = pieces->child(0)->localPosition().x;
  List<Obj> on;
  for (const Obj fruit : level_.toppings.newFrut) {
    if (fruit && std::abs(fruit->localPosition().x - middle) < kOnTheStrip) on.push_back(fruit);
  }
  return on;
}

// The slices show on the roll's face, each kind of fruit once, the last dropped first.
void Rolling::fillRoll(Obj roll, Obj pieces) const {
  for (const Obj old : roll->children()) {
    if (old->name == "fruit") old->destroy();
  }
  List<Sprite> kinds;
  const List<Obj> on = fruitOn(pieces);
  for (auto fruit = on.rbegin(); fruit != on.rend() && std::ssize(kinds) < kSlicesInRoll; ++fruit) {
    if (std::ranges::find(kinds, (*fruit)->sprite()) == kinds.end()) kinds.push_back((*fruit)->sprite());
  }
  for (int i = 0; i < std::ssize(kinds); ++i) {
    const Obj slice = Object::create("fruit", roll);
    slice->add<SpriteRenderer>()->sprite = kinds[i];
    slice->setLift(1);
    slice->setScale(kSliceScale);
    slice->setLocalPosition(kSlicesOnRoll.at(i));
  }
}

}  // namespace game
