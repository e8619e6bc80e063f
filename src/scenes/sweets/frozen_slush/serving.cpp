// What goes on the full glass: crushed ice, a stick, stamps and four kinds of topping; and the treat that is eaten.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "art/bakery.h"
#include "art/cupcake.h"
#include "art/effects.h"
#include "art/ice.h"
#include "art/kitchen.h"
#include "art/slush.h"
#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/frame/sound_bank.h"
#include "game/recipe/verbs.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/eating.h"
#include "scenes/props/hand.h"
#include "scenes/props/ice.h"
#include "scenes/props/slush_machine.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/frozen.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::frozen {
namespace {

using props::kParked;

constexpr Vec2 kTreatPlace = Toppings::kToppingPlaces.decoratedGlass.xy();
// Where the glass that has been eaten stands beside the end card, clear of it and of the chef.
constexpr Vec2 kBesideTheCard{-0.9F, kTreatPlace.y};
// Where the steps' frame for the scoop stands: its rest lies in the bowl of crushed ice, and the place it pours from
// over the glass.
constexpr Vec2 kScoopFrame{-4.05F, -2.26F};
// The two rows of stick tiles in their tray.
constexpr std::array kStickRows{1.35F, -1.35F};
// Its two columns, far enough apart for tiles a fingertip wide.
constexpr std::array kStickColumns{-0.94F, 0.94F};
// How much of the slush there is before each bite: the first eats from the crown only, the second drinks the top half
// with the fruit frozen in it, and the last drinks the rest.
constexpr std::array kLeft{1.0F, 1.0F, 0.5F};
constexpr int kBites = static_cast<int>(kLeft.size());
// How much of the cream the first bite leaves.
constexpr float kCreamLeft = 0.62F;

// A copy of the cream or the ice with a bite taken from its top: smaller, and still sitting where it sat.
Obj bitten(Obj cream, float left) {
  const Obj copy = cream->clone();
  const Vec3 scale = cream->scale();
  // A heap without a picture of its own stands on its place already.
  const Ref<Graphic> look = cream->get<Graphic>();
  const float bottom = look && look->sprite ? boundsOf(*look->sprite).min.y * scale.y : 0;
  copy->setScale(scale * left);
  copy->setLocalPosition(cream->localPosition() + Vec3{0, bottom * (1 - left)});
  return copy;
}

// When the treat is shown it takes the place of the glass, which has just been hidden. The bites eat it from the top
// down, so that nothing is left standing on what has gone and each bite takes what it reaches: the first takes the
// topper, the garnish, the top of the cream and two plain cones from the saucer's back; the second the rest of the
// cream, the crushed ice and the top half of the slush with the fruit frozen in it, and the next cones; the last the
// rest of the slush, drunk through the straw, which is left standing in the empty glass with the stick and the stamps
// the child stuck on, and the sauced cones in the middle of the saucer's front.
// Nothing of a bite vanishes at once: what it takes is eaten away piece by piece, from the top, while the slush goes
// down through the straw, so that each bite is seen being taken.
class Serving final : public Component {
 public:
  Ref<level5> level;

  void onEnable() override {
    const Obj glass = level->CurrentGlass;
    object()->setPosition(glass->position());
    object()->setScale(glass->scale());
    const Obj layers = glass->child(level5::kSlushLayers);
    going_ = {};
    taken_ = 0;
    for (int bite = 0; bite < kBites; ++bite) {
      const Obj helping = layers->clone();
      adopt(helping, object()->child(bite));
      for (const Obj& layer : helping->children()) {
        const Ref<Image> picture = layer->get<Image>();
        picture->fill = std::min(picture->fill, kLeft[bite]);
        // What lies in the slush goes with the part of it that has been eaten.
        const Rect whole = picture->rect();
        const float top = whole.min.y + (whole.max.y - whole.min.y) * picture->fill;
        for (const Obj& in : layer->children()) {
          if (in->localPosition().y > top) in->hide();
        }
      }
    }
    for (const auto [part, bite] : kBiteOf) {
      const Obj piece = glass->child(part);
      if (!piece->shown()) continue;
      adopt(piece->clone(), object()->child(bite));
    }
    shareOutTheCones(glass, object());
    // What the first bite leaves of the cream shows once that bite has been taken. The second takes all the crushed
    // ice, as it drinks the slush down below the mouth the ice sat on.
    leaveTheRest(glass->child(level5::kDeco1), kCreamLeft, 0);
    // The first bite also bites into the shoulder of the crushed ice, where it took the garnish.
    for (const Obj& part : object()->child(1)->children()) {
      if (part->name != "ice" || part->childCount() == 0) continue;
      const Obj mark = biteMark(part->child(0), teeth_, {-0.45F, 0.5F}, 0.42F);
      props::cue(
          object(), [taken = object()->child(0)] { return !taken->shown(); }, [mark] { mark->show(); });
    }
    adopt(glass->child(2)->clone(), object());
    adopt(glass->child(3)->clone(), object());
  }

