// The sprinkles, stamped on the rolls in their cup, and the cake that is eaten in three bites.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "art/ui.h"
#include "game/frame/sound_bank.h"
#include "game/stages/slush_glass.h"
#include "scenes/props/bakeware.h"
#include "scenes/props/counter.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::roll_cake {
namespace {

constexpr const char* kStampName = "stamp";
constexpr Vec2 kTreatPlace = level3::kDecoratedPlate.xy();
constexpr int kTreatOrder = 40;
// The cup of rolls is served large, the finished dish the children have come for.
constexpr float kTreatScale = 1.0F;
constexpr int kStampOrder = 60;
constexpr std::array<Vec2, 6> kCells{
    {{-0.84F, 1.72F}, {0.84F, 1.72F}, {-0.84F, 0}, {0.84F, 0}, {-0.84F, -1.72F}, {0.84F, -1.72F}}};
constexpr Vec2 kTrayOffset{2.15F, -0.1F};  // from the grid's place to the middle of its tray
constexpr float kTileScale = 1.12F;        // the tray, so that each sprinkle's tile is 116 px wide, for a small finger

constexpr Vec2 onCanvas(Vec2 place) {
  return place * kCanvasUnitsPerUnit;
}

// The grid is the tray; each of its slots holds one button, named by its sprinkle.
Obj sprinkleGrid(Ref<level3> level) {
  const Obj controls = canvas("sprinkles");
  const Vec2 parked = kGridAnchor + Vec2{11, 0};
  level->decGrid = group(controls, {.name = "decGrid", .at = onCanvas(parked)});
  const Obj tray =
      image(level->decGrid, art::kitchen::tray, {.name = "grid", .at = onCanvas(kTrayOffset), .scale = kTileScale});
  for (int i = 0; i < std::ssize(kCells); ++i) {
    const Obj slot = group(tray, {.name = "slot" + std::to_string(i), .at = onCanvas(kCells.at(i))});
    const auto choice = button(slot, art::ui::tile, {.name = std::to_string(i)});
    image(choice->object(), art::roll_cake::sprinkle[i], {.scale = 1.3F});
    choice->onClick.add(level, &level3::SelectIngredient);
  }
  return controls;
}

// When the treat is shown, it takes the looks of the decorated plate that it replaces: each roll its glaze and the
// fruit rolled up in it, the dish the one chosen, and the sprinkles stamped, each on the roll it was pressed on, so it
// goes with that bite. The log is eaten from its back end, a roll to a bite, and the rolls with the child's fruit in
// them are laid at its front, so what is left shows its cream spiral with that fruit to the last bite. Each bite
// leaves a round, toothed mark on the end of the roll behind it and its crumbs in the dish.
class Serving final : public Component {
 public:
  Ref<level3> level;

  void onEnable() override {
    const Obj plate = level->rolling.plateRool;
    const List<Obj>& made = level->glazeAndCups.roolP;
    bites_.clear();
    for (int i = 0; i < level3::kRolls; ++i) bites_.push_back(object()->child(i));
    // The plate's rolls from left to right, those without fruit first, as the bites take them.
    List<Obj> order = made;
    std::ranges::sort(order, {}, [](Obj roll) { return roll->position().x; });
    std::ranges::stable_partition(order, [](Obj roll) { return !hasFruit(roll); });
    for (int i = 0; i < level3::kRolls; ++i) {
      const Obj roll = order[i];
      const Obj glaze = roll->find("glaze");
      const Obj coat = bites_[i]->child(kGlaze);
      coat->setSprite(glaze->sprite());
      coat->setActive(glaze->alpha() > 0);
      copyFruit(roll, bites_[i]);
      bites_[i]->child(kSprinkles)->hide();
      bites_[i]->find(kBiteMark)->disable<SpriteMask>();
      object()->find("bitten" + std::to_string(i))->hide();
    }
    const Obj cup = plate->child(level3::kPlateCup);
    const Obj servedCup = object()->find("cup");
    servedCup->setSprite(cup->sprite());
    servedCup->child(0)->setSprite(cup->child(0)->sprite());
    for (const Obj stamp : level->rollDec->children()) {
      const Vec3 at = stamp->position();
      const Obj on = nearest(made, at);
      const Obj bite = bites_[std::ranges::find(order, on) - order.begin()];
      stamp->setParent(bite);
      stamp->setPosition(bite->position() + (at - on->position()));
      if (const auto picture = stamp->get<SpriteRenderer>()) picture->masking = Masking::outside;
    }
    pourFor(level->secondSet.CurrentGlass);
    growFromThePlate(plate, order);
  }

