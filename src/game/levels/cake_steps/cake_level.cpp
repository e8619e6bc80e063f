// The shelf, and the bowl with all that goes into it.
#include "game/levels/cake_steps/cake_level.h"

namespace game {
namespace {

constexpr int kLiftedOrder = 60;
constexpr int kStirringOrder = 47;  // between the back and the front of the bowl
constexpr int kResting = 51;
constexpr float kPourTilt = 65;
constexpr std::string_view kBowlHint = "handIndiBowl";

}  // namespace

CakeSteps::CakeSteps(RecipeLevel& level, Decoration& decoration, const Places& places, Rows rows)
    : level_(level), decoration(decoration), places_(places), rows_(rows) {
  links.afterSugar = [this] { return granderCome(); };
  links.afterWhisk = [this] { return trayCome(); };
  links.afterOven = [this] { return trayComeOut(); };
  links.afterPiping = [this] { return coneDone(); };
  links.afterShapes = [this] { return cuttingBoardCome(); };
  links.ovenArrives = [] {};
  links.ovenStops = [this] { oven.end(); };
  links.replacedByMilk = [this] { return powder2; };
  links.cheer = [] {};
  addShelfRules();
  addBatterRules();
  addChoiceRules();
  addBakingRules();
  addConeRules();
  addTemplateRules();
  addStoveRules();
  if (rows_.cheese) addCheeseRules();
}

CakeSteps::Places CakeSteps::besideTheBowl(int shelfItems, float whiskInHand) {
  constexpr Vec3 kToolPlace{4.41F, 0.32F};
  constexpr Vec3 kParking{4.41F, -10.32F};
  return {.shelfItems = shelfItems,
          .showsMixingTable = false,
          .powder = kToolPlace,
          .powderAway = kParking,
          .jug = kToolPlace,
          .jugAway = kParking,
          .powder2 = kToolPlace,
          .powder2Rest = kParking,
          .beforeMilkAway = kParking,
          .milk = kToolPlace,
          .milkAway = kParking,
          .egg = kToolPlace,
          .sugar = kToolPlace,
          .sugarRest = kParking,
          .sugarAway = kParking,
          .whisk = kToolPlace,
          .whiskAway = kParking,
          .whiskInHand = whiskInHand,
          .whiskAtRest = 0,
          .whiskClip = "granderAni7",
          .bowlScale = 0.7F,
          .bowlAtRest = 0};
}

CakeLevel::CakeLevel(Frame frame, const Places& places, Rows rows)
    : RecipeLevel(frame), CakeSteps(*this, decorating_, places, rows) {
  entry = [this] { return itemsPlaceBlinkCome(); };
}

void CakeSteps::aimAt(Obj item, Obj target, float handAbove) const {
  level_.pointAt(target, handAbove);
  arm(target);
  pulse(item, false);
}

void CakeSteps::stopAiming(Obj item, Obj target) const {
  level_.handIndi->hide();
  disarm(target);
  pulse(item, true);
}

void CakeSteps::addShelfRules() {
  level_.rules().onPress(tagged(kShelfTag), [this](Obj item) {
    itemCount = item->number();
    itemsShadow[itemCount]->show();
    arm(itemsShadow[itemCount]);
    pulse(itemP[itemCount], false);
    itemOrder = item->order();
    item->setOrder(kLiftedOrder);
    level_.noteProgress();  // the shelf is under way: the banner's close must not lay it out again
  });
  level_.rules().onRelease(tagged(kShelfTag), [this](Obj item) {
    disarm(itemsShadow[itemCount]);
    itemsShadow[itemCount]->hide();
    pulse(itemP[itemCount], true);
    pulse(item, true);
    item->setOrder(itemOrder);
  });
  level_.rules().onBegin(tagged(kShelfTag), tagged(kOutlineTag), [this] { itemPlaceFun(); });
}

Routine CakeSteps::itemsPlaceBlinkCome() {
  co_await seconds(0.1F);
  for (const Obj item : itemP) {
    arm(item);
    pulse(item, true);
  }
  itemCount = 0;
  itemDropCount = 0;
}

void CakeSteps::itemPlaceFun() {
  level_.start(itemPlace());
  for (int i = 0; i < itemP.count(); ++i) {
    if (i != itemCount) disarm(itemP[i]);
  }
}

Routine CakeSteps::itemPlace() {
  const int placed = itemCount;
  const Obj item = itemP[placed];
  const Obj outline = itemsShadow[placed];
  disarm(outline);
  disarm(item);
  freeze(item);
  item->enable<SpriteRenderer>();
  tween::moveTo(item, {.position = outline->position(), .time = 0.6F, .ease = Ease::easeInCubic});
  tween::rotateTo(item, {.rotation = Vec3{}, .time = 0.6F, .ease = Ease::easeInCubic});
  co_await seconds(0.6F);

  item->hide();
  outline->show();
  outline->get<SpriteRenderer>()->color = {1, 1, 1, outline->alpha()};
  level_.burst();
  level_.itemDropSound2->play();
  ++itemDropCount;
  for (int i = 0; i < itemP.count(); ++i) {
    if (i != placed) arm(itemP[i]);
  }
  if (itemDropCount != places_.shelfItems) co_return;

  armAll(itemP, false);
  itemCount = 0;
  itemDropCount = 0;
  level_.CoinMove();
  co_await seconds(0.4F);
  level_.start(bgMixCome());
}

void CakeSteps::addPourer(std::string_view name, float tilt, float restingTilt, Ref<AudioSource> RecipeLevel::*sound) {
  level_.rules().onPress(named(name), [this, tilt](Obj item) {
    level_.playHand(kBowlHint);
    arm(bowl);
    pulse(item, false);
    item->setAngle(tilt);
  });
  level_.rules().onRelease(named(name), [this, restingTilt, sound](Obj item) {
    stopAiming(item, bowl);
    item->setAngle(restingTilt);
    (level_.*sound)->stop();
    streamOf(item)->stop();
  });
}

void CakeSteps::addBatterRules() {
  if (rows_.firstPours) {
    addPourer("powder", places_.powderLean.inHand, places_.powderLean.atRest, &RecipeLevel::powderound);
  }
  addPourer("powder2", places_.powder2Lean.inHand, places_.powder2Lean.atRest, &RecipeLevel::powderound);
  if (rows_.firstPours) addPourer("jug", kPourTilt, 0, &RecipeLevel::waterSound);
  addPourer("milk", places_.milkLean.inHand, places_.milkLean.atRest, &RecipeLevel::waterSound);
  if (rows_.firstPours) addPourer("sugar", kPourTilt, 0, &RecipeLevel::powderound);
  level_.rules().onPress(named("egg"), [this](Obj item) {
    level_.playHand(kBowlHint);
    arm(bowl);
    pulse(item, false);
  });
  level_.rules().onRelease(named("egg"), [this](Obj item) { stopAiming(item, bowl); });

  if (rows_.firstPours) {
    level_.rules().onStay(named("powder"), named("bowl"), [this] { powderPourFun(); });
    level_.rules().onStay(named("jug"), named("bowl"), [this] { waterPourFun(); });
  }
  level_.rules().onStay(named("powder2"), named("bowl"), [this] { powderPourFun2(); });
  level_.rules().onStay(named("milk"), named("bowl"), [this] { milkPourFun(); });
  level_.rules().onBegin(named("egg"), named("bowl"), [this] { eggCrackFun(); });
  if (rows_.firstPours) level_.rules().onStay(named("sugar"), named("bowl"), [this] { sugarPourFun(); });

  level_.rules().onPress(named("grander"), [this](Obj whisk) {
    level_.arrow->show();
    level_.handIndi->hide();
    level_.handIndi->get<Animation>()->play(kBowlHint);
    arm(bowlCollider);
    pulse(whisk, false);
    whisk->setAngle(places_.whiskInHand);
  });
  level_.rules().onRelease(named("grander"), [this](Obj whisk) {
    stopAiming(whisk, bowlCollider);
    disarm(bowl);
    stopStirring(whisk, mixParticle, batterLayers());
    whisk->setAngle(places_.whiskAtRest);
  });
  level_.rules().onStay(named("grander"), named("bowlCollider"), [this] { granderRub(); });

  level_.rules().onPress(named("bowl"), [this](Obj item) {
    level_.handIndi->get<Animation>()->stop();
    level_.pointAt(tray, 1);
    arm(tray);
    pulse(item, false);
  });
  level_.rules().onRelease(named("bowl"), [this](Obj item) {
    stopAiming(item, tray);
    item->setAngle(places_.bowlAtRest);
    level_.waterSound->stop();
    streamOf(item, kBowlStream)->stop();
  });
  level_.rules().onStay(named("bowl"), named("tray"), [this] { mixturePourInTray(); });
}

bool CakeSteps::pourIntoBowl(Obj tool, Ref<AudioSource> sound, BowlChild layer, Vec3 rest, float restingTilt) {
  const bool done = level_.fill({.tool = tool,
                                 .target = bowl,
                                 .sound = sound,
                                 .stream = streamOf(tool),
                                 .fadesIn = {bowl->child(layer)},
                                 .rest = rest});
  if (!done) return false;
  tool->setAngle(restingTilt);
  links.cheer();
  level_.CoinMove();
  return true;
}

Routine CakeSteps::bgMixCome() {
  slide(girls[0], {15.87F, -2.7F}, 1);
  co_await seconds(0.4F);
  fridgeItems->hide();
  for (const Obj outline : itemsShadow) outline->hide();
  if (places_.showsMixingTable) {
    bgMix->show();
    table->show();
  }
  co_await seconds(0.4F);
  level_.start(bowlCome());
}

Routine CakeSteps::bowlCome() {
  slide(bowl, places_.bowl);
  co_await seconds(0.4F);
  slide(powder, places_.powder);
  co_await seconds(1);
  offer(powder);
}

void CakeSteps::powderPourFun() {
  if (pourIntoBowl(powder, level_.powderound, kPowderLayer, places_.powder, places_.powderLean.atRest))
    level_.start(jugCome());
}

Routine CakeSteps::jugCome() {
  co_await seconds(0.4F);
  slide(stainer, {-0.77F, -10.48F});
  slide(powder, places_.powderAway);
  co_await seconds(0.1F);
  slide(jug, places_.jug);
  stainer->hide();
  co_await seconds(1);
  offer(jug);
}

void CakeSteps::waterPourFun() {
  if (pourIntoBowl(jug, level_.waterSound, kWaterLayer, places_.jug)) level_.start(links.afterWater());
}

void CakeSteps::addCheeseRules() {
  level_.rules().onPress(named("cheez"), [this](Obj cheese) {
    level_.playHand(kBowlHint);
    arm(bowl);
    pulse(cheese, false);
  });
  level_.rules().onRelease(named("cheez"), [this](Obj cheese) { stopAiming(cheese, bowl); });
  level_.rules().onStay(named("cheez"), named("bowl"), [this] { cheezMoveFun(); });
}

Routine CakeSteps::plateCheezCome() {
  co_await seconds(0.4F);
  slide(jug, places_.jugAway);
  co_await seconds(0.1F);
  slide(plateCheez, places_.cheesePlate);
  offer(cheez);
}

// The cheese is dropped in whole, onto the bowl's third layer.
Routine CakeSteps::cheezMove() {
  const Obj layer = bowl->child(kPowder2Layer);
  disarm(bowl);
  retire(cheez);
  co_await seconds(0.1F);
  co_await lowerOnto(cheez, layer);
  layer->show();
  co_await seconds(0.3F);
  level_.celebrate();
  links.cheer();
  level_.start(milkCome());
}

Routine CakeSteps::lowerOnto(Obj item, Obj place) {
  level_.dragSound->play();
  slideInWorld(item, place->position() + Vec3{0, 2}, 0.3F);
  co_await seconds(0.3F);
  slideInWorld(item, place->position() + Vec3{0, 0.5F}, 0.2F);
  co_await seconds(0.2F);
  item->hide();
}

Routine CakeSteps::powderCome2() {
  co_await seconds(0.4F);
  slide(jug, places_.jugAway);
  co_await seconds(0.1F);
  slide(powder2, places_.powder2);
  offer(powder2);
}

void CakeSteps::powderPourFun2() {
  if (pourIntoBowl(powder2, level_.powderound, kPowder2Layer, places_.powder2Rest)) level_.start(milkCome());
}

Routine CakeSteps::milkCome() {
  co_await seconds(0.4F);
  slide(links.replacedByMilk(), places_.beforeMilkAway);
  slide(milk, places_.milk);
  co_await seconds(0.1F);
  offer(milk);
}

void CakeSteps::milkPourFun() {
  if (pourIntoBowl(milk, level_.waterSound, kMilkLayer, places_.milk, places_.milkLean.atRest)) level_.start(eggCome());
}

Routine CakeSteps::eggCome() {
  co_await seconds(0.4F);
  slide(milk, places_.milkAway);
  co_await seconds(0.1F);
  slide(egg, places_.egg);
  co_await seconds(1);
  offer(egg);
}

Routine CakeSteps::eggCrack() {
  co_await level_.dropByClip(egg, bowl, "eggMove2", eggCrackSound, 1.2F);
  links.cheer();
  level_.start(sugarCome());
}

Routine CakeSteps::sugarCome() {
  co_await seconds(0.8F);
  slide(sugar, places_.sugar);
  co_await seconds(0.1F);
  offer(sugar);
}

void CakeSteps::sugarPourFun() {
  if (pourIntoBowl(sugar, level_.powderound, kSugarLayer, places_.sugarRest) && links.afterSugar) {
    level_.start(links.afterSugar());
  }
}

Routine CakeSteps::granderCome() {
  co_await seconds(0.4F);
  slide(sugar, places_.sugarAway);
  co_await seconds(0.8F);
  slide(grander, places_.whisk);
  co_await seconds(1);
  offer(grander);
}

List<Obj> CakeSteps::batterLayers() const {
  List<Obj> layers;
  for (int i = 0; i < kBowlItems; ++i) layers.push_back(bowlItems[i]);
  return layers;
}

bool CakeSteps::stir(const EasedFill& work, std::string_view clip, const List<Obj>& shaken) {
  if (!work.sound->isPlaying()) {
    work.tool->setOrder(kStirringOrder);
    level_.tableClips().play(clip);
  }
  for (const Obj layer : shaken) rattle(layer, {0, 0.16F}, 0.4F);
  if (!level_.fill(work)) return false;
  level_.tableClips().stop();
  stopTweens(shaken);
  work.tool->setOrder(kStirringOrder);
  level_.CoinMove();
  return true;
}

void CakeSteps::stopStirring(Obj tool, Ref<ParticleSystem> splashes, const List<Obj>& shaken) const {
  level_.arrow->hide();
  tool->setOrder(kResting);
  splashes->stop();
  level_.tableClips().stop();
  granderSOund->stop();
  stopTweens(shaken);
}

void CakeSteps::granderRub() {
  level_.arrow->hide();
  List<Obj> ingredients = batterLayers();
  ingredients.pop_back();
  const EasedFill whisking{.tool = grander,
                           .target = bowlCollider,
                           .sound = granderSOund,
                           .stream = mixParticle,
                           .rate = 0.005F,
                           .fadesIn = {bowlItems[kBatterLayer]},
                           .fadesOut = ingredients,
                           .rest = places_.whisk};
  if (!stir(whisking, places_.whiskClip, batterLayers())) return;
  grander->setAngle(places_.whiskAtRest);
  links.cheer();
  level_.start(links.afterWhisk());
}

Routine CakeSteps::trayCome() {
  co_await seconds(0.4F);
  slide(grander, places_.whiskAway);
  slide(bowl, {-2.44F, -0.48F});
  resize(bowl, {places_.bowlScale, places_.bowlScale, 0});
  co_await seconds(0.5F);
  slide(tray, places_.tray);
  co_await seconds(1);
  offer(bowl);
}

void CakeSteps::mixturePourInTray() {
  bowl->setAngle(-51);
  if (!level_.fill({.tool = bowl,
                    .target = tray,
                    .sound = level_.waterSound,
                    .stream = streamOf(bowl, kBowlStream),
                    .fadesIn = trayLayer(kTrayBatter),
                    .rest = Vec3{-2.44F, -0.48F}})) {
    return;
  }
  bowl->setAngle(places_.bowlAtRest);
  slide(bowl, {-2.44F, -0.48F}, 0.3F);
  level_.CoinMove();
  links.cheer();
  level_.celebrate();
  level_.start(links.afterBatter());
}

List<Obj> CakeSteps::trayLayer(TrayChild which) const {
  const Obj layer = tray->child(which);
  if (!places_.toppedTrayLayers) return {layer};
  return {layer, layer->child(0)};
}

void CakeSteps::setAlpha(const List<Obj>& layers, float alpha) {
  for (const Obj layer : layers) layer->setAlpha(alpha);
}

Routine CakeDragTool::stopItemsANi() {
  co_await seconds(1);
  cake().waterSound->stop();
}

void CakeSteps::heatOven() {
  const OvenBake::Outcome outcome = oven.heat();
  if (outcome == OvenBake::Outcome::baked) {
    setAlpha(trayLayer(kTrayBaked), kOpaque);
    level_.start(OvenDone());
  }
  if (outcome == OvenBake::Outcome::burnt) {
    setAlpha(trayLayer(kTrayBaked), 0);
    setAlpha(trayLayer(kTrayBurnt), kOpaque);
    level_.start(mixtureBurnt());
  }
  if (oven.isOvenWorking) setAlpha(trayLayer(kTrayBaked), level_.statusSlider->value());
  oven.cool();
}

}  // namespace game
