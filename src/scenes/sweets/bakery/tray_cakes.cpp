// The tray cakes of the bakery's kitchen: the plain one, the one after the shelf is tidied, and those whose cake
// carries what is made before it (the cones' creams, a chosen cream and fruit, four juices).
#include <array>
#include <tuple>
#include <utility>

#include "art/bakery.h"
#include "art/doll_cake.h"
#include "art/kitchen.h"
#include "art/shelf.h"
#include "game/frame/idle_motion.h"
#include "game/levels/bakery/bakery.h"
#include "scenes/builders.h"
#include "scenes/props/counter.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/shelf.h"
#include "scenes/sweets/bakery/bakery.h"
#include "scenes/sweets/bakery/tray_cake_staging.h"
#include "scenes/sweets/cake_steps/cake_steps.h"
#include "scenes/sweets/fruit_stage.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using namespace cake;
using props::kParked;

using bakery::buildBakery;
using bakery::Dish;
using bakery::kFilling;
using bakery::kFruit;
using bakery::kJuices;
using bakery::kKit;
using bakery::kRosettes;
using bakery::Tick;

constexpr float kShelfThingScale = 1.4F;
// The cake's size while it stands in its tin, against the tin's, and how far from the tin's middle its sponge's
// middle is then: its risen top over the rim once it is baked, and on the batter before.
constexpr float kInTheTin = 0.62F;
constexpr float kTinToCake = 0.55F - (0.4F * kInTheTin);
constexpr float kOnTheBatter = 0.16F - (0.4F * kInTheTin);
// The first of two rows of swirls on the batter lies a little behind the second, between its swirls.
constexpr Vec3 kBackRow{0.22F, 0.2F};
// What tops the batter rides up on the sponge as it bakes, to just over its risen top, in the tin's space, and
// comes out with a golden crust on its peaks.
constexpr float kOnTheTop = 0.05F;
const Color kBakedCream = rgb(0xffe2bd);
// On the cream cake the crown stands at the left end of the top, behind the fruit, and the pick at the back of the
// top behind the baked cream, its head over the cream's right shoulder: the cream is seen whole in front of them.
constexpr Vec3 kPickBehindTheCream{0.85F, 1.5F};
constexpr Vec3 kCrownAtTheEnd{-1.4F, 1.6F};
// The two creams baked into the juice cake lie one on the other high in its side, just under the glaze's drips, each a
// thin band in its own colour, so that the four juices soaked into the sponge under them show as tall stripes.
constexpr float kUpperCream = 0.17F;
constexpr float kLowerCream = 0.02F;
constexpr float kCreamBand = 0.7F;
// A bowl tipped onto its right lip stands at the tin's left and pours onto the left of the sponge's middle; one tipped
// onto its left lip, at the right, onto the right of it. Both land on the top, inside the rim.
constexpr Vec2 whereACreamLands(float lip) {
  return {lip > 0 ? -0.6F : 0.6F, 0.9F};
}
// The colours of the four juices, as their fruits make them: red, orange, green and purple.
const std::array kJuiceColours{rgb(0xff7890), rgb(0xffb445), rgb(0x9fe35f), rgb(0xbf82ee)};

// The first bowl of cream that is filled is spread over the cake's top, and the second in swirls along it (or the
// first again, if only one is).
void fillFromBowls(level9& level, int creamLayer) {
  std::vector<Obj> creams;
  for (const Obj bowl : level.syringes.creamBowl) creams.push_back(bowl->child(creamLayer));
  const Obj sponge = level.cupCake->child(0);
  looksLike(sponge->child(kFilling), creams, art::doll_cake::bowlCream, art::bakery::creamTop, 0);
  looksLike(sponge->child(kRosettes), creams, art::doll_cake::bowlCream, art::bakery::rosettes, 1);
}

// The chocolate is piped over the tin where it stands on the mat, where the cake turned out of it is decorated.
Routine glazedOnTheMat(level9& level) {
  co_await level.coneCome();
  slideInWorld(level.tray, level.tinOnTheMat(), 0.4F);
}

}  // namespace

void buildTrayCake() {
  const auto [level, kitchen] = buildBakery(Dish::cake, Tick::eats);
  bakery::serveToTheChildren(*level, kitchen);
}

