// The doll cake: nine things go back on the shelf, the batter is topped with a cream and a fruit and baked, and the
// cake becomes the skirt of a doll.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "art/cupcake.h"
#include "art/doll_cake.h"
#include "art/fruit.h"
#include "art/kitchen.h"
#include "art/makeup.h"
#include "art/shelf.h"
#include "game/levels/doll_cake/doll_cake.h"
#include "scenes/builders.h"
#include "scenes/props/bowls.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/doll.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/oven.h"
#include "scenes/props/piping_cone.h"
#include "scenes/props/racks.h"
#include "scenes/props/shelf.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "scenes/sweets/doll_cake/burnt_card.h"
#include "scenes/sweets/doll_cake/onto_the_sponge.h"
#include "scenes/sweets/doll_cake/skirt_cream.h"
#include "scenes/sweets/fruit_stage.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using namespace cake;

// The fruit's tick stands on the wall over the plates at the right, clear of every plate and of the tin.
constexpr Vec3 kFruitTick{540, 70};
using props::kParked;

const Kit kKit = kitFor<level6DragTool, level6Collider>();

constexpr int kCloseUpOrder = 56;
// How far what tops the batter rises with the sponge, onto the top of its dome.
constexpr Vec2 kCreamRises{0, 0.55F};
constexpr Vec2 kFruitRises{0, 0.65F};
constexpr Vec2 kRosetteRises{0, 0.35F};
constexpr float kFlourPours = 115;
constexpr int kPicks = 10;
constexpr int kStampsInFront = kPicks + 2;  // stuck on last, the stamps show in front of the picks
constexpr float kDollScale = 0.75F;
// The stamps are a little smaller on her skirt than on a cake, so that the rows of cream stay in view round them.
constexpr float kStampsOnTheSkirt = 1.2F;

Shelf dollShelf() {
  Shelf shelf;
  for (int i = 0; i < level6::kShelfItems; ++i) shelf.things.push_back(art::shelf::item[i]);
  for (const float x : {-3.4F, -1.7F, 0.0F, 1.7F, 3.4F}) shelf.places.push_back({x, props::kUpperBoard});
  for (const float x : {-2.6F, -0.9F, 0.9F, 2.6F}) shelf.places.push_back({x, props::kLowerBoard});
  shelf.strewn = {{-2.3F, -3.3F, -10}, {0, -1.6F, 8},      {2.3F, -3.3F, -8}, {4.6F, -1.5F, 12}, {-4.6F, -1.5F, -12},
                  {3.5F, -2.2F, 14},   {-1.1F, -2.4F, 10}, {1.2F, -2.5F, -6}, {-3.4F, -2.3F, 6}};
  return shelf;
}

// The bag is filled with the cream that was chosen for the tin, and pipes it in the colour of the beads it leaves on
// the skirt.
class PipesTheChosenCream final : public Component {
 public:
  Obj cream;          // the tin's
  Obj bag;            // the cone's picture
  List<Sprite> bags;  // its picture, filled with each cream
  Ref<ParticleSystem> stream;
  void onLateFrame() override {
    const Sprite chosen = cream->sprite();
    if (!cream->shown() || !chosen || chosen->name == shown_) return;
    shown_ = chosen->name;
    for (std::size_t i = 0; i < art::doll_cake::cream.size(); ++i) {
      if (chosen->name != art::doll_cake::cream[i].name) continue;
      bag->setSprite(bags.at(i));
      props::recolour(stream, kCreams.at(i));
    }
  }

 private:
  // The colours of the beads that each cream leaves on her skirt.
  static constexpr std::array kCreams{rgb(0xff7aa8), rgb(0x8f5430), rgb(0xf2b81e), rgb(0x45c39f)};
  std::string_view shown_;
};

constexpr int kStarCream = 2;  // of the creams: vanilla, piped in stars

// While the doll is dressed, her skirt looks like the finished cake's.
class SameSkirt final : public Component {
 public:
  Obj cake;
  void onLateFrame() override { object()->setSprite(cake->child(0)->sprite()); }
};

// What is piped over her skirt shows only where the cone has been, as her skirt does.
class OnlyWhereTheSkirtIs final : public Component {
 public:
  void onLateFrame() override {
    object()->get<SpriteRenderer>()->masking = object()->parent()->get<SpriteRenderer>()->masking;
  }
};

