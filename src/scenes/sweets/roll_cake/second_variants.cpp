// The roll cake scenes that open at a step of the second set. Each lays out the whole recipe and the second set, sets
// the counter as that step finds it, and goes on from there to the end panel.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/juice_bar.h"
#include "art/kitchen.h"
#include "game/levels/roll_cake/roll_cake.h"
#include "scenes/builders.h"
#include "scenes/props/counter.h"
#include "scenes/props/later_stage.h"
#include "scenes/props/mixer.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "scenes/sweets/roll_cake/second_set.h"

namespace scenes {
namespace {

using Part = roll_cake::SecondPart;
using Stage = roll_cake::RecipeStage;

struct Opened {
  Ref<level3> level;
  roll_cake::SecondSet set;
};

// Each jar of juice stands on a saucer at its place on the counter. The saucer rides up with its jar, and stays
// behind, empty, while the jar is lifted to pour, so that it is plain which jar is in the hand. When the jar is put
// away the saucer is seen to follow it: it slides down off the counter from where it stood, at the pace of a slide.
class SaucerUnder final : public Component {
 public:
  Obj jar;
  Vec3 place;  // the jar's, on the stage

  void onLateFrame() override {
    constexpr float kUnderTheJar = -0.92F;  // the saucer's middle, just above the jar's foot
    constexpr float kLeavingPace = 14;      // units a second
    const float under = std::min(jar->localPosition().y, place.y) + kUnderTheJar;
    const float now = object()->localPosition().y;
    const float y = under >= now ? under : std::max(under, now - kLeavingPace * world().frameTime());
    object()->setLocalPosition({place.x, y});
  }
};

void saucersUnderTheJars(level3& level) {
  for (std::size_t i = 0; i < level.secondSet.jars.size(); ++i) {
    const Obj jar = level.secondSet.jars[static_cast<long long>(i)];
    const Obj saucer = sprite(kStage, art::kitchen::plate, {.at = {0, -10}, .scale = 0.36F, .order = jar->order() - 1});
    const auto under = saucer->add<SaucerUnder>();
    under->jar = jar;
    under->place = game::SecondSet::kJarsPlaces.jars.at(i);
  }
}

// As the shopping leaves it: the kitchen in place of the shop.
void leaveTheShop(level3& level) {
  level.shopping.basket->setLocalPosition(Shopping::kPlaces.basketGone);
  level.shopping.shelf->hide();
  level.shopping.book->hide();
  for (const Obj bought : level.shopping.itemP1) bought->hide();
  level.table->parent()->child(1)->hide();
  level.table->parent()->child(0)->show();
  level.bgmixing->parent()->child(2)->hide();
  level.bgmixing->parent()->child(3)->hide();
}

// A scene that opens at a step of the second set goes on through the parts of it that it comes to, to the cake, which
// comes baked and rolled, and shows only the stages of the recipe whose things it uses; one that opens at a step of
// the recipe that uses a part of the second set goes on with the recipe, and never comes to the rest of the second
// set. What a scene never comes to is laid out all the same, but its pictures are never loaded.
Opened layOut(const roll_cake::SecondParts& comesTo, const roll_cake::RecipeStages& shows,
              const roll_cake::SecondParts& later = {}) {
  Opened opened;
  opened.level = roll_cake::layOutRecipe(
      [&opened, &comesTo, &later](Ref<level3> level, const props::Kitchen& kitchen) {
        opened.set = roll_cake::layOutSecondSet(level, kitchen, comesTo, later);
      },
      shows);
  leaveTheShop(*opened.level);
  return opened;
}

// Of the parts it comes to, the scene waits to load those `later` until play comes near them: the fruit and the
// juicer once the cream bowls come, which the mixer fills first, and the slush machine once the spoon comes to stir.
Opened layOutFromTheSecondSet(const roll_cake::SecondParts& comesTo, const roll_cake::RecipeStages& shows,
                              const roll_cake::SecondParts& later = {}) {
  Opened opened = layOut(comesTo, shows, later);
  const Ref<level3> level = opened.level;
  for (const auto& [part, stage] : opened.set.laterStages) {
    const Obj sign = part == Part::slush ? level->secondSet.spoon : level->secondSet.creamBowl[0];
    props::nearStageWhen(stage, [sign] { return props::isOnStage(sign); });
  }
  return opened;
}

Opened layOutFromTheRecipe(Part uses) {
  return layOut({uses}, roll_cake::kWholeRecipe);
}

// A tick that belongs to a step of the recipe serves a step of the second set instead.
void rebind(Obj tick, Callback recipe, Callback second) {
  Event& click = tick->get<Button>()->onClick;
  click.remove(recipe);
  click.add(std::move(second));
}

// The small bowls as the juices leave them: full of cream, each with its juice on top, in a row.
void creamBowlsReady(level3& level) {
  level.secondSet.mixer.fillCreamBowls();
  level.secondSet.juicing.finish();
}

// The fridge's door shuts in front of the mixing bowl, even one that is carried in.
void bowlFitsTheFridge(level3& level) {
  constexpr int kInFrontOfACarriedBowl = 75;
  level.fridgeStage.fridgeDoor->setOrder(kInFrontOfACarriedBowl);
}

// The batter is in its tin and the mixing bowl still on the stove.
void batterInTheTin(level3& level) {
  level.stove->setLocalPosition(level3::kFirstSetPlaces.stove);
  level.batter.bowl->setLocalPosition(level3::kFirstSetPlaces.bowlOnStove);
  level.bowl3->setLocalPosition(level3::kFirstSetPlaces.tinAside);
  level.bowl3->child(0)->setAlpha(kOpaque);
}

// Beside the glass, where the cake's plate stands on the counter for the cups, and then for the sprinkles: the counter
// is moved back for the glass, and has room for the cake further back than where it is served without one.
constexpr float kFurtherBack = 0.44F;
constexpr Vec3 kBesideTheGlass{level3::kFirstSetPlaces.rollPlate.x, kFurtherBack};
constexpr Vec3 kServedBesideTheGlass{level3::kDecoratedPlate.x, kFurtherBack};

// The cake's plate, and the cake that is eaten after it, with its prompt and its crumbs, stand far enough to the left
// of the served glass, and far enough back, that the rolls stand clear of the glass and of the children's faces; the
// glass, nearer the child, is drawn in front of the dish's rim. The children stay where they stand.
void cakeBesideTheGlass(level3& level) {
  constexpr Vec3 kAside{-1.9F, 1.2F, 0};
  // The cake is what the children have come for: it is served larger than the glass, which is drawn smaller beside
  // it, a drink to go with it.
  constexpr float kCakeLarger = 1.15F;
  constexpr float kGlassSmaller = -0.28F;
  const Obj counter = roll_cake::counterOf(Ref(&level));
  counter->setLocalPosition(counter->localPosition() + kAside);
  level.decoratedPlate = kServedBesideTheGlass;
  const Obj cake = level.cakeEat;
  const Vec3 further = kServedBesideTheGlass - level3::kDecoratedPlate;
  cake->setLocalPosition(cake->localPosition() + further);
  counter->setScale(kCakeLarger);
  // Served larger, it is pressed on the rolls and the dish alone, above the children's heads.
  const Ref<BoxShape> bite = cake->get<BoxShape>();
  bite->size = {bite->size.x, bite->size.y - 1.2F};
  bite->centre = bite->centre + Vec2{0, 0.6F};
  const Obj audience = cake->find("audience");
  audience->setLocalPosition((audience->localPosition() - (kAside + further) * (1 / cake->scale().x)) *
                             (1 / kCakeLarger));
  audience->setScale(audience->scale().x / kCakeLarger);
  // The prompt, which stands at the cake's right, would stand over the glass: it stands over the cake.
  constexpr Vec3 kOverTheCake{-1.8F, 0, 0};
  level.eating.eatText->setLocalPosition(level.eating.eatText->localPosition() + kAside + further + kOverTheCake);
  // Its bubble, lowered beside a cake served without a glass, stands at its own height over this one.
  const Obj bubble = level.eating.eatText->child(0);
  bubble->setLocalPosition(bubble->localPosition() - roll_cake::kPromptBelowTheShelf - further);
  const Obj crumbs = level.eating.crumbs->object();
  crumbs->setLocalPosition(crumbs->localPosition() + kAside + further);
  constexpr int kInFrontOfTheDish = 60;  // over the rolls, their toppings and the dish's front
  if (const Obj glass = level.secondSet.CurrentGlass) {
    glass->setOrder(kInFrontOfTheDish);
    glass->flourish.scale = {kGlassSmaller, kGlassSmaller, 0};
  }
}

// Once the slush is poured, the rolled cake comes on its plate for the cups, the sprinkles and the eating.
void cakeComesWithTheSlush(const Opened& opened) {
  const Obj plate = opened.level->rolling.plateRool;
  // It comes glazed in the slush's pink and purple, so the two go together.
  constexpr std::array kGlazes{1, 3, 1};
  const List<Obj>& rolls = opened.level->glazeAndCups.roolP;
  for (int i = 0; i < std::ssize(rolls); ++i) {
    rolls[i]->show();
    const Obj glaze = rolls[i]->find("glaze");
    if (!glaze) continue;
    glaze->setSprite(opened.level->glazeAndCups.colorSprite.at(kGlazes.at(i)));
    glaze->setAlpha(kOpaque);
  }
  // It is in place before the cups are offered, 0.3 s after the glass is handed over: on its way up it would meet a
  // cup on the rising shelf, and take that one.
  opened.set.slushStage->handedOver.add([plate] { slide(plate, kBesideTheGlass, 0.25F); });
  opened.set.slushStage->handedOver.add([level = opened.level] { cakeBesideTheGlass(*level); });
}

// The pouring bowl fills with the mixer's cream as the last button whips it up, and pours that cream, not the
// chocolate it holds in the recipe, into the small bowls. The cream goes from the mixer into the bowl: what the bowl
// gains, the mixer's bowl loses, so its last layer is never seen in it.
class CreamFromTheMixer final : public Component {
 public:
  Obj whipped;  // the mixer's last layer
  Obj cream;    // the bowl's