  // Once a roll is eaten, its crumbs show where it sat, and the roll behind it shows the bite.
  void onFrame() override {
    int left = 0;
    for (int i = 0; i < std::ssize(bites_); ++i) {
      if (!bites_[i]->shown()) {
        object()->find("bitten" + std::to_string(i))->show();
        if (i + 1 < std::ssize(bites_) && !bites_[i + 1]->find(kBiteMark)->get<SpriteMask>()->enabled()) {
          bites_[i + 1]->find(kBiteMark)->enable<SpriteMask>();
          showInside(bites_[i + 1]);
        }
      }
      left += bites_[i]->shown() ? 1 : 0;
    }
    drink(static_cast<float>(left) / static_cast<float>(std::max<int>(1, std::ssize(bites_))));
  }

  static constexpr const char* kBiteMark = "biteMark";
  static constexpr const char* kInside = "bittenInside";
  // The inside shows the cut end's layers, moved from the cut end to where the bite is.
  static constexpr Vec3 kCutEnd{0.5F, 0, 0};
  static constexpr Vec3 kInsideAt{-0.55F, 0.05F, 0};

  // Inside the bite the roll shows what it is made of: its sponge and the cream spiral with what was shaken on it,
  // as on its cut end, seen only where the bite has been taken.
  static void showInside(Obj roll) {
    const Obj inside = roll->find(kInside);
    const Obj sponge = inside->child(0);
    sponge->get<SpriteRenderer>()->color = roll->get<SpriteRenderer>()->color;
    const auto lay = [inside](Sprite picture, Color colour, Vec3 at, Vec3 scale) {
      const Obj part = Object::create("inside", inside);
      const auto drawn = part->add<SpriteRenderer>();
      drawn->sprite = picture;
      drawn->color = colour;
      drawn->masking = Masking::inside;
      part->setLift(1);
      part->setLocalPosition(at);
      part->setScale(scale);
    };
    for (const Obj part : roll->children()) {
      const bool layer = part->name == "filling" || part->name == "cream" || part->name == "fruit";
      const auto drawn = part->get<SpriteRenderer>();
      if (!layer || !part->shown() || !drawn) continue;
      lay(drawn->sprite, drawn->color, part->localPosition() - kCutEnd, part->scale());
    }
    inside->show();
  }

 private:
  enum BiteChild { kGlaze, kSprinkles };

  List<Obj> bites_;
  // The slush the child made beside the cake is drunk with it: each bite takes a sip, the colours sinking together,
  // and the ice and cream on top go with the first. After the last the glass is empty.
  Obj glass_;
  List<std::pair<Ref<Image>, float>> slush_;
  float sipped_ = 1;

  void pourFor(Obj glass) {
    glass_ = glass && glass->shown() ? glass : Obj{};
    slush_.clear();
    sipped_ = 1;
    if (!glass_) return;
    for (const Obj layer : glass_->child(SlushGlass::kLayersChild)->children()) {
      if (const Ref<Image> band = layer->get<Image>()) slush_.emplace_back(band, band->fill);
    }
  }

  void drink(float left) {
    if (!glass_) return;
    constexpr float kSip = 0.02F;  // of the glass a frame, so a sip is seen going down
    sipped_ = std::max(left, sipped_ - kSip);
    for (const auto& [band, full] : slush_) band->fill = full * sipped_;
    if (left < 1) {
      for (const char* top : {"ice", "cream", "garnish"}) {
        const Obj thing = glass_->find(top);
        if (thing) thing->setAlpha(std::max(0.0F, std::min(1.0F, thing->alpha()) - kSip * 4));
      }
    }
  }

  // The dish is served from where it stood on the plate, at the plate's size, and grows to its place before the
  // children, each roll from where it lay: nothing is seen to jump.
  void growFromThePlate(Obj plate, const List<Obj>& order) const {
    const Obj treat = object();
    const float ratio = plate->scale().x / treat->scale().x;
    const Vec3 offset = (plate->localPosition() - treat->localPosition()) * (1 / treat->scale().x);
    constexpr float kServed = 0.45F;
    for (const Obj part : treat->children()) {
      if (part->name == "audience") continue;
      const auto bite = std::ranges::find(bites_, part);
      const Vec3 from = bite == bites_.end() ? part->localPosition() : order[bite - bites_.begin()]->localPosition();
      tween::moveFrom(part,
                      {.position = offset + from * ratio, .time = kServed, .ease = Ease::easeOutSine, .local = true});
      tween::scaleFrom(part, {.scale = part->scale() * ratio, .time = kServed, .ease = Ease::easeOutSine});
    }
  }

