// The breakfast table: the girl, the stove and its pan, the toaster, the fruit, the juicer, and the three plates.
#include <array>
#include <cmath>
#include <string>

#include "art/effects.h"
#include "art/fruit.h"
#include "art/house.h"
#include "art/kitchen.h"
#include "scenes/house/house.h"
#include "scenes/props/hand.h"
#include "sound/fx.h"

namespace scenes::house {
namespace {

// The breakfast's places are in the space of the table, which stands this far left of the stage's middle: far enough
// that the milk, the last thing on the right, stands whole inside the screen's edge.
constexpr Vec2 kTable{-4.6F, 0};
constexpr int kOrder = 40;
// The girl stands in front of the table, close, her feet below the picture's edge.
constexpr Vec2 kGirl{-6.9F, -2.0F};
constexpr float kGirlScale = 1.0F;
constexpr Vec2 kMouth{0, -0.54F};    // in the girl's space, below her nose
constexpr Vec2 kGiven{1.5F, -0.2F};  // where food meets her, beside her face, from her mouth
constexpr Vec2 kOil{2.2F, -2.6F};
constexpr Vec2 kEgg{3.6F, -2.7F};
constexpr Vec2 kPan{-0.2F, 0.5F};  // on the stove
// The stove stands as large as the toaster's counter allows; its places were laid out for a stove of scale 0.6.
constexpr float kStoveScale = 0.72F;
constexpr float kStoveGrown = kStoveScale / 0.6F;
// The pan's hollow, in the pan's space: the egg and the oil lie in it, flattened as the pan is seen from above.
constexpr Vec2 kPanHollow{0, 0.02F};
constexpr float kPanScale = 0.7F;
constexpr Vec3 kEggInPan = Vec3{kPan.x + (kPanHollow.x * kPanScale), kPan.y + (kPanHollow.y * kPanScale)} * kStoveScale;
// The slices wait on the table top, behind its front edge, to the left of the toaster, where the egg and the oil stood:
// they are set out as the toaster comes, clear of the plate that the toast is served on.
constexpr Vec2 kSlice1{1.7F, -2.95F};
constexpr Vec2 kSlice2{3.3F, -2.95F};
// A slice is as large on the table as in the toaster's slot, where the two stand side by side.
constexpr float kSliceScale = 0.8F;
constexpr float kToasterScale = 0.9F;
constexpr float kInSlot = kSliceScale / kToasterScale;
// The bottles and the egg are a good handful for a small child.
constexpr float kBottleScale = 0.72F;
constexpr float kEggScale = 1.05F;
constexpr float kServedEgg = 2.5F;             // on its plate
constexpr Scale kEggInPanScale{1.65F, 0.78F};  // lying in the pan, within its rim
constexpr Scale kFallingWhite{0.55F, 1.2F};    // drawn out as it falls from the shell
constexpr Scale kLandingWhite{1.4F, 0.55F};    // spreading as it meets the pan
// The empty shell's halves are put down on the table right of the stove, in the cracked egg's space.
constexpr Vec3 kTopShellDown{2.45F, -1.85F};
constexpr Vec3 kBottomShellDown{3.05F, -1.95F};
// They leave with the stove, the oil and the egg box once the egg is done, sliding down out of view.
constexpr float kShellsGo = 7.9F;
constexpr float kShellsGone = 8.4F;
constexpr Vec3 kDown{0, -9};
constexpr float kEggBites = 0.6F;      // how large its bites are beside the toast's
constexpr Vec2 kJugLanding{0, -0.2F};  // what is poured into the jug runs down into it, below its rim
constexpr float kKnifeLying = 90;      // a pouring bottle's turn, its mouth down

using Places = Breakfast::Places;
constexpr Places kAt = Breakfast::kPlaces;

Vec3 parked(Vec3 place) {
  return {place.x, place.y + kParked + 2};
}

Obj thing(Obj table, Picture picture, std::string name, Vec3 at, float scale, int lift = 0) {
  const Obj made = sprite(table, picture, {.name = std::move(name), .at = at, .scale = scale, .order = kOrder + lift});
  grabbable(made);
  return made;
}

}  // namespace

void layOutBreakfast(level2k& level) {
  Breakfast& breakfast = level.breakfast;
  Animation& clips = level.tableClips();
  breakfast.canvasTable = group(kStage, {.name = "canvasTable", .hidden = true});
  sprite(breakfast.canvasTable, art::house::tableTop, {.order = 19});
  // Flowers and a bowl of fruit stand at the back of the table, behind where the breakfast is made.
  sprite(breakfast.canvasTable, art::house::vase[2],
         {.name = "flowers", .at = {-4.2F, 0.25F}, .scale = 0.7F, .order = 20});
  sprite(breakfast.canvasTable, art::house::fruitBowl,
         {.name = "fruitBowl", .at = {7.0F, -0.85F}, .scale = 0.8F, .order = 20});
  const Obj table = group(kStage, {.name = "breakfastTable", .at = kTable});

  // The girl, who grows in when the breakfast begins.
  const Obj seat = group(kStage, {.name = "girlSeat", .at = kGirl, .scale = kGirlScale});
  seatTheGirl(level, seat, kOrder - 2, kMouth, kGiven);

  // The egg.
  breakfast.stove = sprite(table, art::house::cooker,
                           {.name = "stove", .at = kAt.stoveGone, .scale = kStoveScale, .order = kOrder - 4});
  grabbable(breakfast.stove);
  breakfast.stove = pressable(breakfast.stove, {.pulses = false, .frozen = false});
  // Lit, the burner under the pan glows and its flames lick up round the pan's belly, and the cooker's lights glow.
  const Obj flame = group(breakfast.stove, {.name = "flame", .hidden = true});
  sprite(flame, art::house::burnerFlame, {.at = {kPan.x, -0.04F}, .scale = {1.2F, 1.5F}, .lift = 1});
  sprite(flame, art::house::cookerLit, {.at = {0, -0.27F}, .lift = 1});
  // While the flame burns under the pan, steam rises from it, so that the stove is plainly on.
  const auto steam = particles(flame,
                               {.sprites = {art::effects::puff},
                                .colors = {rgb(0xffffff)},
                                .rate = 3,
                                .loop = true,
                                .area = {1.6F, 0.2F},
                                .direction = 90,
                                .spread = 20,
                                .life = {0.9F, 1.3F},
                                .speed = {0.8F, 1.2F},
                                .size = {0.35F, 0.6F},
                                .endSize = 1.4F,
                                .fade = 0.6F},
                               {.name = "steam", .at = {kPan.x - 0.16F, 0.4F}, .layer = Layer::particle});
  steam->playOnShow = true;
  breakfast.fryPan =
      sprite(breakfast.stove, art::kitchen::fryingPan, {.name = "fryPan", .at = kPan, .scale = kPanScale, .lift = 2});
  box(breakfast.fryPan, {3.5F, 1.4F}, {-0.4F, 0}, Starts::off);
  // The oil spreads in the pan's hollow as it is poured, and shines there under the egg.
  const Obj oilInPan =
      sprite(breakfast.fryPan, art::house::panOil, {.name = "oilInPan", .at = kPanHollow, .alpha = 0, .lift = 1});
  // The egg lies raw in the pan from the moment it falls in, its white clear and its yolk round; it sets white and
  // fries only once the stove is lit. It fills the pan's hollow, lying flat in it.
  const Obj raw = sprite(breakfast.fryPan, art::house::rawEgg,
                         {.name = "rawEgg", .at = kPanHollow, .scale = kEggInPanScale, .alpha = 0, .lift = 2});
  const Obj fried = sprite(breakfast.fryPan, art::house::friedEgg,
                           {.name = "friedEgg", .at = kPanHollow, .scale = kEggInPanScale, .alpha = 0, .lift = 3});
  breakfast.oil = thing(table, art::kitchen::oil, "oil", kOil, kBottleScale, 4);
  pouring(breakfast.oil, {props::Flow::liquid, rgb(0xffd95e), 0.7F}, {0, 1.5F}, breakfast.fryPan, kPanHollow);
  breakfast.egg = thing(table, art::kitchen::egg, "egg", kEgg, kEggScale, 4);
  for (const Obj each : {breakfast.oil, breakfast.egg}) item(each);
  breakfast.oilSound = audio(breakfast.oil, sound::fx::pour);
  breakfast.eggCrackSound = audio(breakfast.egg, sound::fx::eggCrack);
  breakfast.stoveSound = loopingAudio(breakfast.stove, sound::fx::sizzle);
  const Vec3 overPan = kAt.stove + Vec3{-0.6F, 1.45F} * kStoveGrown;  // just above the pan's rim
  // The oil's mouth over the pan's middle, a hand's breadth above it; the oil it pours spreads in the pan.
  const Vec3 panMiddle = kAt.stove + kEggInPan + Vec3{0.25F, 1.3F};
  clips.add(tipping("oilMove", breakfast.oil, tippedOver(panMiddle, 1.5F * kBottleScale), kAt.stove + Vec3{-2.6F, 0.3F})
                .alpha(oilInPan, {{0, 0}, {0.5F, 0}, {2.0F, 1}}));
  // The egg is lifted over the pan and cracks on its rim: the shell opens in two, the yolk falls into the pan, where
  // it fries, and the empty halves are put aside.
  const Vec3 inPan = kAt.stove + kEggInPan;
  const Obj cracked = group(table, {.name = "crackedEgg", .at = overPan, .scale = kEggScale, .hidden = true});
  const Obj top = sprite(cracked, art::kitchen::eggTop, {.order = kOrder + 5});
  const Obj bottom = sprite(cracked, art::kitchen::eggBottom, {.order = kOrder + 5});
  const Obj yolk = sprite(table, art::kitchen::eggYolk,
                          {.name = "fallingYolk", .at = overPan, .scale = 0.5F, .order = kOrder + 4, .hidden = true});
  // The white pours out with the yolk, raw: a glassy drop, long as it falls, that spreads flat in the pan, where it
  // is first seen to set.
  const Obj white = sprite(table, art::kitchen::eggYolk,
                           {.name = "fallingWhite",
                            .at = overPan,
                            .scale = kFallingWhite,
                            .color = rgb(0xf4f9ff),
                            .alpha = 0.85F,
                            .order = kOrder + 3,
                            .hidden = true});
  const Vec3 outOfShell = overPan + Vec3{0.3F, -0.3F};  // the crack between the halves as they open
  clips.add(Clip("eggMove")
                .position(breakfast.egg, {{0, Vec3{kEgg.x, kEgg.y}}, {0.2F, overPan, Ease::easeOutQuad}})
                .angle(breakfast.egg, {{0, 0}, {0.2F, 0}, {0.25F, -12}, {0.3F, 0}})
                .active(breakfast.egg, {{0, true}, {0.3F, false}})
                .active(cracked, {{0, false}, {0.3F, true}})
                .position(top, {{0.3F, Vec3{}},
                                {0.42F, Vec3{0.2F, 0.45F}, Ease::easeOutQuad},
                                {0.65F, kTopShellDown, Ease::easeInQuad}})
                .angle(top, {{0.3F, 0}, {0.42F, -35, Ease::easeOutQuad}, {0.65F, -170}})
                .position(bottom, {{0.3F, Vec3{}},
                                   {0.42F, Vec3{0.5F, 0.2F}, Ease::easeOutQuad},
                                   {0.65F, kBottomShellDown, Ease::easeInQuad}})
                .angle(bottom, {{0.3F, 0}, {0.42F, -30, Ease::easeOutQuad}, {0.65F, 0}})
                .alpha(top, {{0, 1}})
                .alpha(bottom, {{0, 1}})
                .active(yolk, {{0, false}, {0.32F, true}, {0.6F, false}})
                .position(yolk, {{0.32F, outOfShell}, {0.6F, inPan + Vec3{0, 0.1F}, Ease::easeInQuad}})
                .active(white, {{0, false}, {0.3F, true}, {0.62F, false}})
                .position(white, {{0.3F, outOfShell}, {0.6F, inPan, Ease::easeInQuad}})
                .scale(white, {{0.3F, kFallingWhite}, {0.6F, kLandingWhite}})
                .alpha(raw, {{0, 0}, {0.55F, 0}, {0.62F, 1}})
                .alpha(fried, {{0, 0}}));
  // The shells lie beside the stove while the egg fries.
  clips.add(Clip("stoveOn")
                .active(flame, {{0, true}, {6, false}})
                .alpha(fried, {{0, 0}, {0.6F, 0}, {4.5F, 1}})
                .alpha(raw, {{0, 1}, {2.5F, 1}, {5, 0}})
                .position(top, {{0, kTopShellDown},
                                {kShellsGo, kTopShellDown},
                                {kShellsGone, kTopShellDown + kDown, Ease::easeInQuad}})
                .position(bottom, {{0, kBottomShellDown},
                                   {kShellsGo + 0.05F, kBottomShellDown},
                                   {kShellsGone, kBottomShellDown + kDown, Ease::easeInQuad}})
                .active(cracked, {{0, true}, {kShellsGone, false}}));

  // The toast.
  breakfast.plate = sprite(table, art::kitchen::plate,
                           {.name = "toastPlate", .at = parked(kAt.toastPlate), .scale = 0.45F, .order = kOrder});
  breakfast.machine2 =
      sprite(table, art::house::toaster,
             {.name = "toaster", .at = parked(kAt.toaster), .scale = kToasterScale, .order = kOrder + 1});
  grabbable(breakfast.machine2);
  breakfast.machine2 = pressable(breakfast.machine2, {.pulses = false, .frozen = true});
  breakfast.machineSound2 = audio(breakfast.machine2, sound::fx::ding);
  std::array<Obj, 2> inSlots{};
  std::array<Obj, 2> toast{};
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -0.5F : 0.5F;
    inSlots.at(i) = sprite(breakfast.machine2, art::house::bread[0],
                           {.at = {x, 1.1F}, .scale = kInSlot, .lift = -1, .hidden = true});
    toast.at(i) = sprite(breakfast.machine2, art::house::bread[1],
                         {.at = {x, 1.1F}, .scale = kInSlot, .lift = -1, .hidden = true});
  }
  breakfast.bread1 = item(thing(table, art::house::bread[0], "braed1", kSlice1, kSliceScale, 3));
  breakfast.bread2 = item(thing(table, art::house::bread[0], "bread2", kSlice2, kSliceScale, 3));
  for (const Obj slice : {breakfast.bread1, breakfast.bread2}) {
    slice->hide();
    showWhenInView(slice, breakfast.machine2);
  }
  // Once popped, the two slices hop out onto their plate, where they lie one leant on the other, and go with it.
  const float onPlate = 1 / breakfast.plate->scale().x;
  const Vec3 fromToaster = (kAt.toaster - kAt.toastPlate) * onPlate;
  const Obj served = sprite(breakfast.plate, art::house::toasts,
                            {.name = "toastServed", .at = {0, 0.6F}, .scale = 1.6F, .lift = 3, .hidden = true});
  std::array<Obj, 2> hopping{};
  Clip toasterOn("toasterOn");
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -0.5F : 0.5F;
    const Vec3 popped = fromToaster + Vec3{x, 1.2F} * (breakfast.machine2->scale().x * onPlate);
    const Vec3 landed{x * 0.6F, 0.7F};
    const Vec3 top = (popped + landed) * 0.5F + Vec3{0, 2.2F};
    hopping.at(i) =
        sprite(breakfast.plate, art::house::bread[1],
               {.at = popped, .scale = kInSlot * breakfast.machine2->scale().x * onPlate, .lift = 3, .hidden = true});
    toasterOn.active(hopping.at(i), {{0, false}, {3.9F, true}, {4.7F, false}})
        .position(hopping.at(i), {{3.9F, popped}, {4.3F, top, Ease::easeOutQuad}, {4.7F, landed, Ease::easeInQuad}});
  }
  toasterOn.active(served, {{0, false}, {4.7F, true}});
  clips.add(Clip("breadMove1").active(inSlots[0], {{0, true}}));
  clips.add(Clip("breadMove2").active(inSlots[1], {{0, true}}));
  clips.add(
      toasterOn.angle(breakfast.machine2, {{0, 0}, {0.2F, 2}, {0.4F, -2}, {0.6F, 2}, {0.8F, -2}, {1, 0}, {3.2F, 0}})
          .active(inSlots[0], {{0, true}, {3.3F, false}})
          .active(inSlots[1], {{0, true}, {3.3F, false}})
          // The bread browns in the slots as the toaster works, and pops up toasted, standing in its slots.
          .active(toast[0], {{0, true}, {3.9F, false}})
          .active(toast[1], {{0, true}, {3.9F, false}})
          .alpha(toast[0], {{0, 0}, {0.3F, 0.1F}, {3.2F, 1}})
          .alpha(toast[1], {{0, 0}, {0.3F, 0.1F}, {3.2F, 1}})
          .position(
              toast[0],
              {{3.3F, Vec3{-0.5F, 1.1F}}, {3.45F, Vec3{-0.5F, 1.32F}, Ease::easeOutQuad}, {3.7F, Vec3{-0.5F, 1.2F}}})
          .position(
              toast[1],
              {{3.3F, Vec3{0.5F, 1.1F}}, {3.45F, Vec3{0.5F, 1.36F}, Ease::easeOutQuad}, {3.7F, Vec3{0.5F, 1.2F}}}));
}