  void onFrame() override {
    if (cream->alpha() >= 1) return;
    cream->setAlpha(std::max(cream->alpha(), whipped->alpha()));
  }

  void onLateFrame() override {
    if (cream->alpha() > 0) whipped->setAlpha(0);
  }
};

void bowlOfTheMixersCream(level3& level) {
  const Obj bowl = level.bowl2;
  const Obj cream = level.chocolateMachines.crushedChoclate;
  cream->setSprite(art::juice_bar::creamFill);
  cream->setAlpha(0);
  const Obj picture = cream->find("heap")->child(0);
  picture->setSprite(art::juice_bar::creamFill);
  picture->get<SpriteRenderer>()->color = roll_cake::kMixerCream;
  picture->setScale({0.74F, 0.62F, 1});
  const auto follows = bowl->add<CreamFromTheMixer>();
  follows->whipped = level.secondSet.mixer.mixtureBtn4;
  follows->cream = cream;
  // A rope of the same cream, in place of the chocolate's squares.
  bowl->child(1)->destroy();
  props::stream(bowl, {-1.6F, 0.9F}, {props::Flow::cream, roll_cake::kMixerCream, 1.1F})->object()->setSiblingIndex(1);
}

}  // namespace

// The batter goes into the mixer, whose cream is poured into four bowls, juiced, stirred and made into a slush.
void buildRollCakeMixer() {
  const auto [level, set] = layOutFromTheSecondSet(
      {Part::mixer, Part::creamBowls, Part::fruit, Part::juicer, Part::slush},
      {Stage::chocolate, Stage::batter, Stage::glaze, Stage::serving}, {Part::fruit, Part::juicer, Part::slush});
  const Obj batter = level->batter.bowl->child(level3::kBatterLayer);
  batter->setAlpha(1);
  level->batter.bowl->setLocalPosition({game::SecondSet::kMixerPlaces.bowlPouring.x, -8});
  props::aim(streamOf(level->batter.bowl, level3::kBatterStream),
             {.targets = {level->secondSet.mixer.machineM}, .at = props::mixerMouth(), .width = 1, .clearance = 0});
  props::tipWhilePouring(streamOf(level->batter.bowl, level3::kBatterStream), 0);  // it pours as it is held
  bowlOfTheMixersCream(*level);
  props::aim(
      streamOf(level->bowl2, 1),
      {.targets = level->secondSet.creamBowl, .at = {0, 0.6F}, .width = 0.5F, .clearance = 1.4F, .needsContact = true});
  cakeComesWithTheSlush({level, set});
  level->openWith(level->secondSet, &game::SecondSet::mixerCome);
}

}  // namespace scenes

