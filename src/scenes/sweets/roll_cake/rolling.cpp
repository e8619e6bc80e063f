// The baked sheet in three strips, the rolling pin, the arrow that shows which way to roll, and the plate.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "art/kitchen.h"
#include "art/roll_cake.h"
#include "game/recipe/idle_hand.h"
#include "scenes/props/counter.h"
#include "scenes/props/dough.h"
#include "scenes/props/hand.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/fx.h"
#include "sound/roll_cake.h"

namespace scenes::roll_cake {
namespace {

constexpr int kPiecesPerStrip = 4;
constexpr float kStripHeight = 3.16F;
// In the plate's space, where the pin's three columns fall once the plate has moved up for rolling.
constexpr std::array kStripX{1.53F, -0.07F, -1.42F};
constexpr std::array kColumns{-0.7F, -2.3F, -3.65F};
constexpr int kStripLift = 5;  // over the paper, under the creams, the dusts and the fruit that were put on the sheet
constexpr int kPlateOrder = 40;
// The creams put on the sheet are drawn on its strips just over them, and the dusts over those.
constexpr int kToppingLift = kStripLift + 2;
constexpr int kCutLift = kToppingLift + 1;
constexpr float kPinScale = 0.45F;  // as wide as a strip

// The oven leaves the sheet plain where the toppings were, and the sheet is cut into strips: what the child spread
// on it, creams and dusts, is drawn on the strips as it was just before, and is rolled up with them piece by piece.
class CutWithToppings final : public Component {
 public:
  Ref<level3> level;
  Obj cut;
  std::array<Sprite, 3> turns;   // the spiral's cream, from its heart out
  std::array<Sprite, 2> grains;  // the cocoa's and the sugar's

  void onLateFrame() override {
    if (done_ || !level->toppings.powderLayer) return;
    if (!cut->shown()) {
      remember();
      return;
    }
    done_ = true;
    fillTheRolls();
    for (const Look& look : looks_) {
      if (!look.sprite || look.alpha <= 0) continue;
      const Obj copy = Object::create("topping", cut);
      copy->add<SpriteRenderer>()->sprite = look.sprite;
      copy->get<SpriteRenderer>()->masking = Masking::outside;
      copy->setLocalPosition(look.at);
      copy->setLift(look.lift);
      copy->get<SpriteRenderer>()->color = look.color;  // toasted as it was in the oven
    }
  }

 private:
  struct Look {
    Sprite sprite;
    Vec3 at;
    int lift = 0;
    float alpha = 0;
    Color color;
  };

  // Rolled from the sheet's near edge, each roll's spiral holds the bottom row's cream at its heart and the top row's
  // outside, in the colours they were piped and toasted, with the cocoa and the sugar shaken over them.
  void fillTheRolls() const {
    List<Obj> rolls = level->rolling.roolsCut;
    for (const Obj roll : level->glazeAndCups.roolP) rolls.push_back(roll);
    const std::size_t uneaten = rolls.size();
    const bool bitten = static_cast<bool>(level->cakeEat);
    for (int i = 0; bitten && i < level3::kRolls; ++i) {
      if (const Obj roll = level->cakeEat->find("bite" + std::to_string(i))) rolls.push_back(roll);
    }
    for (std::size_t r = 0; r < rolls.size(); ++r) {
      const Obj roll = rolls[r];
      // A bite takes the filling with the sponge; a roll on the pin lies over the pieces already rolled up, whose masks
      // must not take its spiral away.
      const Masking masking = r < uneaten ? Masking::none : Masking::outside;
      // A spiral laid on before any cream was known gives way to the creams piped on the sheet.
      const Obj plain = roll->find("cream");
      if (plain && std::ranges::any_of(rows_, [](const auto& row) { return row.has_value(); })) plain->hide();
      const auto lay = [roll, masking](Sprite picture, Color colour) {
        const Obj part = Object::create("filling", roll);
        const auto drawn = part->add<SpriteRenderer>();
        drawn->sprite = picture;
        drawn->color = colour;
        drawn->masking = masking;
      };
      for (int turn = 0; turn < std::ssize(rows_); ++turn) {
        if (rows_[turn]) lay(turns.at(turn), *rows_[turn]);
      }
      if (cocoa_) lay(grains[0], *cocoa_);
      if (sugar_) lay(grains[1], *sugar_);
    }
  }

