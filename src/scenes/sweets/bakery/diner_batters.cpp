// The diner's own batters: berry pink for the batter carried on to the rainbow slush, cocoa for the chocolate cake,
// and the pizza's dough.
#include "scenes/sweets/bakery/bakery.h"

#include "art/pizza.h"

namespace scenes::bakery {
namespace {

// The rainbow slush's batter, as its big bowl holds it.
constexpr Color kSlushBatter = rgb(0xffbfd9);
constexpr Color kCocoa = rgb(0x8a5a3c);
constexpr Color kDough = rgb(0xf3dfb0);

constexpr props::Ingredient kCocoaPowder{art::kitchen::cocoaPowder, {-0.35F, 1.05F}, {props::Flow::powder, kCocoa}};

// The bakery's batters tip the flour and the milk as they lie, and whisk with its two clips.
batter_stage::Look dinerLook() {
  // The egg cracks just over the rim, not up by the back wall.
  return {.powderTilt = -70, .milkTilt = -60, .whiskClips = {"granderAni", "granderAni7"}, .eggHeight = 2.3F};
}

// Held over the bowl and pouring, the milk bottle is tipped past lying flat, its neck down into the bowl and its base
// up, as milk is poured; it is stood up again when it is done.
class TipsToPour final : public Component {
 public:
  Ref<ParticleSystem> stream;
  float pouring = -118;  // degrees, the neck down
  float lifted = 0.75F;  // how much higher it is held, so that its neck is over the rim and not in the milk

  void onLateFrame() override {
    const bool emitting = stream->isEmitting();
    if (emitting == was_) return;
    was_ = emitting;
    if (!emitting) {
      object()->flourish.position = {};
      return;  // the pour stands the bottle up as it ends
    }
    object()->setAngle(pouring);
    object()->flourish.position = {0, lifted, 0};
  }

 private:
  bool was_ = false;
};

}  // namespace

void milkTipsToPour(BatterStage& batter) {
  const Obj milk = batter.milk;
  milk->add<TipsToPour>()->stream = milk->child(0)->get<ParticleSystem>();
}

batter_stage::Look berryBatter() {
  batter_stage::Look look = dinerLook();
  look.thirdLayer = art::kitchen::bowlBerry;
  look.secondPowder = props::kBerryPowder;
  look.batter = {art::kitchen::bowlMix, kSlushBatter, 0};
  look.batterColor = kSlushBatter;
  return look;
}

batter_stage::Look cocoaBatter() {
  batter_stage::Look look = dinerLook();
  look.firstPowder = kCocoaPowder;
  look.firstLayer = {art::kitchen::bowlFlour, kCocoa, 0};
  look.batter = {art::kitchen::bowlMix, kCocoaSponge, 0};
  look.batterColor = kCocoaSponge;
  return look;
}

void cocoaHeapsBrown(BatterStage& batter) {
  const Obj heap = batter.bowlItems[BatterStage::kPowderLayer]->find("heap");
  heap->child(0)->get<SpriteRenderer>()->color = kCocoa;
}

// What the whisk mixes is a dough, not a batter: it gathers into a soft ball in the bowl, the ball that is tipped out
// onto the mat.
batter_stage::Look pizzaDough() {
  batter_stage::Look look = dinerLook();
  look.batter = {art::pizza::bowlDough};
  look.batterColor = kDough;
  return look;
}

}  // namespace scenes::bakery