  static Obj nearest(const List<Obj>& things, Vec3 to) {
    return std::ranges::min(things, {}, [to](Obj thing) { return (thing->position() - to).length(); });
  }

  static bool hasFruit(Obj roll) {
    return std::ranges::any_of(roll->children(), [](Obj part) { return part->name == "fruit"; });
  }

  static void copyFruit(Obj from, Obj to) {
    for (const Obj old : to->children()) {
      if (old->name == "fruit") old->destroy();
    }
    for (const Obj fruit : from->children()) {
      if (fruit->name != "fruit") continue;
      const Obj slice = Object::create("fruit", to);
      const auto picture = slice->add<SpriteRenderer>();
      picture->sprite = fruit->sprite();
      picture->masking = Masking::outside;
      slice->setLift(1);
      slice->setScale(fruit->scale());
      slice->setLocalPosition(fruit->localPosition());
    }
  }
};

// The rolls sit in their dish as they did on the plate, the dish's front over their bottoms.
Obj treat(Ref<level3> level) {
  const Obj eaten = group(counterOf(level), {.name = "cakeEat",
                                             .tag = level3::kTreatTag,
                                             .at = kTreatPlace,
                                             .scale = kTreatScale,
                                             .order = kTreatOrder,
                                             .hidden = true});
  // The log lies as on the plate, each roll over the cut end of the one to its left; it is eaten from the left, so
  // the front end and its spiral stay to the last bite.
  const std::array places{Vec2{kDishOnPlate.x - kLogSpacing, kLogInDish}, Vec2{kDishOnPlate.x, kLogInDish},
                          Vec2{kDishOnPlate.x + kLogSpacing, kLogInDish}};
  // Where a bite is taken out of a roll's back end, over its glaze, once the roll behind it is eaten.
  constexpr Vec2 kBiteMarkAt{-0.9F, 0.4F};
  constexpr float kBiteMarkSize = 0.95F;
  for (int i = 0; i < level3::kRolls; ++i) {
    const Obj roll = sprite(eaten, art::roll_cake::roll,
                            {.name = "bite" + std::to_string(i), .at = places.at(i), .lift = kRollLift.at(i)});
    sprite(roll, art::roll_cake::glaze[0], {.at = {0, 0.25F}, .lift = 2});
    sprite(roll, art::roll_cake::sprinkle[0], {.at = {0.1F, 0.45F}, .scale = 0.8F, .lift = 3});
    const Obj mark = group(roll, {.name = Serving::kBiteMark, .at = kBiteMarkAt, .scale = kBiteMarkSize});
    mark->add<SpriteMask>()->sprite = art::bakery::bite;
    mark->disable<SpriteMask>();
    const Obj inside =
        group(roll, {.name = Serving::kInside, .at = Serving::kInsideAt.xy(), .lift = 4, .hidden = true});
    sprite(inside, art::roll_cake::rollBitten, {})->get<SpriteRenderer>()->masking = Masking::inside;
    // The bite takes the sponge, its glaze and sprinkles alike.
    for (const Obj part : {roll, roll->child(0), roll->child(1)})
      part->get<SpriteRenderer>()->masking = Masking::outside;
  }
  rollDish(eaten, 0, {.name = "cup", .at = kDishOnPlate, .scale = kDishScale, .lift = 1});
  for (int i = 0; i < level3::kRolls; ++i) {
    // What is left sits on the dish's floor below where the roll was.
    sprite(eaten, art::roll_cake::rollCrumbs,
           {.name = "bitten" + std::to_string(i), .at = {places.at(i).x, kDishOnPlate.y + 0.05F}, .lift = 2});
  }
  eaten->add<Serving>()->level = level;
  box(eaten, {4.4F, 3.6F}, {-0.2F, 0.2F}, Starts::off);
  props::praiseWhenEaten(eaten, eaten->child(level3::kRolls - 1));
  return pressable(eaten);
}

// A sprinkle pressed just over or beside the cake lands on the roll nearest to it, on its top, not in the air
// above it nor over the spiral of its cut end.
class OnTheRolls final : public Component {
 public:
  Ref<level3> level;