// The cone is held by its tip, and stands up from it; over the doll it leans away from her face, to the side of the
// skirt it pipes, so that it never covers her face. Its tip, and the cream, stay where the finger is.
class LeansOffHerFace final : public Component {
 public:
  Obj doll;
  void onLateFrame() override {
    constexpr float kLean = 35;
    constexpr float kEasing = 0.25F;
    const Obj cone = object();
    const Obj picture = cone->child(0)->child(0);  // under the tip, which it stands up from
    float wanted = 0;
    if (pointer().held() == cone && doll->shown()) {
      wanted = cone->child(0)->position().x < doll->position().x ? kLean : -kLean;
    }
    lean_ = std::abs(wanted - lean_) < 0.5F ? wanted : lean_ + (wanted - lean_) * kEasing;
    picture->flourish.rotation = {0, 0, lean_};
  }

 private:
  float lean_ = 0;
};

void layOutDoll(Ref<level6> level, const props::Kitchen& kitchen) {
  const Obj served = group(kStage, {.name = "served", .at = {0, 1.1F}});
  level->finalCake =
      props::dressedDoll(served, art::doll_cake::dress[0],
                         {.name = "finalCake", .at = {0.07F, kParked}, .scale = kDollScale, .order = 50});
  // She stands on the gold board that she was dressed on, under her skirt, to the first bite.
  constexpr float kCloseUpDoll = 0.9F;  // her size over the board while she is dressed
  // The soft light of the dressing stage is left behind: on the counter she stands on her board alone.
  sprite(level->finalCake, art::doll_cake::board,
         {.name = "board", .at = {0, (0.75F - 0.4F) / kCloseUpDoll}, .scale = 1 / kCloseUpDoll, .lift = -1});

  level->zoomInDoll = group(kStage, {.name = "zoomInDoll", .at = level6::kCloseUpGone.xy(), .order = kCloseUpOrder});
  sprite(level->zoomInDoll, art::doll_cake::closeUp, {.at = {0, 0.75F}});
  level->doll =
      props::doll(level->zoomInDoll, art::doll_cake::dress[0], {.name = "doll", .at = {0, 0.4F}, .scale = 0.9F});
  level->doll->child(level6::kDress)->add<SameSkirt>()->cake = level->finalCake;

  // The star cream's stars are piped over the skirt of the dress and of the doll being dressed; the other creams show
  // in the skirt's colour alone.
  List<Sprite> piped(art::doll_cake::cream.size(), Sprite{});
  piped[kStarCream] = art::doll_cake::dressStars;
  // The bag also leaves beads of its cream along the skirt's scallops, a shade deeper than the skirt, under the stars.
  for (const Obj skirt : {level->finalCake->child(0), level->doll->child(level6::kDress)}) {
    const Obj beads = sprite(skirt, art::doll_cake::pipedBeads[0], {.name = "beads", .lift = 1});
    beads->get<SpriteRenderer>()->setEnabled(false);  // until a cream is chosen
    looksLike(beads, {level->tray->child(CakeLevel::kTrayCream)}, art::doll_cake::cream, art::doll_cake::pipedBeads);
    const Obj stars = sprite(skirt, art::doll_cake::dressStars, {.name = "stars", .lift = 1});
    looksLike(stars, {level->tray->child(CakeLevel::kTrayCream)}, art::doll_cake::cream, piped);
    for (const Obj over : {beads, stars}) over->add<OnlyWhereTheSkirtIs>();
  }

  // The fruit that topped the batter is a garland round her waist, on the dress and on the doll being dressed. It is
  // drawn over a sauce poured at her waist, under the picks, so that the fruit stays in view.
  constexpr int kOverTheSauce = 9;
  for (const Obj dressed : {level->finalCake, level->doll}) {
    const Obj garland = sprite(dressed, art::doll_cake::topping[0],
                               {.name = "garland", .at = {0, -0.5F}, .scale = 0.85F, .lift = kOverTheSauce});
    looksLike(garland, {level->tray->child(CakeLevel::kTrayFruit)}, art::doll_cake::topping, art::doll_cake::topping);
  }

  level->Cone = kKit.item(props::pipingCone(kStage, rgb(0xffb3cd), {.at = {-3.59F, kParked}, .order = 60}), {});
  kKit.hears(level->Cone->child(0));
  props::coneGlass(level->Cone, level6::kConeWaits.xy(), true);
  level->Cone->add<LeansOffHerFace>()->doll = level->doll;
  const auto pipes = level->Cone->add<PipesTheChosenCream>();
  pipes->cream = level->tray->child(CakeLevel::kTrayCream);
  pipes->bag = level->Cone->child(0)->child(0);  // under the tip, which it stands up from
  pipes->bags = art::doll_cake::pipingBag;
  pipes->stream = level->Cone->child(1)->get<ParticleSystem>();  // the cone's stream, after its tip
  level->rubSound = audio(kitchen.sounds, sound::fx::cream);
  props::soundCue(
      kitchen.sounds, [closeUp = level->zoomInDoll] { return closeUp->localPosition().y > -0.5F; },
      sound::voice::dressTheDoll);
}

