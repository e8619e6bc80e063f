// The chocolate-covered cake: six things go back on the shelf, a batter with cheese in it is baked, chocolate melts on
// the stove, and a cone covers the cake with it.
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "art/bakery.h"
#include "art/covered_cake.h"
#include "art/cupcake.h"
#include "art/doll_cake.h"
#include "art/kitchen.h"
#include "art/makeup.h"
#include "art/shelf.h"
#include "game/levels/covered_cake/covered_cake.h"
#include "scenes/builders.h"
#include "scenes/props/bowls.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/doll.h"
#include "scenes/props/effects.h"
#include "scenes/props/oven.h"
#include "scenes/props/piping_cone.h"
#include "scenes/props/pourers.h"
#include "scenes/props/shelf.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using namespace cake;

// The fruit's tick stands on the wall over the plates at the right, clear of every plate and of the tin.
constexpr Vec3 kFruitTick{540, 70};
using props::kParked;

const Kit kKit = kitFor<level7DragTool, level7Collider>();
// Over the sauce and beside the cherry, below the crown: the first thing the eye finds on the dome.
constexpr Vec2 kFruitOnTheDome{0, 1.2F};
constexpr float kFlourPours = 115;
constexpr int kPicks = 10;
constexpr int kStampsInFront = kPicks + 2;  // stuck on last, the stamps show in front of the picks

Shelf coveredShelf() {
  Shelf shelf;
  for (int i = 0; i < level7::kShelfItems; ++i) shelf.things.push_back(art::shelf::item[i]);
  for (const float x : {-2.6F, 0.0F, 2.6F}) shelf.places.push_back({x, props::kUpperBoard});
  for (const float x : {-1.7F, 0.0F, 1.7F}) shelf.places.push_back({x, props::kLowerBoard});
  shelf.strewn = {{-3.4F, -3.1F, 10},  {1.3F, -1.6F, -8}, {3.6F, -3.0F, 12},
                  {-1.1F, -2.4F, -12}, {4.5F, -1.5F, 8},  {-4.4F, -1.6F, -6}};
  return shelf;
}

// Each spoonful is poured into the cone: once the spoon stands over it, it tips over the cone's mouth and the melted
// chocolate runs from it while the cone fills.
class PoursTheSpoonful final : public Component {
 public:
  Ref<ParticleSystem> stream;
  Obj spoonful;
  Obj coat;     // what is left in the spoon's bowl as it runs out
  Obj filling;  // of the cone, which slides down into it
  void onLateFrame() override {
    constexpr float kFilled = 0.9F;  // how high the filling stands in the cone once it is in
    const bool pouring =
        object()->shown() && !spoonful->shown() && filling->shown() && filling->localPosition().y > kFilled;
    coat->setActive(pouring);
    if (pouring && !stream->isEmitting()) stream->play();
    if (!pouring && stream->isEmitting()) stream->stop();
  }
};

void pourTheSpoonfuls(level7& level) {
  // The chocolate runs from the spoon's bowl, which stays coated with it while it pours.
  constexpr Vec2 kSpoonTip{0, -0.7F};
  constexpr float kTippedOver = 105;
  const Obj spoon = level.stoveStage.spoonD2;
  const Ref<ParticleSystem> stream = props::stream(spoon, kSpoonTip, {props::Flow::liquid, kChocolate, 0.8F});
  props::aim(stream, {.targets = {level.Cone}, .at = {0, 1.2F}, .width = 0.5F, .clearance = 0.5F, .lowers = true});
  props::tipWhilePouring(stream, kTippedOver);
  const auto pours = spoon->add<PoursTheSpoonful>();
  pours->stream = stream;
  pours->spoonful = spoon->child(0);
  pours->coat =
      sprite(spoon, art::covered_cake::spoonful,
             {.name = "coat", .at = spoon->child(0)->localPosition().xy(), .scale = 0.75F, .lift = 1, .hidden = true});
  pours->filling = level.Cone->child(level7::kConeFilling);
}

void layOutStove(level7& level, const props::Kitchen& kitchen) {
  const Obj corner = group(kStage, {.name = "stoveCorner", .at = kForward});
  layOutStove(level, kKit, kitchen,
              {.corner = corner, .place = corner, .pieces = art::covered_cake::chips, .glassFades = true});
  // The spoon stirs inside the pan: the pan's front wall is drawn over it.
  const Obj chips = level.stoveStage.choclateChip;
  sprite(chips->parent(), art::covered_cake::panFront,
         {.at = chips->localPosition().xy(), .order = props::kToolOrder + 1});
  pourTheSpoonfuls(level);
  level.rubSound = audio(kitchen.sounds, sound::fx::stir);

  props::soundCue(
      kitchen.sounds, [place = level.stoveStage.stove] { return place->localPosition().y > -1; },
      sound::voice::meltChocolate);
  props::soundCue(
      kitchen.sounds,
      [filling = level.Cone->child(level7::kConeFilling), spoon = level.stoveStage.spoonD2] {
        return filling->shown() && !spoon->get<Shape>()->enabled() && spoon->localPosition().y < 1.2F;
      },
      sound::voice::coverTheCake);
}