namespace scenes {

// A full glass is handed over: its ice is crushed with the hammer, and it is decorated before the cake is eaten.
void buildRollCakeIce() {
  const auto [level, set] = layOutFromTheSecondSet({Part::ice, Part::slush}, {Stage::chocolate, Stage::serving});
  const Obj glass = roll_cake::presetGlass(level, set, 1);
  level->secondSet.trayIce->setLocalPosition({-4.6F, -1.4F});
  // The tray, the bowl of ice and the grinder come for the hammer, and leave the counter to the glass and the cake
  // once its ice is crushed.
  const Obj ice = glass->find("ice");
  level->machine->setLocalPosition(game::SecondSet::kIcePlaces.machine);
  level->secondSet.bowlIce->setLocalPosition(game::SecondSet::kIcePlaces.iceBowl);
  for (const Obj thing : {level->secondSet.ice.trayIce2, level->secondSet.bowlIce, level->machine}) {
    props::comesUpWhile(thing, [ice] { return ice->alpha() > 0; });
  }
  level->openWith(level->secondSet, &game::SecondSet::machineCome);
}

// Water is poured into the ice tray before the batter's tin goes into the fridge.
void buildRollCakeJug() {
  const auto [level, set] = layOutFromTheRecipe(Part::ice);
  batterInTheTin(*level);
  // The bowl has gone to the sink once its batter is in the tin, and the stove is put away: the counter is left to
  // the tin and the tray.
  level->batter.bowl->setLocalPosition({level3::kFirstSetPlaces.bowlOnStove.x, props::kParked});
  level->stove->setLocalPosition(level3::kFirstSetPlaces.stoveGone);
  // The tray stands in the middle of the counter, far enough right of the tin that the jug tipped over it stays
  // clear of the chocolate.
  level->secondSet.trayIce->setParent(group(
      level->stove->parent(), {.name = "midCounter", .at = level3::kFirstSetPlaces.stove.xy() + Vec2{3.3F, 0.1F}}));
  level->secondSet.trayIce->setLocalPosition(game::SecondSet::kJarsPlaces.tray + game::SecondSet::kBelow);
  roll_cake::iceBathForTheTin(level);
  level->openWith(level->secondSet, &game::SecondSet::jugCome2);
}

// Glitter is shaken onto the juiced bowls, which are then stirred and made into a slush.
void buildRollCakeGlitter() {
  const Opened opened = layOutFromTheSecondSet({Part::creamBowls, Part::glitter, Part::slush},
                                               {Stage::rolling, Stage::glaze, Stage::serving}, {Part::slush});
  const auto& [level, set] = opened;
  creamBowlsReady(*level);
  rebind(level->tickBtn4, callback(level, &level3::tick4Press), callback(level, &level3::tickPress4));
  cakeComesWithTheSlush(opened);
  level->openWith(level->secondSet, &game::SecondSet::glitterCome);
}

// The mixing bowl is small on this counter: whenever it is set down, it is set down at that size, not grown to the size
// it has on a stove, so that once it has filled the tin it does not loom over it.
namespace {
class SetDownAtItsOwnSize final : public Component {
 public:
  static constexpr float kOwnSize = 0.56F;
  static constexpr float kStoveSize = 0.9F;

