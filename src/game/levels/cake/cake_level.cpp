// The shelf, and the bowl with all that goes into it.
#include "game/levels/cake/cake_level.h"

namespace game {
namespace {

// Registers touch rules by object name or tag, then runs the recipe as a chain of coroutines. A
// press aims the hand and arms a target, contact calls a pour, drop or stir method, and when that
// completes it starts the routine that brings the next tool. The shelf comes first, with itemCount
// carrying the lifted item's index from press to contact and release; then the bowl is filled
// layer by layer, whisked and poured into the tray. Calls such as afterWater() and afterWhisk()
// supply the next routine where the chain can branch. Each frame, the oven's outcome is turned
// into tray layers and a follow-up routine.
constexpr int kLiftedOrder = 60;
constexpr int kStirringOrder = 47;  // between the back and the front of the bowl
// Order given to a stirring tool on release: above kStirringOrder, so it is no longer drawn
// between the bowl's back and front, and below kLiftedOrder.
constexpr int kResting = 51;
constexpr float kPourTilt = 65;
constexpr std::string_view kBowlHint = "handIndiBowl";

}  // namespace

// The cheese rules are not registered here, so a level that uses the cheese has to add them
// itself.
CakeLevel::CakeLevel(Frame frame, const Places& places) : RecipeLevel(frame), places_(places) {
  openWith(&CakeLevel::itemsPlaceBlinkCome);
  addShelfRules();
  addBatterRules();
  addChoiceRules();
  addBakingRules();
  addConeRules();
  addTemplateRules();
  addStoveRules();
}

// Press half of a pair with stopAiming. Both must get the same target, or the one armed here stays
// armed after the release.
void CakeLevel::aimAt(Obj item, Obj target, float handAbove) const {
  pointAt(target, handAbove);
  arm(target);
  pulse(item, false);
}

void CakeLevel::stopAiming(Obj item, Obj target) const {
  handIndi->hide();
  disarm(target);
  pulse(item, true);
}

// One set of fields, itemCount and itemOrder, describes the item in hand, so these rules rely on a
// single item being lifted at a time.
void CakeLevel::addShelfRules() {
  rules_.onPress(tagged(kShelfTag), [this](Obj item) {
    // The item's number indexes both itemsShadow and itemP, so it must be zero-based and match the
    // position in both lists.
    itemCount = item->number();
    itemsShadow[itemCount]->show();
    arm(itemsShadow[itemCount]);
    pulse(itemP[itemCount], false);
    itemOrder = item->order();
    item->setOrder(kLiftedOrder);
    noteProgress();  // the shelf is under way: the banner's close must not lay it out again
  });
  rules_.onRelease(tagged(kShelfTag), [this](Obj item) {
    disarm(itemsShadow[itemCount]);
    itemsShadow[itemCount]->hide();
    pulse(itemP[itemCount], true);
    pulse(item, true);
    item->setOrder(itemOrder);
  });
  // The callback needs no arguments: the press armed the outline with the lifted item's number, so
  // itemCount identifies both sides of the contact.
  rules_.onBegin(tagged(kShelfTag), tagged(kOutlineTag), [this] { itemPlaceFun(); });
}

Routine CakeLevel::itemsPlaceBlinkCome() {
  co_await seconds(0.1F);
  for (const Obj item : itemP) {
    arm(item);
    pulse(item, true);
  }
  itemCount = 0;
  itemDropCount = 0;
}

// Disarms the other items while one is flying to its outline, so that no new press can change
// itemCount meanwhile. itemPlace disarms the placed item itself and arms the others again.
void CakeLevel::itemPlaceFun() {
  start(itemPlace());
  for (int i = 0; i < itemP.count(); ++i) {
    if (i != itemCount) disarm(itemP[i]);
  }
}

Routine CakeLevel::itemPlace() {
  // Copied to a local because the routine goes on after a wait, by which time the member may hold
  // another index.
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
  // Shown again because letting go of the item hides its outline. From here on the outline stands
  // in for the item.
  outline->show();
  // Resets the tint to white and keeps the alpha the outline already had.
  outline->get<SpriteRenderer>()->color = {1, 1, 1, outline->alpha()};
  burst();
  itemDropSound2->play();
  ++itemDropCount;
  for (int i = 0; i < itemP.count(); ++i) {
    if (i != placed) arm(itemP[i]);
  }
  // The target comes from places_, not from the length of itemP. With shelfItems at 5, the first
  // four drops return here and the fifth clears the shelf.
  if (itemDropCount != places_.shelfItems) co_return;

  // Undoes the re-arming loop above, since the shelf is finished.
  armAll(itemP, false);
  itemCount = 0;
  itemDropCount = 0;
  CoinMove();
  co_await seconds(0.4F);
  start(bgMixCome());
}

// Registers press and release for a tool that pours into the bowl; the contact rule is added
// separately. The two angles cover both kinds of tool: the jug rests at 0 and tips to 65 in the
// hand, while powder rests at -70 and is held at 0. The sound is passed as a member pointer, so it
// is looked up on release and not when the rule is made.
void CakeLevel::addPourer(std::string_view name, float tilt, float restingTilt, Ref<AudioSource> RecipeLevel::*sound) {
  rules_.onPress(named(name), [this, tilt](Obj item) {
    playHand(kBowlHint);
    arm(bowl);
    pulse(item, false);
    item->setAngle(tilt);
  });
  rules_.onRelease(named(name), [this, restingTilt, sound](Obj item) {
    stopAiming(item, bowl);
    item->setAngle(restingTilt);
    (this->*sound)->stop();
    streamOf(item)->stop();
  });
}

// Pours and whisking use onStay, because they advance for as long as the contact lasts. The egg
// uses onBegin, because its drop is a single event.
void CakeLevel::addBatterRules() {
  addPourer("powder", 0, -70, &CakeLevel::powderound);
  addPourer("powder2", kPourTilt, 0, &CakeLevel::powderound);
  addPourer("jug", kPourTilt, 0, &CakeLevel::waterSound);
  addPourer("milk", 0, -60, &CakeLevel::waterSound);
  addPourer("sugar", kPourTilt, 0, &CakeLevel::powderound);
  rules_.onPress(named("egg"), [this](Obj item) {
    playHand(kBowlHint);
    arm(bowl);
    pulse(item, false);
  });
  rules_.onRelease(named("egg"), [this](Obj item) { stopAiming(item, bowl); });

  rules_.onStay(named("powder"), named("bowl"), [this] { powderPourFun(); });
  rules_.onStay(named("jug"), named("bowl"), [this] { waterPourFun(); });
  rules_.onStay(named("powder2"), named("bowl"), [this] { powderPourFun2(); });
  rules_.onStay(named("milk"), named("bowl"), [this] { milkPourFun(); });
  rules_.onBegin(named("egg"), named("bowl"), [this] { eggCrackFun(); });
  rules_.onStay(named("sugar"), named("bowl"), [this] { sugarPourFun(); });

  rules_.onPress(named("grander"), [this](Obj whisk) {
    arrow->show();
    handIndi->hide();
    handIndi->get<Animation>()->play(kBowlHint);
    // The whisk works against bowlCollider, not the bowl that the pouring tools arm, so its
    // release has to disarm both.
    arm(bowlCollider);
    pulse(whisk, false);
    whisk->setAngle(places_.whiskInHand);
  });
  rules_.onRelease(named("grander"), [this](Obj whisk) {
    stopAiming(whisk, bowlCollider);
    disarm(bowl);
    stopStirring(whisk, mixParticle, batterLayers());
    whisk->setAngle(places_.whiskAtRest);
  });
  rules_.onStay(named("grander"), named("bowlCollider"), [this] { granderRub(); });

  rules_.onPress(named("bowl"), [this](Obj item) {
    handIndi->get<Animation>()->stop();
    pointAt(tray, 1);
    arm(tray);
    pulse(item, false);
  });
  rules_.onRelease(named("bowl"), [this](Obj item) {
    stopAiming(item, tray);
    item->setAngle(places_.bowlAtRest);
    waterSound->stop();
    streamOf(item, kBowlStream)->stop();
  });
  rules_.onStay(named("bowl"), named("tray"), [this] { mixturePourInTray(); });
}

// Called again on each contact; returns false until fill reports the layer complete, and callers
// start the next step on true. The restingTilt must agree with the one given to addPourer, since
// finishing and releasing both set the angle: powder uses -70 in both places and milk -60.
bool CakeLevel::pourIntoBowl(Obj tool, Ref<AudioSource> sound, BowlChild layer, Vec3 rest, float restingTilt) {
  const bool done = fill({.tool = tool,
                          .target = bowl,
                          .sound = sound,
                          .stream = streamOf(tool),
                          .fadesIn = {bowl->child(layer)},
                          .rest = rest});
  if (!done) return false;
  tool->setAngle(restingTilt);
  CoinMove();
  return true;
}

Routine CakeLevel::bgMixCome() {
  slide(girls[0], {15.87F, -2.7F}, 1);
  co_await seconds(0.4F);
  fridgeItems->hide();
  // The outlines now show the placed items, so they have to go along with the fridge.
  for (const Obj outline : itemsShadow) outline->hide();
  if (places_.showsMixingTable) {
    bgMix->show();
    table->show();
  }
  co_await seconds(0.4F);
  start(bowlCome());
}

// The powder is offered 1 second after its slide begins, 1.4 seconds into the routine, so that it
// is not grabbed on its way in.
Routine CakeLevel::bowlCome() {
  slide(bowl, places_.bowl);
  co_await seconds(0.4F);
  slide(powder, places_.powder);
  co_await seconds(1);
  offer(powder);
}

void CakeLevel::powderPourFun() {
  if (pourIntoBowl(powder, powderound, kPowderLayer, places_.powder, -70)) start(jugCome());
}

Routine CakeLevel::jugCome() {
  co_await seconds(0.4F);
  slide(stainer, {-0.77F, -10.48F});
  slide(powder, places_.powderAway);
  co_await seconds(0.1F);
  slide(jug, places_.jug);
  stainer->hide();
  co_await seconds(1);
  offer(jug);
}

// Of the five pours through pourIntoBowl, this is the one that does not name its successor:
// afterWater() supplies it.
void CakeLevel::waterPourFun() {
  if (pourIntoBowl(jug, waterSound, kWaterLayer, places_.jug)) start(afterWater());
}

Routine CakeLevel::powderCome2() {
  co_await seconds(0.4F);
  slide(jug, places_.jugAway);
  co_await seconds(0.1F);
  slide(powder2, places_.powder2);
  offer(powder2);
}

void CakeLevel::powderPourFun2() {
  if (pourIntoBowl(powder2, powderound, kPowder2Layer, places_.powder2Rest)) start(milkCome());
}

Routine CakeLevel::milkCome() {
  co_await seconds(0.4F);
  // The milk follows either the second powder or the cheese, so the object to clear away is asked
  // for instead of named.
  slide(replacedByMilk(), places_.beforeMilkAway);
  slide(milk, places_.milk);
  co_await seconds(0.1F);
  offer(milk);
}

void CakeLevel::milkPourFun() {
  if (pourIntoBowl(milk, waterSound, kMilkLayer, places_.milk, -60)) start(eggCome());
}

Routine CakeLevel::eggCome() {
  co_await seconds(0.4F);
  slide(milk, places_.milkAway);
  co_await seconds(0.1F);
  slide(egg, places_.egg);
  co_await seconds(1);
  offer(egg);
}

Routine CakeLevel::eggCrack() {
  co_await dropByClip(egg, bowl, "eggMove2", eggCrackSound, 1.2F);
  start(sugarCome());
}

Routine CakeLevel::sugarCome() {
  co_await seconds(0.8F);
  slide(sugar, places_.sugar);
  co_await seconds(0.1F);
  offer(sugar);
}

// The sugar arrives at places_.sugar but returns to places_.sugarRest, as powder2 does with
// powder2Rest. The jug and the milk use one place for both.
void CakeLevel::sugarPourFun() {
  if (pourIntoBowl(sugar, powderound, kSugarLayer, places_.sugarRest)) start(granderCome());
}

Routine CakeLevel::granderCome() {
  co_await seconds(0.4F);
  slide(sugar, places_.sugarAway);
  co_await seconds(0.8F);
  slide(grander, places_.whisk);
  co_await seconds(1);
  offer(grander);
}

// Builds a new list on each call, so a caller may shorten it without touching bowlItems.
List<Obj> CakeLevel::batterLayers() const {
  List<Obj> layers;
  for (int i = 0; i < kBowlItems; ++i) layers.push_back(bowlItems[i]);
  return layers;
}

// One contact's worth of stirring, shared by the whisk and the masher. Returns true when fill
// completes, after stopping the clip and the shaking.
bool CakeLevel::stir(const EasedFill& work, std::string_view clip, const List<Obj>& shaken) {
  // A silent sound marks the start of a stroke, so the order and clip are set then and not on each
  // contact. stopStirring silences it on release, which lets the next stroke set them again. The
  // test has to come before fill, which is given the same sound.
  if (!work.sound->isPlaying()) {
    work.tool->setOrder(kStirringOrder);
    tableClips().play(clip);
  }
  for (const Obj layer : shaken) rattle(layer, {0, 0.16F}, 0.4F);
  if (!fill(work)) return false;
  tableClips().stop();
  stopTweens(shaken);
  work.tool->setOrder(kStirringOrder);
  CoinMove();
  return true;
}

// Ends a stroke for either stirring tool. It stops granderSOund by name, so a tool stirring with
// another sound would have to stop that itself.
void CakeLevel::stopStirring(Obj tool, Ref<ParticleSystem> splashes, const List<Obj>& shaken) const {
  arrow->hide();
  tool->setOrder(kResting);
  splashes->stop();
  tableClips().stop();
  granderSOund->stop();
  stopTweens(shaken);
}

void CakeLevel::granderRub() {
  arrow->hide();
  List<Obj> ingredients = batterLayers();
  // The last layer is shaken with the rest but not faded out. If kBowlItems were 7, layers 0 to 5
  // would fade while kBatterLayer appears.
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
  start(afterWhisk());
}

Routine CakeLevel::trayCome() {
  co_await seconds(0.4F);
  slide(grander, places_.whiskAway);
  // The same point is the bowl's rest in mixturePourInTray; change them together, or the bowl
  // returns to a different spot after pouring.
  slide(bowl, {-2.44F, -0.48F});
  resize(bowl, {places_.bowlScale, places_.bowlScale, 0});
  co_await seconds(0.5F);
  slide(tray, places_.trayForBatter);
  co_await seconds(1);
  offer(bowl);
}

void CakeLevel::mixturePourInTray() {
  // The bowl tips on contact, not on press, and release sets it back to bowlAtRest, so the tilt is
  // applied again on each contact.
  bowl->setAngle(-51);
  if (!fill({.tool = bowl,
             .target = tray,
             .sound = waterSound,
             .stream = streamOf(bowl, kBowlStream),
             .fadesIn = {tray->child(kTrayBatter)},
             .rest = Vec3{-2.44F, -0.48F}})) {
    return;
  }
  bowl->setAngle(places_.bowlAtRest);
  slide(bowl, {-2.44F, -0.48F}, 0.3F);
  CoinMove();
  celebrate();
  start(afterBatter());
}

Routine CakeDragTool::stopItemsANi() {
  co_await seconds(1);
  // The jug, milk, bowl and juicer share waterSound, so this delayed stop acts on whichever of
  // them is using it by then.
  cake().waterSound->stop();
}

// Polls the oven once a frame: heat() comes first and its outcome picks the layers and the next
// routine, and cool() comes last.
void CakeLevel::onFrame() {
  const OvenBake::Outcome outcome = oven.heat();
  if (outcome == OvenBake::Outcome::baked) {
    tray->child(kTrayBaked)->setAlpha(kOpaque);
    start(OvenDone());
  }
  if (outcome == OvenBake::Outcome::burnt) {
    tray->child(kTrayBaked)->setAlpha(0);
    tray->child(kTrayBurnt)->setAlpha(kOpaque);
    start(mixtureBurnt());
  }
  // While the oven works, the slider's value is used directly as the baked layer's alpha: 0.4 on
  // the slider gives alpha 0.4.
  if (oven.isOvenWorking) tray->child(kTrayBaked)->setAlpha(statusSlider->value());
  oven.cool();
}

}  // namespace game