  void onFrame() override {
    // A bite that has just been taken leaves a copy of itself, which is eaten away.
    while (taken_ < kBites && !object()->child(taken_)->shown()) {
      const Obj bite = object()->child(taken_);
      const Obj copy = bite->clone();
      marksOnTheirPieces(copy);
      adopt(copy, object());
      copy->setLocalPosition(bite->localPosition());
      copy->show();
      going_[taken_] = Going(copy, taken_ + 1 < kBites ? kLeft[taken_ + 1] : 0.0F);
      ++taken_;
    }
    for (Going& bite : going_) bite.eat(world().frameTime());
  }

 private:
  struct Goes {
    int part;
    int bite;
  };
  static constexpr std::array kBiteOf{
      Goes{level5::kDeco4, 0}, Goes{level5::kDeco3, 0},        Goes{level5::kDeco1, 0}, Goes{level5::kIceLayer, 1},
      Goes{kScoops, 1},        Goes{level5::kStickPicture, 2}, Goes{level5::kDeco2, 2}};

  // A smaller copy of a part that `bite` takes, which the next bite takes in its turn.
  void leaveTheRest(Obj part, float left, int bite) {
    if (!part->shown()) return;
    const Obj rest = bitten(part, left);
    biteMark(rest, teeth_, {0.5F, 0.55F}, 0.6F)->show();
    adopt(rest, object()->child(bite + 1));
    rest->hide();
    props::cue(
        object(), [taken = object()->child(bite)] { return !taken->shown(); }, [rest] { rest->show(); });
  }
  // How long a bite takes to eat away, and how long each piece of it takes, one after another from the top.
  static constexpr float kEatingTime = 1.6F;
  static constexpr float kPieceTime = 0.45F;

  static bool liesOnTheSlush(Obj piece) {
    return piece->name == "ice" || piece->name == "cream" || piece->name == "topper" || piece->name == "garnish";
  }

  // The copy of a bite being eaten: its slush's surface goes down to what the next bite has, and its pieces shrink away
  // one by one, the highest first.
  class Going {
   public:
    Going() = default;
    Going(Obj copy, float down) : copy_(copy), down_(down) {
      for (const Obj& part : copy->children()) {
        if (part->name == "layers") {
          for (const Obj& layer : part->children()) {
            if (const Ref<Image> picture = layer->get<Image>()) {
              layers_.push_back({layer, picture, picture->fill});
              top_ = std::max(top_, picture->fill);
              const Rect whole = picture->rect();
              depth_ = std::max(depth_, (whole.max.y - whole.min.y) * layer->scale().y * part->scale().y);
            }
          }
        } else if (part->shown() && (down > 0 || (part->name != "straw" && part->name != "scope"))) {
          pieces_.push_back({part, part->scale(), part->localPosition()});
        }
      }
      // The crushed ice, which lies on the slush, is taken first, so that it never hangs over a glass drunk below it.
      std::ranges::sort(pieces_, [](const Piece& a, const Piece& b) {
        const bool aIce = a.piece->name == "ice";
        const bool bIce = b.piece->name == "ice";
        if (aIce != bIce) return aIce;
        return a.piece->localPosition().y > b.piece->localPosition().y;
      });
    }

    void eat(float step) {
      if (!copy_ || !copy_->shown()) return;
      time_ += step;
      // The slush goes down fastest as the bite begins, so that each sip is seen at once.
      const float drunk = sipped(std::clamp(time_ / kEatingTime, 0.0F, 1.0F));
      // A straw drinks from the top: the surface goes down through the layers, and each one below stays whole until
      // the surface reaches it.
      const float surface = top_ + (std::min(down_, top_) - top_) * drunk;
      for (const Layer& layer : layers_) {
        layer.picture->fill = std::min(layer.full, surface);
        // What lies in the slush goes as the slush goes down past it.
        const Rect whole = layer.picture->rect();
        const float top = whole.min.y + (whole.max.y - whole.min.y) * layer.picture->fill;
        for (const Obj& in : layer.layer->children()) {
          if (in->localPosition().y > top) in->hide();
        }
      }
      // The last bite drinks the glass dry through its straw, which stays in the empty glass with the stick and the
      // stamps the child stuck on.
      const float gap = pieces_.size() > 1 ? (kEatingTime - kPieceTime) / static_cast<float>(pieces_.size() - 1) : 0;
      for (int i = 0; i < std::ssize(pieces_); ++i) {
        const auto& [piece, whole, place] = pieces_[i];
        const float left = 1 - std::clamp((time_ - gap * static_cast<float>(i)) / kPieceTime, 0.0F, 1.0F);
        piece->setScale(whole * std::max(left, 0.001F));
        // While it is being eaten, what lies on the slush goes down with it, rather than hang over the glass: the
        // crushed ice, and the cream, topper and garnish on it. All else stays where it is as it goes: the fruit
        // frozen in the slush, the cones on the saucer.
        if (liesOnTheSlush(piece)) piece->setLocalPosition(place - Vec3{0, (top_ - surface) * depth_});
        if (left <= 0) piece->hide();
      }
      if (time_ > kEatingTime && down_ > 0) copy_->hide();
    }