// The coat shows only inside the spots that the cone has visited.
void layOutCoat(level7& level) {
  const Obj coat = sprite(level.tray, art::covered_cake::coat, {.name = "coat", .at = {0, 0.05F}, .lift = 6});
  coat->get<SpriteRenderer>()->masking = Masking::inside;
  // Three wide spots on the sponge's top, not down the tin, each a target a small finger finds.
  constexpr float kSpotSize = 1.1F;
  constexpr float kSpotTarget = 2.3F;
  props::pipingSpots(group(coat, {.name = "spots"}), {{-0.7F, 1.1F}, {0.7F, 1.1F}, {0, 1.6F}}, kSpotSize, kSpotTarget);
  // A cream and a fruit that topped the batter stay on top: the chocolate is piped round and under them, as the
  // finished dome wears them.
  constexpr int kOverTheCoat = 7;
  level.tray->child(CakeLevel::kTrayCream)->setLift(kOverTheCoat);
  level.tray->child(CakeLevel::kTrayFruit)->setLift(kOverTheCoat + 1);
  // They rise with the sponge as it bakes, onto the top of its dome.
  constexpr Vec2 kCreamRises{0, 0.55F};
  constexpr Vec2 kFruitRises{0, 0.65F};
  risesWithTheSponge(level, {{level.tray->child(CakeLevel::kTrayCream), kCreamRises},
                             {level.tray->child(CakeLevel::kTrayFruit), kFruitRises}});
}

// The cheers for a spot of chocolate burst in the air over the dome, clear of the spot just piped, of the cone's tip
// and of the cone in the hand. Elsewhere they are where the work is.
class CheersAtTheTip final : public Component {
 public:
  Obj work;
  Obj cone;
  Obj tin;
  void onLateFrame() override {
    const bool piping = pointer().held() == cone && cone->shown();
    constexpr Vec2 kOverTheDome{0, 2.9F};
    object()->setPosition(piping ? tin->position().xy() + kOverTheDome : work->position().xy());
  }
};

// Over the cake the cone is tipped, its mouth down towards the chocolate it pours: it leans away from the middle of
// the tin, so that its tip points in over the sponge. Its tip, and the chocolate, stay where the finger is.
class TipsOverTheCake final : public Component {
 public:
  Obj tin;
  void onLateFrame() override {
    constexpr float kLean = 20;
    constexpr float kEasing = 0.25F;
    constexpr float kOver = 2.2F * level7::kCoatedCloser;  // this near the tin's middle, across, it is over the cake
    const Obj cone = object();
    const Obj picture = cone->child(0)->child(0);  // under the tip, which it stands up from
    const float across = cone->child(0)->position().x - tin->position().x;
    float wanted = 0;
    if (pointer().held() == cone && std::abs(across) < kOver) wanted = across < 0 ? kLean : -kLean;
    lean_ = std::abs(wanted - lean_) < 0.5F ? wanted : lean_ + (wanted - lean_) * kEasing;
    picture->flourish.rotation = {0, 0, lean_};
    // The chocolate inside leans with the cone, about the same tip.
    const Obj filling = cone->child(CakeLevel::kConeFilling);
    const Vec3 fromTip = filling->localPosition() - cone->child(0)->localPosition();
    const float turn = lean_ * std::numbers::pi_v<float> / 180;
    const Vec3 turned{(fromTip.x * std::cos(turn)) - (fromTip.y * std::sin(turn)),
                      (fromTip.x * std::sin(turn)) + (fromTip.y * std::cos(turn)), fromTip.z};
    filling->flourish.rotation = {0, 0, lean_};
    filling->flourish.position = (turned - fromTip) * cone->scale().x;
  }

 private:
  float lean_ = 0;
};

// While the chocolate melts the tin is out of sight; it comes back for its coat as close as the dome is decorated, at
// the dome's own size and place, so that the covered cake leaves its tin as it is, with no jump in size or place.
class ComesBackCloser final : public Component {
 public:
  Obj tin;
  Obj stove;
  void onLateFrame() override {
    if (done_) return;
    if (props::isOnStage(stove)) melting_ = true;
    if (!melting_ || tin->position().y > kOutOfSight) return;
    done_ = true;
    tin->setScale(tin->scale() * level7::kCoatedCloser);
    object()->setLocalPosition(object()->localPosition() + kBesideTheDecoration);
  }

