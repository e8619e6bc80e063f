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

// How much of the slush there is before each bite: the first takes from the top only, the second most of the glass.
constexpr std::array kLeft{1.0F, 1.0F, 0.33F};
constexpr int kBites = static_cast<int>(kLeft.size());
// How much of the cream the first bite leaves.
constexpr float kCreamLeft = 0.62F;
// How long the slush takes to go down the glass as it is sipped: most of a bite.
constexpr float kSipTime = 1.6F;

// When the treat is shown, it copies the glass that has just been hidden. Each of its first three children gets
// the slush as it is before that bite, and the stamps that go with the bite. The bites eat it from the top down, so
// that nothing is left standing on what has gone: the first takes the top of the cream, the second the rest of the
// cream, the garnish on the rim and most of the slush, the last the rest.
// What is left after the last bite, the dregs, goes down the glass during it, as each bite's slush does during the
// bite before, so that the glass is seen to be drunk rather than jump from full to a third.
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
    const Rect slush = boundsOf(*layers->child(0)->sprite());
    for (const Obj& stamp : glass->find("scope")->children()) {
      const float height = (stamp->localPosition().y - slush.min.y) / slush.size().y;
      const auto bite =
          std::ranges::count_if(kLeft.begin() + 1, kLeft.end(), [&](float left) { return height < left; });
      adopt(stamp, object()->child(static_cast<int>(bite)));
    }
    adopt(glass->find("back")->clone(), object());
    adopt(glass->find("front")->clone(), object());
    const Obj cream = level->decoration.dec1;
    if (cream->shown() && cream->sprite()) {
      // What the first bite leaves of the cream: smaller, still sitting where it sat, shown once the rest has gone.
      const Obj rest = cream->clone();
      const float bottom = boundsOf(*cream->sprite()).min.y * cream->scale().y;
      adopt(rest, object()->child(1));
      rest->setScale(cream->scale() * kCreamLeft);
      rest->setLocalPosition(rest->localPosition() + Vec3{0, bottom * (1 - kCreamLeft)});
      rest->hide();
      props::cue(
          object(), [top = object()->child(0)] { return !top->shown(); }, [rest] { rest->show(); });
    }
    cream->setParent(object()->child(0));
    // The fruit on the rim stays on it for the second bite, rather than vanishing with the first taste of the cream.
    const Obj garnish = level->decoration.dec3;
    props::cue(
        object(), [second = object()->child(1)] { return !second->shown(); }, [garnish] { garnish->hide(); });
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
    const float from = kLeft[showing - 1];
    const float to = showing < kBites ? kLeft[showing] : 0;
    const float done = sipped_ / kSipTime;
    const float level = from + (to - from) * done * (2 - done);  // quick at first, slowing as the glass empties
    for (const auto& [picture, full] : full_[showing]) picture->fill = std::min(full, level);
  }

 private:
  struct Layer {
    Ref<Image> picture;
    float full;
  };
  std::array<List<Layer>, kBites + 1> full_;
  int sipping_ = 0;
  float sipped_ = 0;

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