   private:
    struct Layer {
      Obj layer;
      Ref<Image> picture;
      float full;
    };
    struct Piece {
      Obj piece;
      Vec3 whole;
      Vec3 place;
    };
    Obj copy_;
    float down_ = 0;
    float top_ = 0;    // the slush's surface before the bite
    float depth_ = 0;  // how far the surface goes down, in the bite's units, from full to empty
    float time_ = 0;
    std::vector<Layer> layers_;
    std::vector<Piece> pieces_;
  };
  std::array<Going, kBites> going_{};
  int taken_ = 0;
  Sprite teeth_ = art::bakery::bite;  // named with the treat, not loaded in the middle of the meal

  static float sipped(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

  static void adopt(Obj part, Obj parent) {
    const Vec3 position = part->localPosition();
    const Vec3 scale = part->scale();
    const float angle = part->localRotation().z;
    part->setParent(parent);
    part->setLocalPosition(position);
    part->setScale(scale);
    part->setLocalRotation({0, 0, angle});
    for (const auto shape : part->getAll<Shape>()) shape->setEnabled(false);
  }
};

// The bowl of crushed ice goes down by a spoonful each time the scoop takes one, so that what the child spoons onto
// the glass is seen to come from it.
void bowlGoesDownBySpoonfuls(level5& level) {
  constexpr float kGrowthPerSpoonful = 0.15F;  // how much the glass's crushed ice grows by each spoonful
  constexpr std::array kHeapLeft{0.62F, 0.38F, 0.2F};
  const Ref<level5> self(level);
  for (int spoonful = 1; spoonful <= level5::kLumps; ++spoonful) {
    props::cue(
        level.tableItems,
        [self, spoonful] {
          int taken = 0;
          for (const Obj& lump : self->toppings.spoonIce->children()) taken += lump->shown() ? 1 : 0;
          if (const Obj glass = self->CurrentGlass) {
            taken += static_cast<int>(std::lround(glass->child(level5::kIceLayer)->scale().x / kGrowthPerSpoonful));
          }
          return taken >= spoonful;
        },
        [self, left = kHeapLeft[spoonful - 1]] {
          const Obj heap = self->bowlIce2->child(0);
          // A bowl already shared out among small bowls only ever goes down.
          ExtensionMethods::ValueUpdate(heap, heap->alpha(), std::min(heap->alpha(), left), 0.4F,
                                        [heap](float alpha) { heap->setAlpha(alpha); });
        });
  }
}

void layOutIceAndSticks(level5& level, const props::Kitchen& kitchen) {
  // The scoop rests in the bowl of crushed ice and tips its lump over the glass: the steps move it within this frame.
  const Obj scoopFrame = group(kStage, {.name = "scoopFrame", .at = kScoopFrame});
  level.toppings.spoonIce = item(props::iceScoop(scoopFrame, {.at = Toppings::kToppingPlaces.scoop, .hidden = true}));
  showWhenArmed(level.tableItems, level.toppings.spoonIce);
  level.slushMachine.iceDropSound = audio(kitchen.sounds, sound::fx::ice);
  bowlGoesDownBySpoonfuls(level);

  // A tray drawn wider than the others, for two columns of tiles a fingertip wide.
  level.toppings.gridStick =
      sprite(kStage, {}, {.name = "gridStick", .at = kGridPlace + Vec2{13.7F, 0.4F}, .order = 20, .hidden = true});
  sprite(level.toppings.gridStick, art::kitchen::tray, {.name = "backing", .scale = {1.1F, 1}});
  for (int kind = 0; kind < props::kSticks; ++kind) {
    const Vec2 place{kStickColumns[kind % 2], kind < 2 ? kStickRows[0] : kStickRows[1]};
    sprite(level.toppings.gridStick, art::ui::tile, {.at = place, .scale = {1.12F, 1.45F}, .lift = 1});
    const Obj stick = props::stick(level.toppings.gridStick, kind,
                                   {.name = std::to_string(kind),
                                    .tag = level5::kStickTag,
                                    .at = place + Vec2{0, -0.75F},
                                    .scale = 0.75F,
                                    .order = 62});
    // A slim stick takes presses on its whole tile.
    stick->get<Shape>()->grip = {2.2F, 2.4F};
    level.toppings.sticks.push_back(item(stick));
    // In the glass the stick is drawn with its stem running on down into the slush, so that once the glass is drunk
    // dry it still stands in it, as the straw does, rather than hanging on the rim.
    level.toppings.stickSprite.push_back(art::ice::glassStick[kind]);
  }
  audio(level.toppings.gridStick, sound::frozen::pickAStick)->playOnShow = true;
  // The scoop has done its work once the sticks come.
  props::cue(
      level.toppings.gridStick, [] { return true; }, hiding(level.toppings.spoonIce));
  level.toppings.tickBtn6 =
      props::tickButton(kitchen.hud, "tickBtn6", callback(Ref(level), &level5::tick6Press))->object();
  // Left of the glass and of the cones on its saucer, away from the tray the sticks come from, so that it covers
  // neither the glass's foot nor a stick on its way in.
  level.toppings.tickBtn6->setLocalPosition({-270, -170});
}

// The toppers with the star first, as it stands for them on their category button: the garnish's button already shows
// cherries, and a second cherry beside it would look like the same choice twice.
List<Sprite> toppers() {
  const auto& all = art::cupcake::topper;
  return List<Sprite>(std::array{all[2], all[1], all[0], all[3], all[4], all[5]});
}

void layOutDecoration(level5& level) {
  const Ref<level5> self(level);
  props::decoration(
      level.decoration,
      {.toppings = {art::slush::cream, art::slush::strawChoice, art::slush::garnish}, .stamps = toppers()},
      {.openGrid = props::onDecoration<&DecorationStage::decgridIn1>(self),
       .choose = {props::onDecoration<&DecorationStage::changeDec1>(self),
                  props::onDecoration<&DecorationStage::changeDec2>(self),
                  props::onDecoration<&DecorationStage::changeDec3>(self),
                  props::onDecoration<&DecorationStage::changeDec4>(self)},
       .tick = props::onDecoration<&DecorationStage::tickBtndecPress>(self)});
  level.decoration.decSprites1 = art::slush::cream;
  level.decoration.decSprites2 = art::slush::straw;
  level.decoration.decSprites3 = art::slush::garnish;
  level.decoration.decSprites4 = toppers();
  // The stamps for the stick.
  level.decoration.AppliedIng = art::slush::stamp;
  level.decoration.IngredientPrefabe->setSprite(art::slush::stamp[0]);
  level.decoration.IngredientPrefabe->setLift(props::kToppingLift + 2);
  audio(level.decoration.gridBtns, sound::voice::decorate)->playOnShow = true;
}

void layOutTreat(level5& level, const props::Kitchen& kitchen) {
  const Obj treat = group(kStage, {.name = "cakeEat",
                                   .tag = level5::kTreatTag,
                                   .at = kTreatPlace,
                                   .order = props::kSlushGlassOrder,
                                   .hidden = true});
  for (int bite = 0; bite < kBites; ++bite) group(treat, {.name = log::join("bite", bite)});
  box(treat, {2.6F, 3.6F}, {0, 0.1F}, Starts::off);
  treat->add<Serving>()->level = level;
  level.cakeEat = pressable(treat);
  props::cue(
      treat, [card = level.levelUp] { return card->shown(); }, [treat] { slideInWorld(treat, kBesideTheCard); });
  // The hand points at the glass's side, low down, so that neither it nor the bubble hides the toppings just put on.
  level.eating.eatText = props::eatPrompt(kStage, kTreatPlace + Vec2{1.3F, -0.9F});
  level.eating.eatingSound = audio(kitchen.sounds, sound::fx::slurp);
  level.eating.crumbs = props::slushBiteSparkles(treat, {0, 1.6F});
  kitchen.sounds->get<SoundManager23>()->startSOund = audio(kitchen.sounds, sound::frozen::letsMakeSlush);
  kitchen.sounds->get<SoundManager23>()->cakeEatSpeaksSound = audio(kitchen.sounds, sound::voice::timeToEat);
  kitchen.sounds->get<SoundManager23>()->cakeEatSpeaksSound2 = audio(kitchen.sounds, sound::frozen::allGone);
}

}  // namespace

void layOutServing(level5& level, const props::Kitchen& kitchen) {
  layOutIceAndSticks(level, kitchen);
  layOutStamps(level, kitchen);
  layOutDecoration(level);
  layOutTreat(level, kitchen);
}

}  // namespace scenes::frozen