// Where the doll's face is in view, the cheers burst at the hem of her skirt and the hand points at the skirt, where
// the stamps go, so that nothing covers her face. Elsewhere they are where the work is.
constexpr Vec2 kHem{0, -3.3F};
constexpr Vec2 kSkirtMiddle{1.1F, -2.4F};

class KeepsOffHerFace final : public Component {
 public:
  Obj work;  // where the bursts go, elsewhere
  Ref<level6> level;
  void onLateFrame() override {
    if (const std::optional<Obj> doll = dollInView()) {
      object()->setPosition((*doll)->toWorld()(kHem));
    } else {
      object()->setPosition(work->position().xy());
    }
  }
  std::optional<Obj> dollInView() const {
    if (inView(level->zoomInDoll)) return level->doll;
    if (inView(level->finalCake)) return level->finalCake;
    return std::nullopt;
  }
  static bool inView(Obj thing) {
    constexpr Rect kScreen = Rect::around({}, {18, 10});
    return thing->shown() && kScreen.contains(thing->position().xy());
  }
};

void keepOffHerFace(Ref<level6> level) {
  const Obj spot = group(kStage, {.name = "cheerSpot"});
  const auto keeps = spot->add<KeepsOffHerFace>();
  keeps->work = level->explosion[0]->object()->parent();
  keeps->level = level;
  for (const Ref<ParticleSystem>& burst : level->explosion) burst->object()->setActive(false);
  level->explosion = props::bursts(spot, {});
  props::overruleClip(level->handIndi, [level]() -> std::optional<Vec2> {
    if (!props::isOnStage(level->decoration.gridBtns) || !KeepsOffHerFace::inView(level->finalCake))
      return std::nullopt;
    return level->finalCake->toWorld()(kSkirtMiddle);
  });
}

// The syringes squirt their cream straight onto the batter in its tin, a rosette where the nozzle touches: two along
// the back of the tin and one at each side, round the hearts and stars pressed in its middle. Each rosette takes the
// quarter of the tin's top that is nearest it, so that a nozzle over one never fills another.
void squirtOntoTheBatter(level6& level) {
  struct Rosette {
    Vec2 at;      // on the tin
    Rect target;  // on the tin, where the nozzle squirts onto it
  };
  constexpr std::array kRosettes{
      Rosette{{-0.55F, 0.66F}, {{-1.3F, 0.5F}, {0, 1.6F}}}, Rosette{{0.55F, 0.66F}, {{0, 0.5F}, {1.3F, 1.6F}}},
      Rosette{{-1.05F, 0.36F}, {{-1.8F, -0.55F}, {0, 0.5F}}}, Rosette{{1.05F, 0.36F}, {{0, -0.55F}, {1.8F, 0.5F}}}};
  constexpr float kScale = 1.3F;  // of a kiss on the skirt
  std::vector<Vec2> hand;
  const Vec2 tray = level.tray->parent()->position().xy() + level.syringes.places().tray.xy();
  for (int i = 0; i < level.syringes.creamBowl.count() && i < static_cast<int>(kRosettes.size()); ++i) {
    const Rosette rosette = kRosettes[static_cast<std::size_t>(i)];
    const Obj place = level.syringes.creamBowl[i];
    place->setParent(level.tray);
    place->setLocalPosition(rosette.at);
    place->setScale({kScale, kScale, 1});
    place->disable<Graphic>();  // the glass bowl, its front and its shadow: none of them is on the cake
    for (int c = 2; c < place->childCount(); ++c) place->child(c)->hide();
    for (int c = 0; c < 2; ++c) place->child(c)->setLocalPosition({});
    const Ref<BoxShape> shape = place->get<BoxShape>();
    shape->size = rosette.target.size() * (1 / kScale);
    shape->centre = (rosette.target.centre() - rosette.at) * (1 / kScale);
    hand.push_back(tray + rosette.at);
    risesWithTheSponge(level, {{place, kRosetteRises}});
  }
  level.syringes.creamSprite = {art::doll_cake::dressKiss[0], art::doll_cake::dressKiss[5],
                                art::doll_cake::dressKiss[6], art::doll_cake::dressKiss[7]};
  props::handClip(level.handIndi, "handiNidsmallBowls", hand);
  // The tick waits on the wall between the rack and the tin, clear of the syringe that squirts onto the batter.
  constexpr Vec3 kTickOnTheWall{80, 150};
  level.syringes.tickBtn3->setLocalPosition(kTickOnTheWall);
}