  // The cream of each row as it went into the oven, its bottle's colour toasted; a row left bare takes its
  // neighbour's, since the cream spreads as the sheet is rolled.
  void rememberTheCreams() {
    const List<Obj>& zones = level->toppings.creamLayers;
    const int rows = std::min<int>(std::ssize(zones), std::ssize(rows_));
    for (int row = 0; row < rows; ++row) {
      // A finished stripe is laid on the zone's first picture; one still being piped is the zone's own.
      const Obj zone = zones[row]->child(0)->alpha() > 0 ? zones[row]->child(0) : zones[row];
      std::optional<Color> cream;
      for (int k = 0; zone->alpha() > 0 && k < std::ssize(level->toppings.creamSprite); ++k) {
        if (zone->sprite() != level->toppings.creamSprite[k]) continue;
        const Color base = kCreams.at(k);
        const Color tint = zone->get<SpriteRenderer>()->color;
        cream = Color{base.r * tint.r, base.g * tint.g, base.b * tint.b, 1};
      }
      rows_.at(rows - 1 - row) = cream;  // the bottom row is rolled up first, at the heart
    }
    for (int pass = 0; pass < 2; ++pass) {
      for (int turn = 0; turn < std::ssize(rows_); ++turn) {
        if (rows_[turn]) continue;
        if (turn > 0 && rows_[turn - 1]) rows_[turn] = rows_[turn - 1];
        if (turn + 1 < std::ssize(rows_) && rows_[turn + 1]) rows_[turn] = rows_[turn + 1];
      }
    }
    const auto shaken = [](Obj layer, Color colour) -> std::optional<Color> {
      for (const Obj dust : layer->children()) {
        if (dust->alpha() > 0) return colour;
      }
      return std::nullopt;
    };
    cocoa_ = shaken(level->toppings.powderLayer, rgb(0x5b2c14));
    sugar_ = shaken(level->toppings.sugarLayer, rgb(0xffffff));
  }

  void remember() {
    rememberTheCreams();
    looks_.clear();
    const auto keep = [this](Obj picture, Vec3 at, int lift) {
      looks_.push_back({picture->sprite(), at, lift, picture->alpha(), picture->get<SpriteRenderer>()->color});
    };
    // A sponge's crust of its own is cut with it, and rolled up inside.
    if (const Obj crust = level->bakedLayer->find("crust"))
      keep(crust, level->bakedLayer->localPosition(), kStripLift + 1);
    for (const Obj zone : level->toppings.creamLayers) {
      keep(zone->child(0), zone->localPosition(), kToppingLift - 1);
      keep(zone, zone->localPosition(), kToppingLift);
    }
    for (const Obj dust : level->toppings.powderLayer->children()) keep(dust, dust->localPosition(), kToppingLift + 2);
    for (const Obj dust : level->toppings.sugarLayer->children()) keep(dust, dust->localPosition(), kToppingLift + 3);
  }

  std::vector<Look> looks_;
  std::array<std::optional<Color>, 3> rows_;  // from the spiral's heart out
  std::optional<Color> cocoa_;
  std::optional<Color> sugar_;
  bool done_ = false;
};

// The roll grows piece by piece, and between pieces it keeps just ahead of the pin as the finger pushes it on.
class PushedAhead final : public Component {
 public:
  Ref<level3> level;