// The tray cake, after the shelf has been tidied: its pots and jars, spread over the counter, go back in their places.
void buildTrayCakeShelf() {
  const auto [level, kitchen] = buildBakery(Dish::cake, Tick::eats);
  Shelf shelf;
  // The low ones on the upper board, the tall ones on the lower: each big enough for a small hand to take.
  for (const int thing : {2, 7, 1, 3, 4, 0}) shelf.things.push_back(art::shelf::item[thing]);
  for (const float x : {-2.4F, 0.0F, 2.4F}) shelf.places.push_back({x, props::kUpperBoard});
  for (const float x : {-2.4F, 0.0F, 2.4F}) shelf.places.push_back({x, props::kLowerBoard});
  // Three on the mat and three along the front of the counter, between the chef and the helper, apart from each other.
  shelf.strewn = {{-2.0F, -1.7F, -5}, {0.4F, -1.75F, 4}, {2.3F, -1.7F, -4},
                  {-1.4F, -3.35F, 4}, {1.1F, -3.4F, -4}, {3.9F, -3.35F, 3}};
  layOutShelf(level->shelf, kKit, shelf);
  for (int i = 0; i < level->shelf.itemP.count(); ++i) {
    for (const Obj thing : {level->shelf.itemP[i], level->shelf.itemsShadow[i]}) thing->setScale(kShelfThingScale);
    if (const auto pulse = level->shelf.itemP[i]->get<Pulsate>()) pulse->startScale = Vec3::all(kShelfThingScale);
  }
  level->shelf.fridgeItems->add<bakery::ShelfPlacesShowFaintly>()->places = level->shelf.itemsShadow;
  helper(level->shelf);
  bakery::serveToTheChildren(*level, kitchen);
  level->openWith(level->shelf, &ShelfStage::itemsPlaceBlinkCome);
}

// The cake is baked and cones of cream fill bowls beside it; then the cupcake is decorated, and eaten in front of the
// children, a bite at a time.
void buildTrayCakeCones() {
  const auto [level, kitchen] = buildBakery(Dish::cake, Tick::eats);
  layOutCones(level, kKit, kitchen);
  giveEachConeItsSlot(level->syringes, {.rackLonger = 1.1F, .coneSize = 0.88F, .apart = 1.45F});
  fillFromBowls(*level, SyringeStage::kConeCreamLayer);
  // The cream cones bring the baked sponge in its tray beside their bowls; each bowl is poured over it in turn, the
  // first one's cream spread smooth on its top and the second's in swirls over that, before it leaves its tin.
  level->oven.finish();
  for (const Obj layer : level->batter.trayLayer(CakeLevel::kTrayBaked)) layer->setAlpha(kOpaque);
  // At the size a tin comes out of the oven with, so that the cake lifted out of it is as large as every tray cake.
  level->tray->setScale(bakery::kTinOutOfTheOven);
  std::vector<Obj> creams;
  for (const Obj bowl : level->syringes.creamBowl) creams.push_back(bowl->child(SyringeStage::kConeCreamLayer));
  // The cake that leaves the tin carries them where they were poured: the smooth cream over its top, under the swirls.
  const Obj sponge = level->cupCake->child(0);
  // In the tray they lie where the cake's top will be once it stands free of the tin, at the size it has there.
  const Obj smooth = level->tray->child(CakeLevel::kTrayCream);
  const Obj swirls = sprite(level->tray, art::bakery::rosettes[0], {.name = "cream", .lift = 10, .hidden = true});
  for (const Obj spread : {smooth, swirls}) spread->setScale(kInTheTin);
  for (const Obj spread : {smooth, swirls}) spread->setLocalPosition({0, kTinToCake});
  looksLike(smooth, creams, art::doll_cake::bowlCream, art::bakery::creamTop, 0);
  looksLike(swirls, creams, art::doll_cake::bowlCream, art::bakery::rosettes, 1);
  // Each bowl pours in a stream of its own cream while it is tipped mouth down over the tin's rim.
  const List<Color> coneCreams{rgb(0xffb0d0), rgb(0x9c6540), rgb(0xfff3cc), rgb(0xa6ecca), rgb(0xaadaff)};
  for (const Obj bowl : level->syringes.creamBowl) {
    const auto pours = bowl->add<bakery::PoursWhileTipped>();
    // From its right lip when it is tipped to the right, and from its left when to the left.
    for (const float lip : {1.9F, -1.9F}) {
      const auto stream = props::stream(bowl, {lip, 0.4F}, {props::Flow::cream, coneCreams[0]});
      props::aim(stream, {.targets = {level->tray}, .at = whereACreamLands(lip), .width = 0.5F, .clearance = 0});
      pours->streams.push_back(stream);
    }
    pours->layer = SyringeStage::kConeCreamLayer;
    pours->looks = art::doll_cake::bowlCream;
    pours->colours = coneCreams;
  }
  // No chocolate is made here: the sponge turned out of the tray has its own golden top, under the creams.
  sponge->setSprite(art::bakery::spongePlain);
  // A sauce chosen for it runs over the smooth cream between the swirls, rather than covering the swirls the child
  // piped and the crown behind them.
  level->decoration.dec1->setLift(1);
  // The chef who watched the creams poured stays in her corner while the cake is decorated.
  bakery::columnBesideTheCook(*level);

  bakery::serveToTheChildren(*level, kitchen);
  level->openWith(level->syringes, &SyringeStage::creamConeCome);
}

