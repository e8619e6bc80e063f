// The bakery's dishes. Each begins with the batter in the bowl; the tray cake and the chocolate cake then bake it in a
// square tray, grate chocolate into a pan on the stove, melt it with oil, pour it over the sponge through the cone and
// decorate the cake. The batter alone goes on to the rainbow slush.
#include "art/bakery.h"
#include "art/covered_cake.h"
#include "art/cupcake.h"
#include "art/kitchen.h"
#include "art/makeup.h"
#include "art/shelf.h"
#include "game/levels/level9/level9.h"
#include "scenes/builders.h"
#include "scenes/props/bowls.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/doll.h"
#include "scenes/props/effects.h"
#include "scenes/props/piping_cone.h"
#include "scenes/props/pourers.h"
#include "scenes/props/stove.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/cake/cake.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using namespace cake;
using props::kParked;

const Kit kKit = kitFor<level9DragTool, level9Collider>();

// The steps place the stove lower and further left than the counter's corner; this brings it beside the tray.
constexpr Vec2 kStoveCorner = Vec2{1.77F, 1.41F} + kForward;

// The square tray: batter (with its shine), two unseen places, the burnt and the baked sponge (each with its top),
// and the chocolate coat that the cone reveals spot by spot.
void layOutTray(level9& level) {
  namespace pictures = art::bakery;
  const Obj lowered = group(kStage, {.name = "trayPlace", .at = {0, -0.74F}});
  const Obj tray = sprite(lowered, pictures::tray, {.name = "tray", .at = {4.26F, kParked}, .order = 20});
  const Obj batter = sprite(tray, pictures::batter, {.name = "batter", .alpha = 0, .lift = 1});
  sprite(batter, pictures::batterShine, {.alpha = 0, .lift = 1});
  group(tray, {.name = "cream", .hidden = true});
  group(tray, {.name = "fruit", .hidden = true});
  const Obj burnt = sprite(tray, pictures::burnt, {.name = "burnt", .alpha = 0, .lift = 3});
  sprite(burnt, pictures::burntTop, {.alpha = 0, .lift = 1});
  const Obj baked = sprite(tray, pictures::baked, {.name = "baked", .alpha = 0, .lift = 4});
  sprite(baked, pictures::bakedTop, {.alpha = 0, .lift = 1});
  box(tray, {3.6F, 2}, {0, 0.2F}, Starts::off);
  level.tray = kKit.item(tray, {});
  props::aim(props::streamOf(level.bowl), {.targets = {tray}, .at = {0, 0.45F}, .width = 2, .clearance = 1.7F});

  const Obj coat = sprite(tray, pictures::coat, {.name = "coat", .at = {0, 0.02F}, .lift = 8});
  coat->get<SpriteRenderer>()->masking = Masking::inside;
  props::pipingSpots(group(coat, {.name = "spots"}),
                     {{-1.3F, -0.1F}, {-0.45F, -0.1F}, {0.45F, -0.1F}, {1.3F, -0.1F}, {-0.9F, -0.55F}, {0.9F, -0.55F}},
                     0.62F);
}

// The stove carries the pan and, over it, the crusher that the bar is grated on.
void layOutStove(level9& level, const props::Kitchen& kitchen) {
  const Obj corner = group(kStage, {.name = "stoveCorner", .at = kForward});
  const props::Stove stove = layOutStove(level, kKit, kitchen,
                                         {.corner = corner,
                                          .place = group(kStage, {.name = "stovePlace", .at = kStoveCorner}),
                                          .stoveParked = {-3.46F, -11.94F},
                                          .pieces = art::bakery::grated,
                                          .piecesInPan = {0.15F, -0.091F},
                                          .spoonful = {-1.58F, 0.68F}});
  level.crusher = sprite(stove.body, art::bakery::crusher,
                         {.name = "crusher", .at = {0.25F, 2.05F}, .angle = -8, .order = props::kOnStoveOrder + 6});
  box(level.crusher, {1.1F, 1.2F}, {0, 0.1F}, Starts::off);
  props::stream(level.crusher, {0, -0.6F}, {props::Flow::chunks, kChocolate, 0.6F});

  const Obj bar = sprite(corner, art::bakery::chocolateBar,
                         {.name = "choclate", .at = {3.57F, kParked}, .order = props::kToolOrder});
  boxAround(bar, Starts::off);
  level.choclate = kKit.item(bar, {});
  level.rubSound = audio(kitchen.sounds, sound::fx::rub);

  props::soundCue(
      kitchen.sounds, [bar = level.choclate] { return bar->get<Shape>()->enabled(); }, sound::voice::meltChocolate);
  props::soundCue(
      kitchen.sounds,
      [filling = level.Cone->child(CakeLevel::kConeFilling), spoon = level.spoonD2] {
        return filling->shown() && !spoon->get<Shape>()->enabled() && spoon->localPosition().y < 1;
      },
      sound::voice::coverTheCake);
}

enum class Dish : std::uint8_t { cake, batter };

void buildBakery(Dish dish) {
  const auto level = group(kStage, {.name = "level9"})->add<level9>();
  const props::Kitchen kitchen = props::kitchen(level);
  backdrops(*level).mix->show();
  layOutBatter(*level, kKit, kitchen, art::kitchen::bowlCustard, true);
  level->table = sprite(level->tableItems->child(0), art::cupcake::pastryMat,
                        {.name = "table", .at = {-0.4F, -0.9F}, .scale = 0.8F, .order = 8});
  if (dish == Dish::batter) {
    props::chef(*level, [] { return false; });
    return;
  }

  layOutTray(*level);
  layOutStove(*level, kitchen);
  const Obj standsAt = group(kStage, {.name = "cakePlace", .at = {-2, -0.3F}});
  const Obj cake = group(standsAt, {.name = "cupCake", .at = {2.05F, kParked}, .order = 50});
  sprite(cake, art::bakery::cake, {.at = {0, -0.4F}});
  layOutDecoration(level, kKit, cake,
                   {{{art::cupcake::sauceChoice, art::cupcake::sauce, {0, -0.1F}, 1.05F},
                     {art::cupcake::topper, art::cupcake::topper, {0.95F, 1.5F}, 1},
                     {art::makeup::pickCrown, art::makeup::crown, {0, 2.2F}, 1}}},
                   {{-2.3F, -0.5F}, {2.3F, -0.5F}, {1.8F, 1.1F}, {-1.8F, 1.1F}});
  layOutOven(level, kKit, kitchen, false);
  props::chef(*level,
              [level] { return props::isOnStage(level->decoration.gridBtns) || props::isOnStage(level->stove); });
}

}  // namespace

void buildTrayCake() {
  buildBakery(Dish::cake);
}

void buildChocolateCake() {
  buildBakery(Dish::cake);
}

void buildBatter() {
  buildBakery(Dish::batter);
}

}  // namespace scenes