struct Scene {
  Ref<level6> level;
  props::Kitchen kitchen;
};

// A scene that starts further on has nothing on the shelf.
Scene layOutDollCake(bool withShelf) {
  const auto level = group(kStage, {.name = "level6"})->add<level6>();
  const props::Kitchen kitchen = props::kitchen(level, art::kitchen::backdrop, props::CardPlace::aside);
  backdrops(*level);
  if (withShelf) {
    helper(level->shelf);
    layOutShelf(level->shelf, kKit, dollShelf());
  }
  layOutBatter(*level, kKit, kitchen, art::kitchen::bowlCustard, true);
  // The hand holds the flour upright; it is drawn tipped mouth down over the sieve while it pours, so that the flour
  // is seen to fall.
  props::tipWhilePouring(level->batter.powder->child(0)->get<ParticleSystem>(), kFlourPours);
  level->table = sprite(level->tableItems->child(0), art::cupcake::pastryMat,
                        {.name = "table", .at = {-0.4F, -0.9F}, .scale = 0.8F, .order = 8, .hidden = true});
  layOutTin(*level, kKit, art::doll_cake::cream);
  risesWithTheSponge(*level, {{level->tray->child(CakeLevel::kTrayCream), kCreamRises},
                              {level->tray->child(CakeLevel::kTrayFruit), kFruitRises}});
  layOutDoll(level, kitchen);
  // Where the cone still has to go is marked in violet, which shows on the pink cream and the golden sponge alike.
  for (const Obj spot : level->doll->child(level6::kSpots)->children()) {
    spot->child(0)->get<SpriteRenderer>()->color = {0.74F, 0.56F, 1, 1};
  }
  keepOffHerFace(level);
  // Her board is wide: she steps far enough from the card that a hand's breadth of counter shows between them.
  constexpr float kClearOfTheCard = -2;
  keepInViewAtTheEnd(*level, level->finalCake, {level->table}, kClearOfTheCard);
  confettiBesideTheDish(*level);
  layOutDecoration(level, kKit, level->finalCake,
                   {{{art::makeup::pickCrown, art::makeup::crown, {0.05F, 3.6F}, 1.1F, kPicks + 1},
                     // The sauces are drawn on her skirt as it is: a sauce is poured at her waist and runs down
                     // round the skirt in drips, clear of the rows of kisses below; sprinkles land all over it. The
                     // pick stands on the skirt beside the sauce, clear of the fruit at her waist.
                     {art::cupcake::sauceChoice, art::doll_cake::sauce, {}, {1.3F, 1.1F}},
                     {art::cupcake::topper, art::cupcake::topper, {1.5F, -1.6F}, 0.8F, kPicks}}},
                   {{-2.6F, -2.9F}, {2.6F, -2.9F}, {2.1F, -1.2F}, {0.6F, 0.2F}, {-0.6F, 0.2F}, {-2.1F, -1.2F}},
                   std::nullopt, kStampsOnTheSkirt, props::kRoomyTiles, kStampsInFront);
  layOutChoice(level, kKit, kitchen, art::doll_cake::dress, cutFruitPlates());
  level->tickBtn2->setLocalPosition(kFruitTick);
  layOutOven(level, kKit, kitchen);
  burntCreamOnTheCard(*level);
  level->oven.openDoorScale = props::kOvenDoorLaidDown;  // the open door lies on the counter at its foot
  showTheDoorLaidDown(level->oven);
  props::chef(*level, [level] {
    return props::isOnStage(level->oven.barOven) || props::isOnStage(level->decoration.gridBtns) ||
           props::isOnStage(level->cream.platesF) || props::isOnStage(level->Cone) ||
           (level->shelf.itemP.count() > 0 && level->shelf.itemP[0]->shown()) ||
           level->cream.gridCream->child(0)->active() || props::isOnStage(level->syringes.hangerCone) ||
           props::isOnStage(level->syringes.hanger) || props::isOnStage(level->cutting.CuttingTray);
  });
  return {level, kitchen};
}