// The batter is in the tray: a cream and a fruit are chosen for it before it is baked.
void buildTrayCakeCream() {
  const auto [level, kitchen] = buildBakery(Dish::cake, Tick::eats);
  level->finalCake = group(kStage, {.name = "finalCake", .hidden = true});
  sprite(level->finalCake, art::bakery::cake, {});
  sprite(level->finalCake, art::bakery::cakeBoard, {.lift = -1});
  layOutChoice(level, kKit, kitchen, List<Sprite>(4, art::bakery::cake));
  // The dollop of cream chosen for the batter and the fruit set beside it are baked onto the cake's top: the cake
  // turned out of the tin carries the same dollop and the same fruit, where they were.
  const Obj sponge = level->cupCake->child(0);
  const std::vector<Obj> cream{level->tray->child(CakeLevel::kTrayCream)};
  looksLike(sponge->child(kRosettes), cream, art::doll_cake::cream, art::doll_cake::cream);
  looksLike(sponge->child(kFruit), {level->tray->child(CakeLevel::kTrayFruit)}, art::doll_cake::topping,
            art::doll_cake::topping);
  // The cream bakes like a meringue: it keeps the colour it was chosen in, and its peaks toast golden, in the tin
  // as it bakes and on the cake turned out of it.
  const Obj inTheTin = level->tray->child(CakeLevel::kTrayCream);
  std::vector<Obj> tips;
  for (const Obj dollop : {inTheTin, sponge->child(kRosettes)}) {
    tips.push_back(sprite(dollop, art::bakery::toastedTips[0], {.name = "toastedTips", .lift = 1}));
    tips.back()->disable<SpriteRenderer>();
    looksLike(tips.back(), {inTheTin}, art::doll_cake::cream, art::bakery::toastedTips);
  }
  tips.front()->setAlpha(0);
  // They stay on the batter through the oven and are on the cake as its tin is lifted off.
  const auto after = group(kStage, {.name = "toppedAfterBaking"})->add<bakery::ToppedAfterBaking>();
  after->tray = level->tray;
  after->toppings = {inTheTin, level->tray->child(CakeLevel::kTrayFruit)};
  after->cake = level->cupCake;
  after->onTheCake = {sponge->child(kRosettes), sponge->child(kFruit), tips.back()};
  after->plates = level->cream.platesF;
  // In the tin they rise with the sponge to its top, where the cake turned out of the tin carries them. The cream's
  // peaks toast golden; the fruit takes only a warm crust on its edges.
  const Obj ridesUp = group(kStage, {.name = "ridesUp"});
  for (const auto& [topping, tint] :
       {std::pair{CakeLevel::kTrayCream, rgb(0xffffff)}, std::pair{CakeLevel::kTrayFruit, kBakedCream}}) {
    const auto rides = ridesUp->add<bakery::RidesUpAsItBakes>();
    rides->baked = level->tray->child(CakeLevel::kTrayBaked);
    rides->toppings = {level->tray->child(topping)};
    rides->rise = kTinToCake - kOnTheBatter + kOnTheTop;
    rides->tint = tint;
    if (topping == CakeLevel::kTrayCream) rides->toasts = {tips.front()};
  }
  // The sauce chosen later runs over the top round the baked cream, not over it, and the pick and the crown stand
  // clear of the cream this cake is made for.
  level->decoration.dec1->setLift(1);
  level->decoration.dec2->setLocalPosition(kPickBehindTheCream);
  level->decoration.dec2->setLift(1);
  level->decoration.dec3->setLocalPosition(kCrownAtTheEnd);
  level->decoration.dec3->setLift(1);
  // The fruit is chosen in the same kitchen as the cream: its wall is not papered anew.
  backdrops(*level).fruits->disable<SpriteRenderer>();
  level->batter.finish();
  bakery::serveToTheChildren(*level, kitchen);
  level->openWith(&CreamChoiceStage::creamGridCome);
}

