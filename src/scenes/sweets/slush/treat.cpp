// The end of the recipe: the toppings and stamps, and the treat that is made of the very glass they went on.
#include "art/effects.h"
#include "art/slush.h"
#include "game/recipe/verbs.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/eating.h"
#include "scenes/props/item.h"
#include "scenes/sweets/beside_the_card.h"
#include "scenes/sweets/slush/parts.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::slush {
namespace {

// How much of the slush there is before each bite: the first takes from the cream only, the second half the glass.
constexpr std::array kLeft{1.0F, 1.0F, 0.5F};
constexpr int kBites = static_cast<int>(kLeft.size());
// How much of the cream the first bite leaves.
constexpr float kCreamLeft = 0.62F;
// How long the slush takes to go down the glass as it is sipped: most of a bite.
constexpr float kSipTime = 1.6F;
// The share of a sip over which the cream, or the fruit on the rim, is eaten down, before the slush goes down.
constexpr float kNibble = 0.3F;
constexpr float kLastNibble = 0.1F;

// When the treat is shown, it copies the glass that has just been hidden. Each of its children gets the slush as it
// is before that bite; the bites eat it from the top down, so that nothing is left standing on what has gone. The
// first sip eats the top of the cream; the second the rest of the cream and then half the slush; the last the fruit
// on the rim and then the rest. Each helping's slush goes down the glass while it is sipped, so that the glass is seen
// to be drunk rather than jump from full to half.
class Serving final : public Component {
 public:
  Ref<level1> level;

  void onEnable() override {
    const Obj glass = level->CurrentGlass;
    const Obj layers = glass->find("layers");
    for (int bite = 0; bite <= kBites; ++bite) {
      const Obj helping = layers->clone();
      adopt(helping, object()->child(bite));
      for (const Obj& layer : helping->children()) {
        const auto picture = layer->get<Image>();
        full_[bite].push_back({picture, picture->fill});
        picture->fill = std::min(picture->fill, bite < kBites ? kLeft[bite] : 0);
      }
    }
    // The stamps are stickers on the glass itself, not on the slush: they stay on it to the last sip and after.
    for (const Obj& stamp : glass->find("scope")->children()) adopt(stamp, object());
    adopt(glass->find("back")->clone(), object());
    adopt(glass->find("front")->clone(), object());
    const Obj cream = level->decoration.dec1;
    if (cream->shown() && cream->sprite()) {
      // What the first bite leaves of the cream: it shrinks where it sits, on the slush's heap, during the first sip,
      // and is eaten up at the start of the second.
      rest_ = cream->clone();
      creamScale_ = cream->scale();
      creamAt_ = cream->localPosition();
      creamFoot_ = boundsOf(*cream->sprite()).min.y * cream->scale().y;
      adopt(rest_, object()->child(2));
      rest_->hide();
      props::cue(
          object(), [top = object()->child(0)] { return !top->shown(); }, [rest = rest_] { rest->show(); });
    }
    cream->setParent(object()->child(0));
    // The fruit on the rim stays on it until the last sip, and is eaten at its start.
    garnish_ = level->decoration.dec3;
    garnishScale_ = garnish_->scale();
  }

  void onFrame() override {
    int showing = 0;  // the helping on show: the one after the bites taken so far
    while (showing < kBites && !object()->child(showing)->shown()) ++showing;
    if (showing != sipping_) {
      sipping_ = showing;
      sipped_ = 0;
    }
    if (showing == 0 || sipped_ >= kSipTime) return;
    sipped_ = std::min(kSipTime, sipped_ + world().frameTime());
    const float done = sipped_ / kSipTime;
    // The fruit on the rim goes in a moment, so that the last of the slush is seen going down at once.
    const float nibble = showing == kBites ? kLastNibble : kNibble;
    const float nibbled = std::min(1.0F, done / nibble);
    if (showing == 1) eatCreamDown(1 - (1 - kCreamLeft) * nibbled);
    if (showing == 2) eatCreamDown(kCreamLeft * (1 - nibbled));
    if (showing == 3) garnish_->setScale(garnishScale_ * std::max(0.0F, 1 - nibbled));
    if (showing == 3 && nibbled >= 1) garnish_->hide();
    if (showing == 1) return;
    // The slush goes down once the top is eaten: quick at first, slowing as the glass empties.
    const float down = std::max(0.0F, (done - nibble) / (1 - nibble));
    const float from = kLeft[showing - 1];
    const float to = showing < kBites ? kLeft[showing] : 0;
    const float level = from + (to - from) * down * (2 - down);
    for (const auto& [picture, full] : full_[showing]) picture->fill = std::min(full, level);
  }