// The tin waits with its batter for the shape press. After it, five fruits are cut and juiced, and syringes fill cream
// bowls that come with their rack, before the oven.
void layOutLongerBake(Ref<level6> level, const props::Kitchen& kitchen) {
  fruit_stage::layOutFruit(*level, kitchen.sounds, [](Obj prop) { return kKit.item(prop, {}); });
  // Once the jug is set down, the last of its juice runs into the bowl, not left standing in it.
  for (int i = 0; i < level->juices.juiceFall.count(); ++i) {
    props::Landing intoTheBowl = props::intoGlassBowl(level->juices.injectionBowl[i]);
    intoTheBowl.endsCleanly = true;
    props::aim(level->juices.juiceFall[i], intoTheBowl);
  }
  level->selectAnyFruit = audio(kitchen.sounds, sound::voice::pickAFruit);

  // Its plate shows the hearts and stars that its cutters press into the batter.
  const Obj press =
      sprite(kStage, art::doll_cake::shapePress, {.name = "shapes", .at = {-2.23F, kParked}, .order = 36});
  props::shadow(press, -1.75F, 3.6F);  // as wide as its plate
  box(press, {3, 2.6F}, {}, Starts::off)->grip = {5.6F, 3.6F};
  level->shapes = kKit.item(press, {});
  props::soundCue(
      press, [press] { return pointer().held() == press; }, sound::voice::makeShapes);
  level->tray->setLocalPosition({4.39F, -0.6F});
  level->tray->child(CakeLevel::kTrayBatter)->setAlpha(kOpaque);
  level->tray->child(CakeLevel::kTrayCream)->setSprite(art::doll_cake::batterShapes);
  level->tray->child(CakeLevel::kTrayCream)->setLocalPosition({});
  // The pressed hearts and stars are large enough to make out, within the tin's rim.
  level->tray->child(CakeLevel::kTrayCream)->setScale({1.05F, 0.85F, 1});

  layOutSyringes(level, kKit, kitchen);
  shapesOnTheSkirt(*level);
  squirtOntoTheBatter(*level);
  kissesOnTheSkirt(*level, Kisses::squirted);
}

}  // namespace

void buildDollCake() {
  layOutDollCake(true);
}

// The batter is in its tin, and the shape press comes first.
void buildDollCakeShapes() {
  const auto [level, kitchen] = layOutDollCake(false);
  layOutLongerBake(level, kitchen);
  level->openWith(&CakeLevel::shapesCome);
}

// The cake is baked, and cones of cream pipe onto it before the decoration. The sponge, not yet iced, is her skirt.
void buildDollCakeCones() {
  const auto [level, kitchen] = layOutDollCake(false);
  layOutCones(level, kKit, kitchen);
  pipeOntoTheSponge(*level);
  kissesOnTheSkirt(*level, Kisses::piped);
  for (const Obj skirt : skirts(*level)) skirt->setSprite(art::doll_cake::spongeSkirt);
  level->oven.finish();
  level->bgDec->show();
  level->openWith(level->syringes, &SyringeStage::creamConeCome);
}

}  // namespace scenes