// The batter is in the tray. Four fruits are juiced one after the other, each into its bowl, and syringes of cream
// fill bowls before the tray is baked.
void buildTrayCakeJuice() {
  const auto [level, kitchen] = buildBakery(Dish::cake, Tick::eats);
  fruit_stage::layOutJuices(
      *level, level->juices, [](Obj prop) { return kKit.item(prop, {}); }, level->batter.granderSOund);
  level->juices.mixJuiceInbowl = audio(kitchen.sounds, sound::voice::juiceIntoBowl);
  // Each juice, poured from its bowl into its quarter of the batter in the tray, swirls in there and soaks that quarter
  // of the cake's lower sponge once it is baked. The swirls stay in sight on the baked top, under the chocolate.
  const Obj juiced = level->cupCake->child(0);
  for (int i = 0; i < JuiceStage::kJuices; ++i) {
    const Obj bowl = level->juices.injectionBowl[i]->child(0);
    looksLike(juiced->child(kJuices + i), {bowl}, {art::kitchen::glassBowlJuice[i]}, {art::bakery::juice[i]});
    // Each lies on the batter in the tin's mouth, behind its front lip, and under the sponge that rises over it in the
    // oven: baked, the cake sits down on its juices in the tin, and they show through its side once it is turned out.
    const Vec2 quarter{-1.05F + (0.7F * static_cast<float>(i)), 0.45F};
    const Obj swirl = sprite(level->tray, art::bakery::juiceSwirl[i],
                             {.name = "juice", .at = quarter, .scale = {0.75F, 0.6F}, .alpha = 0, .lift = 3});
    swirl->disable<SpriteRenderer>();
    looksLike(swirl, {bowl}, {art::kitchen::glassBowlJuice[i]}, {art::bakery::juiceSwirl[i]});
    // Tipped over the tin's rim, the bowl pours its juice from the lip it is tipped towards onto the batter, in an arc
    // into the quarter that it colours, not down the tin's wall under the rim.
    const Obj glass = level->juices.injectionBowl[i];
    const auto pours = glass->add<bakery::PoursWhileTipped>();
    for (const float lip : {1.9F, -1.9F}) {
      pours->streams.push_back(props::stream(glass, {lip, 0.4F}, {props::Flow::liquid, kJuiceColours[i], 0.75F}));
      props::aim(pours->streams.back(),
                 {.targets = {level->tray}, .at = quarter + Vec2{0, 0.1F}, .width = 0.4F, .clearance = 0});
    }
  }
  layOutSyringes(level, kKit, kitchen);
  // The two creams are poured into the tin as two rows of swirls on the batter, the first a little behind the second.
  // In the oven the sponge rises over them and they bake inside it: the cake turned out of the tin has them through
  // it, each in its own colour, under the chocolate that is poured on its top afterwards.
  std::vector<Obj> creams;
  for (const Obj bowl : level->syringes.creamBowl) creams.push_back(bowl->child(SyringeStage::kCreamLayer));
  const Obj sponge = level->cupCake->child(0);
  const Obj upperLayer = sponge->child(kFilling);
  const Obj lowerLayer = sponge->child(kRosettes);
  upperLayer->setLocalPosition({0, kUpperCream});
  lowerLayer->setLocalPosition({0, kLowerCream});
  for (const Obj layer : {upperLayer, lowerLayer}) {
    layer->setScale({1, kCreamBand, 1});
    layer->setLift(2);
  }
  looksLike(upperLayer, creams, art::doll_cake::bowlCream, art::bakery::filling, 0);
  looksLike(lowerLayer, creams, art::doll_cake::bowlCream, art::bakery::filling, 1);
  const Obj inTheTin = level->tray->child(CakeLevel::kTrayCream);
  const Obj frontRow = sprite(level->tray, art::bakery::rosettes[0], {.name = "cream", .lift = 10, .hidden = true});
  for (const Obj row : {inTheTin, frontRow}) row->setScale(kInTheTin);
  inTheTin->setLocalPosition({kBackRow.x * kInTheTin, kOnTheBatter + (kBackRow.y * kInTheTin)});
  frontRow->setLocalPosition({0, kOnTheBatter});
  looksLike(inTheTin, creams, art::doll_cake::bowlCream, art::bakery::rosettes, 0);
  looksLike(frontRow, creams, art::doll_cake::bowlCream, art::bakery::rosettes, 1);
  // In the oven the sponge rises under the swirls and they ride up on its top, so that they come out of the oven as
  // they went in, each in its own colour; the chocolate poured over the top afterwards runs round them. The cake
  // turned out of the tin carries both rows where they were, standing up out of its glaze, a little fuller for the
  // bake, and the sauce chosen later runs between them rather than over them.
  const auto rides = group(kStage, {.name = "ridesUp"})->add<bakery::RidesUpAsItBakes>();
  rides->baked = level->tray->child(CakeLevel::kTrayBaked);
  rides->toppings = {inTheTin, frontRow};
  rides->rise = kTinToCake - kOnTheBatter + kOnTheTop;
  const float onTheTop = kOnTheTop / kInTheTin;
  constexpr float kRisen = 1.12F;
  constexpr float kStandsUp = 0.06F;
  for (const auto& [nth, at, lift] : {std::tuple{0, Vec2{kBackRow.x, kBackRow.y + onTheTop + kStandsUp}, 4},
                                      std::tuple{1, Vec2{0, onTheTop + kStandsUp}, 5}}) {
    const Obj baked =
        sprite(sponge, art::bakery::rosettes[0], {.name = "bakedSwirls", .at = at, .scale = kRisen, .lift = lift});
    baked->disable<SpriteRenderer>();
    looksLike(baked, creams, art::doll_cake::bowlCream, art::bakery::rosettes, nth);
  }
  level->decoration.dec1->setLift(1);
  // Each bowl pours in a stream of its own cream while it is tipped mouth down over the tin's rim.
  const List<Color> syringeCreams{rgb(0xff9fb5), rgb(0xffc46e), rgb(0xb6e683), rgb(0xcf9df3)};
  for (const Obj bowl : level->syringes.creamBowl) {
    const auto pours = bowl->add<bakery::PoursWhileTipped>();
    for (const float lip : {1.9F, -1.9F}) {
      const auto stream = props::stream(bowl, {lip, 0.4F}, {props::Flow::cream, syringeCreams[0]});
      props::aim(stream, {.targets = {level->tray}, .at = whereACreamLands(lip), .width = 0.5F, .clearance = 0});
      pours->streams.push_back(stream);
    }
    pours->layer = SyringeStage::kCreamLayer;
    pours->looks = level->syringes.creamSprite;
    pours->colours = syringeCreams;
  }
  level->batter.bowl->hide();  // it was emptied into the tray
  for (const Obj layer : level->batter.trayLayer(BatterStage::kTrayBatter)) layer->setAlpha(kOpaque);
  level->stoveStage.links.next = [level] { return glazedOnTheMat(*level); };
  // The chef who watched the juices and the creams poured stays in her corner while the cake is decorated.
  bakery::columnBesideTheCook(*level);
  bakery::serveToTheChildren(*level, kitchen);
  level->openWith(level->juices, &JuiceStage::juicerCome);
}

}  // namespace scenes