  void onLateFrame() override { level->rolling.keepRollAhead(); }
};

Obj strips(Ref<level3> level) {
  const Obj cut = group(level->machine3, {.name = "cutLayer", .hidden = true});
  for (const float x : kStripX) {
    const Obj strip = sprite(cut, art::roll_cake::strip, {.at = {x, 0.05F}, .lift = kStripLift});
    strip->get<SpriteRenderer>()->masking = Masking::outside;
  }
  // The knife cuts through whatever was spread on the sheet: over the creams and under the dusts, a gap shows
  // between each two strips, and leaves with them as they are rolled up.
  for (std::size_t i = 1; i < kStripX.size(); ++i) {
    const float x = (kStripX.at(i - 1) + kStripX.at(i)) / 2;
    const Obj gap = sprite(cut, art::roll_cake::stripCut, {.at = {x, 0.05F}, .lift = kCutLift});
    gap->get<SpriteRenderer>()->masking = Masking::outside;
  }
  // Before the strips, the knife cuts down the whole sheet along each gap, over all that was spread on it.
  constexpr float kLinesTop = 1.6F;
  constexpr int kOverTheToppings = 30;
  for (std::size_t i = 1; i < kStripX.size(); ++i) {
    const float x = (kStripX.at(i - 1) + kStripX.at(i)) / 2;
    level->rolling.knifeLines.push_back(sprite(level->machine3, art::roll_cake::knifeLine,
                                               {.at = {x, kLinesTop}, .lift = kOverTheToppings, .hidden = true}));
  }
  level->rolling.knife =
      sprite(level->machine3, art::kitchen::knife,
             {.name = "sheetKnife", .scale = 0.65F, .angle = 180, .lift = kOverTheToppings + 1, .hidden = true});
  const auto toppings = level->machine3->add<CutWithToppings>();
  toppings->level = level;
  toppings->cut = cut;
  for (int turn = 0; turn < std::ssize(toppings->turns); ++turn)
    toppings->turns.at(turn) = art::roll_cake::rollFilling.at(turn);
  for (int grain = 0; grain < std::ssize(toppings->grains); ++grain)
    toppings->grains.at(grain) = art::roll_cake::rollDots.at(grain);
  return cut;
}

Obj pieces(Ref<level3> level, int roll) {
  const Obj parent = group(level->machine3, {.name = "roolMask" + std::to_string(roll + 1)});
  for (int i = 0; i < kPiecesPerStrip; ++i) {
    const float y = 0.05F - kStripHeight / 2 + (static_cast<float>(i) + 0.5F) * kStripHeight / kPiecesPerStrip;
    const Obj piece =
        group(parent, {.name = "piece" + std::to_string(i), .tag = level3::kRollPieceTag, .at = {kStripX.at(roll), y}});
    const auto mask = piece->add<SpriteMask>();
    mask->sprite = art::roll_cake::maskPiece;
    mask->setEnabled(false);
    box(piece, {1.3F, 0.6F}, {}, Starts::off);
  }
  return parent;
}

}  // namespace

void layOutRolling(Ref<level3> level, const props::Kitchen& kitchen) {
  level->rolling.cutLayer = strips(level);
  level->rolling.roolMask1 = pieces(level, 0);
  level->rolling.roolMask2 = pieces(level, 1);
  level->rolling.roolMask3 = pieces(level, 2);

  // The pin waits under its first column, clear of the pieces.
  const Obj counter = counterOf(level);
  level->rolling.roolTool =
      item(props::rollingPin(counter, {.name = "rollTool", .at = {kColumns[0], -12}, .scale = kPinScale}));
  // Tall enough to be taken by a small finger, and taller still to press, though it rolls by its box.
  // It touches the plate, and is left there, by a box as thin as the pin itself, so that it comes down onto the plate.
  // Drawn thick, a toy's pin that a small hand can see to take; what it touches stays as for the thin one.
  level->rolling.roolTool->child(0)->setScale({1.2F, 2.0F, 1});
  level->rolling.roolTool->get<BoxShape>()->size = {4.4F, 1.4F};
  level->rolling.roolTool->get<BoxShape>()->grip = {4.4F, 3.6F};
  level->rolling.roolTool->add<PushedAhead>()->level = level;
  for (int roll = 0; roll < level3::kRolls; ++roll) {
    level->rolling.roolsCut.push_back(sprite(counter, art::roll_cake::roll,
                                             {.name = "roll" + std::to_string(roll),
                                              .at = {kColumns.at(roll), -10},
                                              .scale = 0.8F,
                                              // Under the pin, whose front hides the roll's foot, over the sheet.
                                              .order = props::kToolOrder - 1,
                                              .hidden = true}));
  }

  // The hint is a hand that takes the pin where it waits and draws it up its strip, again and again.
  level->rolling.arrow1 = sprite(counter, art::kitchen::arrowYellow, {.name = "arrow1", .order = 90, .hidden = true});
  level->rolling.arrow1->disable<Graphic>();
  props::handAt(level->rolling.arrow1, {})->get<game::Hint>()->onlyPoints = false;
  constexpr float kPinWaits = -2.3F;
  constexpr float kStripEnd = 1.3F;
  for (int roll = 0; roll < level3::kRolls; ++roll) {
    const float x = kColumns.at(roll);
    animate(level->rolling.arrow1, Clip("arrowAni" + std::to_string(roll + 1))
                                       .position(level->rolling.arrow1, {{0, {x, kPinWaits}},
                                                                         {0.4F, {x, kPinWaits}},
                                                                         {1.8F, {x, kStripEnd}, Ease::easeInOutSine},
                                                                         {2.2F, {x, kStripEnd}}})
                                       .looping());
  }

  level->rolling.plateRool = sprite(counter, art::kitchen::plate,
                                    {.name = "plateRool", .at = {3.99F, -10}, .scale = 0.8F, .order = kPlateOrder});
  // The pin and the cups are set down on the plate itself, over its middle, not in the air beside or above it.
  box(level->rolling.plateRool, {2.0F, 1.0F}, {0, 0.2F}, Starts::off);
  // The three rolls lie end to end as one log, each over the cut end of the one to its left, so only the front end
  // shows its spiral until the rolls before it are eaten.
  for (int roll = 0; roll < level3::kRolls; ++roll) {
    const auto place = static_cast<float>(roll - 1);
    level->glazeAndCups.roolP.push_back(
        sprite(level->rolling.plateRool, art::roll_cake::roll,
               {.at = {place * kLogSpacing, 0.75F}, .lift = kRollLift[roll], .hidden = true}));
  }
  level->rubSound = loopingAudio(kitchen.sounds, sound::fx::rub);
  level->makeRools = audio(kitchen.sounds, sound::rollCake::makeRolls);
}

}  // namespace scenes::roll_cake