  void onLateFrame() override {
    if (std::abs(object()->scale().x - kStoveSize) < 0.01F) object()->setScale(kOwnSize);
  }
};
}  // namespace

// The chilled batter is taken out of the fridge, jars of juice go into it, and it is whisked again.
void buildRollCakeFridge() {
  const auto [level, set] = layOutFromTheRecipe(Part::jars);
  level->batter.bowl->child(level3::kBatterLayer)->setAlpha(kOpaque);
  level->batter.bowl->setLocalPosition({level3::kFridgePlaces.bowlInside.x, -10});
  level->batter.bowl->setScale(SetDownAtItsOwnSize::kOwnSize);
  level->batter.bowl->add<SetDownAtItsOwnSize>();
  bowlFitsTheFridge(*level);
  // Nothing cooks here, so the stove is put away: once the bowl has filled the tin it is set down on the counter where
  // the stove would stand.
  level->stove->setLocalPosition(level3::kFirstSetPlaces.stoveGone);
  roll_cake::pressable(level->fridgeStage.fridge);
  rebind(level->tickBtn, callback(level, &level3::tickChocPress), callback(level, &level3::tickJarsPress));
  // The tick stands at the counter's right end, clear of the last jar.
  level->tickBtn->setLocalPosition({550, -215});
  roll_cake::juicesColourTheChocolate(level);
  saucersUnderTheJars(*level);
  level->openWith(&level3::fridgeCome2);
}

// The batter goes into the fridge with its door open, and comes out as fruit to cut, juice and a slush.
void buildRollCakeFruit() {
  const Opened opened =
      layOutFromTheSecondSet({Part::creamBowls, Part::fruit, Part::juicer, Part::slush},
                             {Stage::batter, Stage::fridge, Stage::glaze, Stage::serving}, {Part::slush});
  const auto& [level, set] = opened;
  level->batter.bowl->child(level3::kBatterLayer)->setAlpha(kOpaque);
  level->batter.bowl->setLocalPosition(level3::kFirstSetPlaces.bowlOnStove);
  level->fridgeStage.fridgeDoor->setScale({1, -0.7F, 0});
  bowlFitsTheFridge(*level);
  arm(level->fridgeStage.fridge);
  cakeComesWithTheSlush(opened);
  level->openWith(&level3::fridgeCome);
}

// The hammer knocks on the tray of ice cubes, and the grinder is ready: the recipe goes on from the chocolate.
void buildRollCakeHammer() {
  const auto [level, set] = layOutFromTheRecipe(Part::ice);
  level->secondSet.ice.hammerAtHand();
  level->machine->setLocalPosition(level3::kFirstSetPlaces.grinder);
  level->bowl2->setLocalPosition(level3::kFirstSetPlaces.grinderBowl);
  level->openWith(level->secondSet, &game::SecondSet::hammerMove);
}

// Crushed ice is poured into the slush machine's tanks, and a glass is filled from them.
void buildRollCakeCrushedIce() {
  const Opened opened =
      layOutFromTheSecondSet({Part::ice, Part::slush}, {Stage::rolling, Stage::glaze, Stage::serving});
  const auto& [level, set] = opened;
  level->secondSet.bowlIce->setLocalPosition(game::SecondSet::kIcePlaces.iceBowl);
  cakeComesWithTheSlush(opened);
  level->openWith(level->secondSet, &game::SecondSet::bowlIceBlink);
}

}  // namespace scenes