 private:
  static constexpr float kOutOfSight = -6;
  static constexpr Vec3 kBesideTheDecoration{1.5F, 0.15F};
  bool melting_ = false;
  bool done_ = false;
};

void cheerAtTheTip(level7& level) {
  const auto closer = level.tray->parent()->add<ComesBackCloser>();
  closer->tin = level.tray;
  closer->stove = level.stoveStage.stove;
  level.Cone->add<TipsOverTheCake>()->tin = level.tray;
  const Obj spot = group(kStage, {.name = "cheerSpot"});
  const auto cheers = spot->add<CheersAtTheTip>();
  cheers->work = level.explosion[0]->object()->parent();
  cheers->cone = level.Cone;
  cheers->tin = level.tray;
  for (const Ref<ParticleSystem>& burst : level.explosion) burst->object()->setActive(false);
  level.explosion = props::bursts(spot, {});
}

}  // namespace

namespace {

// Once let go over the bowl the cheese drops into it: it is drawn inside the bowl, behind its front and in front of its
// back, and lower than where it is carried to, so that it ends in the milk, where its pieces float, not over the rim.
class DropsIn final : public Component {
 public:
  void onLateFrame() override {
    constexpr Vec3 kIntoTheMilk{0, -0.55F};
    constexpr int kInsideTheBowl = props::kVesselOrder + 2;
    const Ref<DragTool> tool = object()->get<DragTool>();
    const bool dropping = tool && tool->isStop && object()->shown();
    object()->flourish.position = dropping ? kIntoTheMilk : Vec3{};
    if (!order_) order_ = object()->order();
    object()->setOrder(dropping ? kInsideTheBowl : *order_);
  }

 private:
  std::optional<int> order_;
};

struct Scene {
  Ref<level7> level;
  props::Kitchen kitchen;
};

// Where the pick stands on the dome, on its right side clear of the crown, unless the dome wears the fruit of the
// batter on its top.
constexpr Vec2 kPickOnTheDome{1.3F, 0.7F};

// A scene that starts further on has nothing on the shelf. `pickAt`: where the pick stands on the dome; `crownAt`:
// how high the crown stands on its top.
Scene layOutCoveredCake(bool withShelf, Vec2 pickAt = kPickOnTheDome, float crownAt = 2.65F) {
  const auto level = group(kStage, {.name = "level7"})->add<level7>();
  const props::Kitchen kitchen = props::kitchen(level, art::kitchen::backdrop, props::CardPlace::aside);
  backdrops(*level);
  if (withShelf) {
    helper(level->shelf);
    layOutShelf(level->shelf, kKit, coveredShelf());
  }
  // Where the second powder comes in place of the cheese, it is a second bag of flour.
  layOutBatter(*level, kKit, kitchen, art::covered_cake::bowlCheese, false, &props::kFlour);
  // The hand holds the flour upright; it is drawn tipped mouth down over the sieve while it pours, so that the flour
  // is seen to fall.
  props::tipWhilePouring(level->batter.powder->child(0)->get<ParticleSystem>(), kFlourPours);
  // The second bag pours from well over the rim, so that the flour is seen to fall and the bag never dips into the
  // bowl.
  props::Landing overTheRim = props::intoBowl(level->batter.bowl);
  overTheRim.clearance = 2.2F;
  props::aim(level->batter.powder2->child(0)->get<ParticleSystem>(), overTheRim);
  layOutCheese(level->batter, kKit,
               {.parent = level->tableItems->child(0),
                .plate = art::kitchen::plate,
                // It waits already cut, so that pieces, not a whole wedge, go into the bowl and float there.
                .cheese = art::covered_cake::cheesePieces,
                .inBowl = art::covered_cake::bowlCheese,
                .onPlate = 0.25F,
                .floats = true});
  level->batter.cheez->add<DropsIn>();
  // This cake's batter has no mixing corner of its own to come: it is made where the shelf was tidied.
  level->bgMix->show();
  level->table = sprite(level->tableItems->child(0), art::cupcake::pastryMat,
                        {.name = "table", .at = {-0.4F, -0.9F}, .scale = 0.8F, .order = 8});
  layOutTin(*level, kKit, art::cupcake::bigCream);
  layOutCoat(*level);
  layOutStove(*level, kitchen);
  cheerAtTheTip(*level);

  level->finalCake = group(kStage, {.name = "finalCake", .at = {0.16F, kParked}, .order = 50});
  sprite(level->finalCake, art::covered_cake::final, {.at = {0, -0.4F}});
  keepInViewAtTheEnd(*level, level->finalCake, {level->table});
  confettiBesideTheDish(*level);
  layOutDecoration(level, kKit, level->finalCake,
                   // The sauce runs down the dome, as wide as its shoulders, under the pick and the crown, which stand
                   // well inside its outline. The stamps, stuck on last, show in front of them.
                   {{{art::cupcake::sauceChoice, art::covered_cake::sauce, {0, -0.25F}, {1.25F, 1.05F}, 5},
                     {art::cupcake::topper, art::cupcake::topper, pickAt, 1, kPicks},
                     {art::makeup::pickCrown, art::makeup::crown, {0, crownAt}, 1, kPicks + 1}}},
                   {{-2.4F, -0.3F}, {2.4F, -0.3F}, {1.9F, 1.3F}, {0, 2.4F}, {-1.9F, 1.3F}}, std::nullopt, 1.2F,
                   props::kRoomyTiles, kStampsInFront);
  layOutOven(level, kKit, kitchen);
  level->oven.openDoorScale = props::kOvenDoorLaidDown;  // the open door lies on the counter at its foot
  showTheDoorLaidDown(level->oven);
  props::chef(*level, [level] {
    return props::isOnStage(level->oven.barOven) || props::isOnStage(level->decoration.gridBtns) ||
           (level->shelf.itemP.count() > 0 && level->shelf.itemP[0]->shown()) ||
           props::isOnStage(level->stoveStage.stove) || props::isOnStage(level->cream.platesF) ||
           (level->cream.gridCream && level->cream.gridCream->child(0)->active());
  });
  return {level, kitchen};
}

}  // namespace