 private:
  struct Layer {
    Ref<Image> picture;
    float full;
  };
  std::array<List<Layer>, kBites + 1> full_;
  Obj rest_;
  Vec3 creamScale_;
  Vec3 creamAt_;
  float creamFoot_ = 0;
  Obj garnish_;
  Vec3 garnishScale_;
  int sipping_ = 0;
  float sipped_ = 0;

  // The rest of the cream at this share of its first size, its foot where the whole cream's was.
  void eatCreamDown(float share) {
    if (!rest_) return;
    if (share <= 0) {
      rest_->hide();
      return;
    }
    rest_->setScale(creamScale_ * share);
    rest_->setLocalPosition(creamAt_ + Vec3{0, creamFoot_ * (1 - share)});
  }

  // Keeps the local pose: the treat stands where the glass does, and is as large.
  static void adopt(Obj part, Obj parent) {
    const Vec3 position = part->localPosition();
    const Vec3 scale = part->scale();
    part->setParent(parent);
    part->setLocalPosition(position);
    part->setScale(scale);
  }
};

void layOutToppings(level1& level) {
  const Obj toppings = group(kStage, {.name = "toppings", .at = kServed, .order = props::kSlushGlassOrder});
  // The cream sits on the slush's heap rather than over it, so that the heap's colour still shows beneath it.
  level.decoration.dec1 = sprite(toppings, {},
                                 {.name = "cream",
                                  .at = {0, props::kGlassMouth + 0.28F},
                                  .scale = 0.9F,
                                  .lift = props::kToppingLift,
                                  .hidden = true});
  level.decoration.dec2 =
      sprite(toppings, {}, {.name = "straw", .at = {0.62F, props::kGlassMouth}, .angle = -13, .hidden = true});
  level.decoration.dec3 = sprite(toppings, {},
                                 {.name = "garnish",
                                  .at = {-1.15F, props::kGlassMouth},
                                  .angle = 14,
                                  .lift = props::kToppingLift + 1,
                                  .hidden = true});
  level.decoration.decSprites1 = art::slush::cream;
  level.decoration.decSprites2 = art::slush::straw;
  level.decoration.decSprites3 = art::slush::garnish;
  props::decoration(Ref(level), {.toppings = {art::slush::cream, art::slush::strawChoice, art::slush::garnish},
                                 .stamps = art::slush::stamp,
                                 .stampLift = props::kToppingLift + 2});
}

}  // namespace

void layOutTreat(level1& level) {
  layOutToppings(level);
  audio(level.decoration.gridBtns, sound::voice::decorate, "letsDecorate")->playOnShow = true;

  const Obj treat = group(kStage, {.name = "iceCreamEat",
                                   .tag = level1::kTreatTag,
                                   .at = kServed,
                                   .order = props::kSlushGlassOrder,
                                   .hidden = true});
  for (int bite = 0; bite < kBites; ++bite) group(treat, {.name = log::join("bite", bite)});
  group(treat, {.name = "dregs"});
  props::praiseWhenEaten(treat, treat->child(kBites - 1));
  box(treat, {4, 6.6F}, {0, 1.3F}, Starts::off);
  treat->add<Serving>()->level = level;
  level.iceCreamEat = props::draggable<level1DragTool>(treat, {.pulses = false});
  // The hand points at the glass's side, low down, so that neither it nor the bubble hides the toppings just put on.
  level.eating.eatText = props::eatPrompt(kStage, kServed + Vec2{1.25F, -0.8F});
  level.eating.eatingSound = audio(level.object(), sound::fx::slurp);
  level.eating.crumbs = props::slushBiteSparkles(treat, {0, props::kGlassMouth});
  audio(treat, sound::voice::timeToEat)->playOnShow = true;
  level.kids = props::audience();
}

void makeRoomForTheCard(level1& level) {
  // From under the coins, on the wall behind the card: never over its buttons, the coins or the glass.
  const Obj confetti = level.explosion1->object();
  confetti->setLocalPosition({4.6F, 2.9F});
  confetti->setLayer(Layer::backdrop);
  confetti->setOrder(1);
  level.explosion1->emitter.area = {4, 0.3F};
  level.explosion1->emitter.spread = 12;
  for (const Obj kid : {level.kids[2], level.kids[3]}) {
    props::cue(
        kid, [card = level.levelUp] { return card->shown(); },
        [kid] {
          slideInWorld(kid, kid->position() + Vec3{0, -6});
        });
  }
}

void endInTheMiddle(level1& level) {
  props::leaveForTheCard(level.kids, level.levelUp);
  ending::confettiBehindTheCard(level);
}

}  // namespace scenes::slush
