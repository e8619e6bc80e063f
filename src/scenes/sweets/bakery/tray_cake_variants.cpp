// The tray cakes that begin in a way of their own: with a photo of the cake to make, with a wedge of cheese in the
// batter, or with a second cone and candles.
#include <array>

#include "art/bakery.h"
#include "game/levels/bakery/bakery.h"
#include "game/recipe/verbs.h"
#include "scenes/builders.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/doll.h"
#include "scenes/props/piping_cone.h"
#include "scenes/props/shelf.h"
#include "scenes/sweets/bakery/bakery.h"
#include "scenes/sweets/bakery/goes_with_its_slice.h"
#include "scenes/sweets/bakery/pipes_over_its_spots.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using namespace cake;
using bakery::buildBakery;
using bakery::Dish;
using bakery::kKit;
using bakery::Tick;
using props::kParked;

// The cheese's board leaves the counter once the cheese is in the bowl, so that no empty board waits through the
// rest of the cake.
class BoardGoesWithTheCheese final : public Component {
 public:
  Obj board;
  Obj cheese;

  void onLateFrame() override {
    if (cheese->shown()) {
      seen_ = true;
      return;
    }
    if (!seen_ || gone_) return;
    gone_ = true;
    slide(board, {board->localPosition().x, kParked}, 0.5F);
  }

 private:
  bool seen_ = false;
  bool gone_ = false;
};

// The candles still burn when the children come to eat the cake: a tap on them blows them out, with a puff. No cake
// is eaten with its candles burning, so the first bite blows them out too if no one has.
class BlownOutAtTheMeal final : public Touchable {
 public:
  Ref<level9> level;
  List<Obj> candles;  // each one blown out, with the smoke that rises from its wick
  Ref<AudioSource> puff;

  void onTap() override { blowOut(); }

  void onLateFrame() override {
    if (out_ || level->characters.empty() || !level->characters[0]->shown()) return;
    if (level->eatCoun > 0) {
      blowOut();
      return;
    }
    const auto shape = object()->get<Shape>();
    if (shape->enabled()) return;
    shape->setEnabled(true);
    // The hand taps on them first, so that the child knows they are there to be blown out before the cake is eaten.
    level->pointAt(object(), kHandOverTheWicks);
  }

 private:
  // Blown out, they stay in the cake, each until the mouthful it stands in is eaten; a curl of smoke rises from each
  // wick and is gone.
  void blowOut() {
    if (out_) return;
    out_ = true;
    object()->disable<SpriteRenderer>();
    object()->get<Shape>()->setEnabled(false);
    level->handIndi->hide();
    puff->play();
    for (const Obj& candle : candles) {
      candle->show();
      const Obj smoke = candle->child(0);
      smoke->show();
      tween::moveTo(smoke, {.position = smoke->localPosition() + Vec3{0, kRises, 0},
                            .time = kSmoking,
                            .ease = Ease::easeOutQuad,
                            .local = true});
      tween::valueTo(smoke, {.from = 1,
                             .to = 0,
                             .time = kSmoking,
                             .ease = Ease::easeInQuad,
                             .onUpdate = [smoke](float alpha) { smoke->setAlpha(alpha); },
                             .onComplete = [smoke] { smoke->hide(); }});
    }
  }

  static constexpr float kSmoking = 1.4F;  // s that the smoke takes to rise and thin away
  static constexpr float kRises = 0.5F;

  static constexpr float kHandOverTheWicks = 1.9F;
  bool out_ = false;
};

}  // namespace

// The tray cake, after a photo of it has been taken.
void buildTrayCakePhoto() {
  const auto [level, kitchen] = buildBakery(Dish::cake, Tick::eats);
  bakery::serveToTheChildren(*level, kitchen);
  bakery::layOutPhoto(*level, kitchen);
  level->openWith(&level9::popUpCome);
}

// The flour and the water are in the bowl, and a heap of grated cheese goes in where the tray cake has its second
// flour. Its board waits at the front of the counter, out of the way of the tools that come after it.
void buildTrayCakeCheese() {
  const auto [level, kitchen] = buildBakery(Dish::cake, Tick::eats);
  const Obj front = group(level->tableItems->child(0), {.name = "cheeseBoard", .at = {2.3F, -1.05F}});
  layOutCheese(level->batter, kKit,
               {.parent = front,
                .plate = art::bakery::cheeseBoard,
                .cheese = art::bakery::cheeseHeap,
                .inBowl = art::bakery::bowlCheese,
                .onPlate = 0.12F,
                .plateOrder = 9});  // on the counter, behind the oven when it comes
  // The heap goes down into the bowl, in front of its back rim and behind its front.
  level->batter.cheez->setOrder(props::kVesselOrder + props::kVesselDepth - 1);
  // Its shreds float on the milk, the egg and the sugar that follow, until the whisk mixes them all into the batter.
  level->batter.bowl->child(BatterStage::kPowder2Layer)->setLift(2);
  level->batter.bowl->child(BatterStage::kBatterLayer)->setLift(3);
  // And it is baked into the cake, a layer of it through the sponge.
  const Obj layer = sprite(level->cupCake->child(0), art::bakery::cheeseLayer, {.name = "cheese", .lift = 1});
  layer->disable<SpriteRenderer>();
  looksLike(layer, {level->batter.bowl->child(BatterStage::kPowder2Layer)}, {art::bakery::bowlCheese},
            {art::bakery::cheeseLayer});
  const auto goes = front->add<BoardGoesWithTheCheese>();
  goes->board = level->batter.plateCheez;
  goes->cheese = level->batter.cheez;
  level->batter.finishWater();
  bakery::serveToTheChildren(*level, kitchen);
  level->openWith(level->batter, &BatterStage::plateCheezCome);
}

