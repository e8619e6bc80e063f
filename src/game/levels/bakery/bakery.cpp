#include "game/levels/bakery/bakery.h"

#include "game/frame/sound_bank.h"

namespace game {
namespace {

// The tin waits at the back of the counter while the racks are out, behind the row of bowls they fill.
SyringeStage::Places racksBehindTheBowls() {
  SyringeStage::Places racks = SyringeStage::kCupcakeRacks;
  racks.tray.y += 0.95F;
  return racks;
}

const CakeLevel::Places kPlaces{.showsMixingTable = false,
                                .stove = {.stove = {-3.46F, -1.94F},
                                          .parked = {-3.46F, -11.94F},
                                          .spoonful = {-1.58F, 0.68F},
                                          .chips = {0.15F, -0.091F}},
                                .cupCake = {2.05F, -0.75F},
                                .trayBeforeCupCake = std::nullopt,
                                .oven = {.oven = {3.39F, 0.19F}, .trayInOven = {3.41F, -0.3F}},
                                .racks = racksBehindTheBowls()};

// Where the end panel's Next leads from each of the scenes.
std::string_view nextAfter(std::string_view scene) {
  if (scene == "level7") return "level8";
  if (scene == "level9") return "level10";
  if (scene == "level4") return "level5";
  return {};
}

constexpr float kPizzaInOven = 0.5F;

Routine nothingMore() {
  co_return;
}

}  // namespace

level9::level9()
    : CakeLevel(
          {}, kPlaces, {.stove = {.gratesChocolate = true, .oilTilt = 62, .spoonsFromThePan = true}},
          {.shelfItems = kShelfItems,
           .batter = kBatterPlaces,
           .batterRows = {.cheese = true, .bowlEmpties = true, .toppedTrayLayers = true, .whiskClip = "granderAni7"},
           .shelfSnap = 0.3F}) {
  entry = [this] { return batter.bowlCome(); };
  batter.links.afterWater = [this] { return afterWater(); };
  batter.links.afterWhisk = [this] { return afterWhisk(); };
  batter.links.afterBatter = [this] { return oven.OvenCome(); };
  // The water's jug waits at the tools' place in the batter without a second powder.
  batter.links.replacedByMilk = [this] { return batter.jug; };
  oven.links.afterOven = [this] { return afterOven(); };
  links.afterBaking = [this] { return stoveStage.stoveCome(); };
  links.afterPiping = [this] { return coneDone(); };
  // The cone, once empty, goes back into its glass beside the cake, and leaves with it.
  links.coneHome = StoveStage::kConeWaits;
  syringes.links.afterCones = [this] { return creamsOntoTheCake(); };
  syringes.links.afterSyringes = [this] { return creamsIntoTheTin(); };
  juices.links.next = [this] { start(juicesIntoTheTin()); };
  oven.links.arrives = [this] { ovenArrives(); };
  links.pipedLayer = [this] { return tray->child(kTrayCoat); };
  links.spotHolder = [this] { return tray->child(kTrayCoat)->child(0); };
  links.coneAimsAt = [this] { return tray; };
  // The shapes are pressed into the batter and the tray goes: nothing more follows.
  links.afterShapes = [] { return nothingMore(); };
  links.cheer = [] { SoundManager23::cheer(); };
  // The first grid's choices take turns on the two lower layers of the cake.
  decoration.links.firstTopping = [this] {
    const Obj layer = cupCounter == 0 ? decoration.dec1 : decoration.dec2;
    cupCounter = cupCounter == 0 ? 1 : 0;
    return layer;
  };
  addPizzaRules();
  addCandleRules();
  rules_.onPress(named("btnPc"), [this] { picLoadFun(); });
}

void level9::onStart() {
  instance = this;
  scene_ = sceneName();
  // The round pizza is wider than a cake's tray: smaller, it goes in through the oven's mouth.
  if (scene_ == "level4") oven.scaleInOven = kPizzaInOven;
  leadOn(nextAfter(scene_), scene_);
  CakeLevel::onStart();
}

Routine level9::afterWater() {
  return sceneName() == "level7" ? batter.milkCome() : batter.powderCome2();
}

Routine level9::afterWhisk() {
  const std::string scene = sceneName();
  if (bakesCake(scene)) return batter.trayCome();
  if (scene == "level10") return level10Part2();
  if (scene == "level4") return bowlCome2();
  return nothingMore();
}

Routine level9::popUpCome() {
  co_await seconds(0.1F);
  slide(zoomInPic, {-2.46F, 0.18F}, 0.8F);
  co_await seconds(0.8F);
  arm(btnPc);
  pulse(btnPc, true);
  pointAt(btnPc, 1);
}

Routine level9::picLoad() {
  handIndi->hide();
  retire(btnPc);
  tableClips().play("picLoad");
  co_await seconds(3);
  burst();
  SoundManager23::cheer();
  completion->play();
  co_await seconds(1);
  slide(zoomInPic, {-2.46F, -10.18F}, 0.8F);
  start(batter.bowlCome());
}

Routine level9::level10Part2() {
  co_await seconds(0.4F);
  slide(batter.grander, kBatterPlaces.whiskAway);
  loadScene("level10Part2 1");
}

void level9::ovenArrives() {
  slide(batter.bowl, {-2.44F, -10.48F}, 0.3F);
}

void level9::onFrame() {
  if (!oven.isOvenWorking) return;
  const float baked = statusSlider->value();
  const bool cake = bakesCake(scene_);
  const bool bakesPizza = scene_ == "level4";
  if (baked > Hold::kDoneAbove) {
    if (cake) {
      setAlpha(trayLayer(kTrayBaked), kOpaque);
    } else if (bakesPizza) {
      tray->child(kBakedPizza)->setAlpha(kOpaque);
    }
    start(oven.OvenDone());
    return;
  }
  if (cake) {
    setAlpha(trayLayer(kTrayBaked), baked);
  } else if (bakesPizza) {
    tray->child(kBakedPizza)->setAlpha(baked);
    tray->child(kRawPizza)->hide();
  }
  showBar(baked + kBakeStep);
}

Routine level9::afterOven() {
  if (bakesCake(scene_)) return oven.trayComeOut();
  if (scene_ == "level4") return trayComeOut3();
  return nothingMore();
}

}  // namespace game