void layOutJuiceAndPlates(level2k& level) {
  Breakfast& breakfast = level.breakfast;
  Animation& clips = level.tableClips();
  const Obj table = level.breakfast.stove->parent();

  // The fruit, and the knife.
  breakfast.plate2 = sprite(table, art::kitchen::plate,
                            {.name = "plate2", .at = parked(kAt.fruitPlate), .scale = 0.45F, .order = kOrder});
  // The orange, whole until the knife cuts it in two; once cut it stays cut, whatever brings the plate back.
  const Obj onPlate = group(breakfast.plate2, {.name = "fruitOnPlate"});
  const Obj whole = sprite(onPlate, art::fruit::orange, {.name = "whole", .at = {0, 1.3F}, .scale = 1.1F, .lift = 1});
  const Obj cut = sprite(breakfast.plate2, art::fruit::orangeHalves,
                         {.name = "cut", .at = {0, 0.95F}, .scale = 1.35F, .lift = 1, .hidden = true});
  hideWhenSeen(whole, cut);
  box(breakfast.plate2, {4.2F, 2.4F}, {0, 0.5F}, Starts::off);
  breakfast.plate2 = item(breakfast.plate2);
  // The knife lies on the table; it cuts blade down, from the orange's top to the plate, never above the fruit.
  breakfast.knife = item(thing(table, art::kitchen::knife, "knife", parked(kAt.knife), 0.55F, 6));
  breakfast.knife->setAngle(kKnifeLying);
  // Each cut starts with the blade's tip on what it cuts and saws down through it; the halves are cut again between
  // them, the blade's tip in the cut, in short strokes.
  const auto cutting = [&](std::string name, bool leaves, float top, float stroke) {
    const Vec3 rest = kAt.knife;
    const Vec3 over = kAt.fruitPlate + Vec3{0.1F, top};
    const Vec3 through = over - Vec3{0, stroke};
    Clip clip(std::move(name));
    clip.position(breakfast.knife, {{0, rest},
                                    {0.4F, over, Ease::easeOutQuad},
                                    {0.8F, through},
                                    {1.2F, over},
                                    {1.6F, through},
                                    {2.0F, leaves ? parked(rest) : rest}});
    clip.angle(breakfast.knife, {{0, kKnifeLying}, {0.4F, 180, Ease::easeOutQuad}, {1.6F, 180}, {2.0F, kKnifeLying}});
    return clip;
  };
  clips.add(cutting("knifeMove1", false, 2.15F, 1.2F));
  clips.add(cutting("knifeMove2", true, 1.05F, 0.45F));  // the halves lie lower than the whole orange stood

  // The juicer, its jug and what goes into it.
  breakfast.juicer = sprite(table, art::kitchen::juicerBase,
                            {.name = "juicer", .at = parked(kAt.juicer), .scale = 0.7F, .order = kOrder});
  grabbable(breakfast.juicer);
  breakfast.juicer = pressable(breakfast.juicer, {.pulses = false, .frozen = true});
  const Obj jug = sprite(breakfast.juicer, art::kitchen::jugBack, {.name = "jugBack", .at = {0, 1.6F}, .lift = 1});
  breakfast.jug = group(jug, {.name = "jug"});
  box(breakfast.jug, {2.6F, 2.6F}, {0, 0.2F}, Starts::off);
  breakfast.fruits = sprite(jug, art::fruit::orangeHalves,
                            {.name = "fruits", .at = {0, -0.75F}, .scale = 0.7F, .lift = 1, .hidden = true});
  sprite(jug, art::kitchen::jugFront, {.lift = 3});
  breakfast.milk = thing(table, art::kitchen::milk, "milk", parked(kAt.milk), kBottleScale, 4);
  pouring(breakfast.milk, {props::Flow::liquid, rgb(0xfffaf0), 1.3F}, {0, 1.5F}, breakfast.jug, kJugLanding);
  breakfast.sugar = thing(table, art::kitchen::sugar, "suagr", parked(kAt.sugar), kBottleScale, 4);
  pouring(breakfast.sugar, {props::Flow::grains, rgb(0xfffdf8), 0.8F}, {0, 1.2F}, breakfast.jug, kJugLanding);
  for (const Obj each : {breakfast.milk, breakfast.sugar}) item(each);
  breakfast.deagSound = audio(jug, sound::fx::drop);
  breakfast.milkSound = audio(jug, sound::fx::pour);
  breakfast.sugarSound = audio(jug, sound::fx::powder);
  breakfast.juicerSound = loopingAudio(breakfast.juicer, sound::fx::juicer);
  breakfast.juicerParticle = puffs(jug, rgb(0xffb25e), {0, 0.6F}, 1.5F);
  // The plate is carried up beside the jug's mouth and tipped over it: the halves slide off its low edge and drop into
  // the jug, and the empty plate is put down.
  const Vec3 jugMouth = kAt.juicer + Vec3{-0.1F, 2.7F};
  const Vec3 tippedPlate = jugMouth + Vec3{-1.2F, 0.1F};
  const Vec3 offTheEdge = tippedPlate + Vec3{1.05F, -0.5F};  // where the halves leave the tipped plate
  const Obj halves = cut;
  const Obj falling =
      sprite(table, art::fruit::orangeHalves,
             {.name = "fallingHalves", .at = offTheEdge, .scale = 0.55F, .order = kOrder + 2, .hidden = true});
  clips.add(
      Clip("putFruit")
          .position(breakfast.plate2,
                    {{0, kAt.plateByJuicer}, {0.35F, tippedPlate, Ease::easeOutQuad}, {1.15F, tippedPlate}})
          .angle(breakfast.plate2, {{0, 0}, {0.3F, -10}, {0.55F, -40, Ease::easeOutQuad}, {1.1F, -40}, {1.4F, -10}})
          .position(halves, {{0.5F, Vec3{0, 0.95F}}, {0.8F, Vec3{2.4F, 0.7F}, Ease::easeInQuad}})
          .alpha(halves, {{0, 1}, {0.72F, 1}, {0.8F, 0}})
          .active(falling, {{0, false}, {0.75F, true}, {1.05F, false}})
          .position(falling, {{0.75F, offTheEdge}, {1.05F, jugMouth + Vec3{0, -0.9F}, Ease::easeInQuad}})
          .active(breakfast.fruits, {{0, false}, {1.0F, true}})
          .alpha(breakfast.plate2, {{0, 1}, {1.2F, 1}, {1.5F, 0}})
          .active(breakfast.plate2, {{0, true}, {1.5F, false}}));
  // The milk's and the sugar's mouths come over the jug's opening, and what they pour rises in it.
  Clip milkMove = tipping("milkMove", breakfast.milk, tippedOver(jugMouth, 1.5F * kBottleScale), kAt.milk);
  Clip sugarMove = tipping("sugarMove", breakfast.sugar, tippedOver(jugMouth, 1.2F * kBottleScale), kAt.sugar);
  fillTheJug(level, jug, milkMove, sugarMove);
  clips.add(std::move(milkMove));
  clips.add(std::move(sugarMove));

  // The three plates of breakfast, each with its food.
  // Both slices that were toasted are served, one leant on the other.
  const std::array<Picture, Breakfast::kFoods> foods{art::house::friedEgg, art::house::toasts, art::house::juiceGlass};
  const Vec3 mouth = Vec3{kGirl.x, kGirl.y} + Vec3{kMouth.x, kMouth.y} * kGirlScale - Vec3{kTable.x, kTable.y};
  for (int i = 0; i < Breakfast::kFoods; ++i) {
    const Obj plate =
        sprite(table, art::kitchen::plate,
               {.name = "plate" + std::to_string(i), .at = kAt.platesGone.at(i), .scale = 0.45F, .order = kOrder});
    breakfast.plates.push_back(plate);
    const bool drink = i == Breakfast::kFoods - 1;
    const Obj food = sprite(plate, foods.at(i),
                            {.name = "food" + std::to_string(i),
                             .tag = "food",
                             .at = {0, drink ? 0.2F : 0.6F},
                             .scale = i == 0 ? kServedEgg : 1.6F,
                             .lift = 1});
    grabbable(food);
    breakfast.food.push_back(item(food, {.frozen = false}));
    // The egg is taken in smaller bites than the toast, so that half of it is still there halfway through.
    clips.add(eating("eat" + std::to_string(i + 1), food, (mouth - kAt.plates.at(i)) * (1 / plate->scale().x),
                     Vec3{kGiven.x, kGiven.y} * kGirlScale, drink, i == 0 ? kEggBites : 1));
  }
  breakfast.eatSound = audio(breakfast.girls[0], sound::fx::bite);
  breakfast.drinkSound = audio(breakfast.girls[0], sound::fx::slurp);

  // Where the hand points in each of the breakfast's steps, on the stage.
  const auto onStage = [](Vec3 place, Vec2 by = {}) { return kTable + place.xy() + by; };
  props::handClip(level.handIndi, "handIndiFridgeNew", {onStage(kAt.stove, Vec2{-0.6F, 1.6F} * kStoveGrown)});
  props::handClip(level.handIndi, "handIndiStoveBtn", {onStage(kAt.stove, Vec2{0.8F, 0.4F} * kStoveGrown)});
  props::handClip(level.handIndi, "handIndiMachine2", {onStage(kAt.toaster, {0, 2.1F})});
  props::handClip(level.handIndi, "handIndiMachine2Btn", {onStage(kAt.toaster, {1.2F, 0.6F})});
  props::handClip(level.handIndi, "handIndiAqu", {onStage(kAt.fruitPlate, {0, 1.4F})});
  props::handClip(level.handIndi, "handIndiJuicer", {onStage(kAt.juicer, {-0.3F, 2.6F})});
  props::handClip(level.handIndi, "handIndiJug", {onStage(kAt.juicer, {0, 0.7F})});
  props::handClip(level.handIndi, "handIndiMouth", {kGirl + kMouth * kGirlScale});
}

}  // namespace scenes::house