// The cake is baked: a second cone pipes a ribbon of cream across it, and candles are set on it before it is decorated.
void buildTrayCakeCandles() {
  const auto [level, kitchen] = buildBakery(Dish::cake, Tick::eats);
  const Obj cake = level->cupCake;
  cake->setLocalPosition(level->places().cupCake);
  level->finalCake = cake;

  // The ribbon lies on the glazed top, seen from the front, flattened as the top is.
  level->textB =
      sprite(cake, art::bakery::pattern, {.name = "textB", .at = {0, 0.88F}, .scale = {0.95F, 0.5F}, .lift = 4});
  level->textB->get<SpriteRenderer>()->masking = Masking::inside;
  props::pipingSpots(group(level->textB, {.name = "spots"}),
                     {{-1.7F, 0}, {-1.0F, 0.35F}, {-0.35F, 0}, {0.35F, -0.3F}, {1.0F, 0}, {1.7F, 0.3F}}, 0.7F);
  // The spots uncover the ribbon alone as it is piped: nothing of the cake under it is cut away before the meal.
  for (const Obj spot : level->textB->child(0)->children()) spot->get<SpriteMask>()->scope = level->textB;

  const Obj corner = group(kStage, {.name = "candleCorner", .at = kForward});
  const Obj cone = props::pipingCone(corner, rgb(0xfffaf6), {.name = "cone2", .at = {-3.86F, kParked}, .order = 60});
  cone->child(0)->name = "coneCollider2";
  level->cone2 = kKit.item(cone, {});
  props::coneGlass(cone, level9::kCornerPlace.xy());
  kKit.hears(cone->child(0));
  bakery::pipesOverItsSpots(cone, level->textB->child(0), {.top = cake, .at = {0, 0.88F}, .width = 2.6F});
  level->rubSound = audio(kitchen.sounds, sound::fx::rub);

  const Obj candles =
      sprite(corner, art::bakery::candles, {.name = "candles", .at = {-3.86F, kParked}, .order = props::kToolOrder});
  boxAround(candles, Starts::off);
  level->candles = kKit.item(candles, {});
  // Pushed into the back of the cake's top, set apart along its left half and wholly on it, a little smaller than they
  // stood on the counter; the crown stands a little to the right of its usual place to leave them room, and the topper
  // in its own, right of them. The candles are one wide target for the finger that blows them out.
  level->candlesC =
      sprite(cake, art::bakery::candles, {.name = "candlesC", .at = {-1.05F, 1.2F}, .scale = 0.75F, .lift = 8});
  level->candlesC->disable<SpriteRenderer>();
  box(level->candlesC, {2.9F, 2.2F}, {0, 0.5F}, Starts::off);
  level->decoration.dec3->setLocalPosition(level->decoration.dec3->localPosition() + Vec3{1.2F, 0, 0});
  kKit.hears(level->candlesC);
  const auto blown = level->candlesC->add<BlownOutAtTheMeal>();
  blown->level = level;
  // Each candle blown out stands on its own foot, where it is pushed into the cake, with its smoke over its wick.
  constexpr std::array<Vec2, 3> kFeet{{{-0.95F, -0.3F}, {0, -0.32F}, {0.95F, -0.3F}}};
  constexpr std::array<float, 3> kWicks{1.26F, 1.38F, 1.26F};
  for (std::size_t i = 0; i < kFeet.size(); ++i) {
    const Obj candle =
        sprite(level->candlesC, art::bakery::candle[i], {.name = "candle", .at = kFeet[i], .hidden = true});
    sprite(candle, art::bakery::candleSmoke, {.name = "smoke", .at = {0, kWicks[i]}, .hidden = true});
    blown->candles.push_back(candle);
  }
  blown->puff = audio(kitchen.sounds, sound::fx::pop);
  bakery::serveToTheChildren(*level, kitchen);
  // Until it is piped, the ribbon shows only where the cone has been, over the spots it has piped.
  level->textB->get<SpriteRenderer>()->masking = Masking::inside;
  // Each candle goes with the mouthful of cake it stands in.
  const auto goes = level->cupCake->child(level9::kBiteSpots)->get<bakery::GoesWithItsSlice>();
  for (const Obj& candle : blown->candles) goes->standing.push_back(candle);
  level->openWith(&level9::coneCome2);
}

}  // namespace scenes