void buildCoveredCake() {
  layOutCoveredCake(true);
}

// The flour and the water are in the bowl, and a second bag of flour heaps more flour beside the first.
void buildCoveredCakeFlour() {
  const Ref<level7> level = layOutCoveredCake(false).level;
  level->batter.finishWater();
  const Obj third = level->batter.bowlItems[BatterStage::kPowder2Layer];
  third->setSprite(art::kitchen::bowlFlour);
  third->setLocalPosition({0.38F, 0.16F});  // heaped up beside the first flour, a second peak inside the rim
  third->setLift(1);
  third->setAlpha(0);
  third->show();
  level->openWith(level->batter, &BatterStage::powderCome2);
}

// The batter is in the tin, and a cream and a fruit are chosen for it before it is baked.
void buildCoveredCakeTopping() {
  // The pick stands low on the dome's side, below the fruit and the cream on its top, not over them, and the crown
  // stands on the fruit's ring, not over the slices.
  constexpr Vec2 kPickBesideTheFruit{1.55F, -0.15F};
  constexpr float kCrownOverTheFruit = 2.95F;
  const auto [level, kitchen] = layOutCoveredCake(false, kPickBesideTheFruit, kCrownOverTheFruit);
  layOutChoice(level, kKit, kitchen, List<Sprite>(4, art::covered_cake::final), cutFruitPlates());
  level->tickBtn2->setLocalPosition(kFruitTick);
  // The cream and the fruit that topped the batter top the chocolate dome as they topped the batter: the cream piped
  // over its top, and the fruit in the middle of it, each in its own colours.
  const Obj fruit = sprite(level->finalCake, art::doll_cake::topping[0],
                           {.name = "coatedFruit", .at = kFruitOnTheDome, .scale = 1.05F, .lift = 8});
  looksLike(fruit, {level->tray->child(CakeLevel::kTrayFruit)}, art::doll_cake::topping, art::doll_cake::topping);
  const Obj cream = sprite(level->finalCake, art::bakery::rosettes[0],
                           {.name = "creamRing", .at = {0, 0.45F}, .scale = 0.92F, .lift = 7});
  looksLike(cream, {level->tray->child(CakeLevel::kTrayCream)}, art::doll_cake::cream, art::bakery::rosettes);
  // In the tin the chosen cream is piped as the same ring of rosettes, in its own colour, that the dome wears: it
  // rises with the sponge and comes out of the tin as it went in.
  const Obj inTheTin = level->tray->child(CakeLevel::kTrayCream);
  const Obj piped =
      sprite(inTheTin, art::bakery::rosettes[0], {.name = "pipedCream", .at = {0, -0.5F}, .scale = {0.72F, 1.05F}});
  looksLike(piped, {inTheTin}, art::doll_cake::cream, art::bakery::rosettes);
  inTheTin->disable<SpriteRenderer>();
  level->batter.finish();
  level->openWith(&CreamChoiceStage::creamGridCome);
}

}  // namespace scenes