  void onLateFrame() override {
    const List<Obj>& rolls = level->glazeAndCups.roolP;
    if (rolls.empty()) return;
    // How far from a roll's middle a stamp may stand: along its body, up to a stamp's half-width short of its cut
    // end, so the spiral at the log's front stays in sight.
    constexpr float kBackmost = 0.7F;
    constexpr float kFrontmost = 0.3F;
    constexpr float kHeight = 0.22F;
    for (const Obj stamp : object()->children()) {
      const Vec3 at = stamp->localPosition();
      const Obj roll = std::ranges::min(rolls, {}, [at](Obj one) { return (one->localPosition() - at).length(); });
      const Vec3 middle = roll->localPosition();
      const Vec3 kept{std::clamp(at.x, middle.x - kBackmost, middle.x - kFrontmost),
                      std::clamp(at.y, middle.y - kHeight, middle.y + kHeight), at.z};
      if (kept != at) stamp->setLocalPosition(kept);
    }
  }
};

// The pin lets the roll off in front of it onto the plate and steps off the plate onto the counter just in front of
// it, clear of the plate, the rolls served there and the oven, so that it never lies across the rolls. The level then
// takes it on along the counter's front to the next strip; after the last roll it takes it away at once.
class LiftsOffThePlate final : public Component {
 public:
  Obj plate;

  void onLateFrame() override {
    int served = 0;
    for (int roll = 0; roll < level3::kRolls; ++roll) served += plate->child(roll)->shown() ? 1 : 0;
    if (served > served_ && served < level3::kRolls) {
      constexpr Vec3 kInFrontOfThePlate{0, -1.5F, 0};
      constexpr float kLifted = 0.3F;
      slide(object(), plate->localPosition() + kInFrontOfThePlate, kLifted);
    }
    served_ = served;
  }

 private:
  int served_ = 0;
};

}  // namespace

void layOutServing(Ref<level3> level, const props::Kitchen& kitchen) {
  sprinkleGrid(level);
  DecorationStage& sprinkles = level->decoration;
  for (const Picture& picture : art::roll_cake::sprinkle) sprinkles.AppliedIng.push_back(picture);
  sprinkles.IngredientPrefabe = sprite(kStage, art::roll_cake::sprinkle[0],
                                       {.name = kStampName, .scale = 1.3F, .order = kStampOrder, .hidden = true});
  sprinkles.decApplySound = audio(kitchen.sounds, sound::fx::apply);

  level->rollDec = group(level->rolling.plateRool, {.name = "rollDec", .hidden = true});
  box(level->rollDec, {3.8F, 2}, {-0.25F, 0.45F}, Starts::off);
  pressable(level->rollDec);
  level->rollDec->add<OnTheRolls>()->level = level;
  level->rolling.roolTool->add<LiftsOffThePlate>()->plate = level->rolling.plateRool;

  level->tickBtn7 = props::tickButton(kitchen.hud, "tickBtn7", callback(level, &level3::Tick7Press))->object();
  // The tick stands clear of the sprinkles' tray, to its left.
  constexpr float kClearOfTheTray = 0.6F;
  level->tickBtn7->setLocalPosition(level->tickBtn7->localPosition() + Vec3{-kClearOfTheTray * kCanvasUnitsPerUnit, 0});
  // Once there are sprinkles, a hand shows the tick.
  level->Tickbtn6 = group(kitchen.hud, {.name = "Tickbtn6", .scale = kCanvasUnitsPerUnit, .hidden = true});
  props::handAt(level->Tickbtn6, {3.72F - kClearOfTheTray, -2.45F});

  level->cakeEat = treat(level);
  for (const Obj child : props::audience(
           group(level->cakeEat, {.name = "audience", .at = (kTreatPlace + kOnTheCounter) * (-1 / kTreatScale)})))
    child->show();
  level->eating.eatText = props::eatPrompt(kStage, kTreatPlace + kOnTheCounter);
  const Obj bubble = level->eating.eatText->child(0);
  bubble->setLocalPosition(bubble->localPosition() + kPromptBelowTheShelf);
  level->eating.eatingSound = audio(kitchen.sounds, sound::fx::bite);
  // A bite sparkles round the cake, and keeps off the faces of the children on either side.
  level->eating.crumbs = props::starBurst(kStage, kTreatPlace + kOnTheCounter + Vec2{0, 0.8F});
  // A few, and quick to fly clear, so the bitten roll shows.
  level->eating.crumbs->emitter.speed = {3, 4.5F};
  level->eating.crumbs->emitter.burst = 8;
  // Up and out over the dish, where no face is.
  level->eating.crumbs->emitter.direction = 90;
  level->eating.crumbs->emitter.spread = 140;
  level->eating.crumbs->emitter.gravity = 0;
  const auto bank = kitchen.sounds->get<SoundManager23>();
  bank->cakeEatSpeaksSound = audio(kitchen.sounds, sound::voice::timeToEat);
  bank->cakeEatSpeaksSound2 = audio(kitchen.sounds, sound::voice::delicious);
}

}  // namespace scenes::roll_cake
