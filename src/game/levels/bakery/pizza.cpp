// The pizza: the dough is tipped onto the table and rolled flat, three vegetables are cut along their arrows, cheese
// is grated over the plate and toppings are stamped where the child taps; then the plate bakes in the oven, and the
// pizza is eaten slice by slice in front of the diners.
#include "game/frame/sound_bank.h"
#include "game/levels/bakery/bakery.h"

namespace game {
namespace {

constexpr float kRolledFrom = 1.2F;  // the dough's size at which it is flat enough
constexpr float kRollStep = 0.001F;
constexpr float kGratedAway = 0.005F;
constexpr Vec3 kDoughGone{0.07F, -10.39F};
// The rolled sheet's size on the mat, as a share of the round base on the board.
constexpr Vec3 kRolledOval{1.35F, 0.79F, 1};

void shrink(Obj item, float by) {
  const Vec3 size = item->scale();
  item->setScale({size.x - by, size.y - by, size.z});
}

}  // namespace

void level9::addPizzaRules() {
  for (const char* name : {"bowl2", "roller"}) {
    rules_.onPress(named(name), [this](Obj tool) {
      handIndi->get<Animation>()->stop();
      aimAt(tool, dough, 1);
    });
  }
  rules_.onRelease(named("bowl2"), [this](Obj tool) {
    stopAiming(tool, dough);
    tool->setAngle(0);
  });
  rules_.onRelease(named("roller"), [this](Obj tool) {
    stopAiming(tool, dough);
    tween::stop(dough);
  });
  rules_.onBegin(named("bowl2"), named("dough"), [this] { putDoughOnTableFun(); });
  rules_.onStay(named("roller"), named("dough"), [this] { rubRoller(); });

  vegetableBoard.addRules(rules_);
  vegetableBoard.links.next = [this] { return platePizzaCome(); };

  rules_.onPress(named("cheezN"), [this](Obj block) {
    pointAt(crusher2, 0.7F);
    arm(crusher2);
    pulse(block, false);
  });
  rules_.onRelease(named("cheezN"), [this](Obj /*block*/) {
    handIndi->hide();
    disarm(crusher2);
    streamOf(crusher2)->stop();
    rubSound->stop();
  });
  rules_.onStay(named("cheezN"), named("crusher2"), [this] { cheezCrush(); });

  rules_.onPress(tagged(kToppingTag), [this](Obj button) { SelectPizzaIngredient(button); });
  rules_.pin(tagged(kToppingTag));
  rules_.onPress(named("pizza"), [this] { SpawnIng3(pointer().position()); });
  rules_.pin(named("pizza"));
  rules_.onPress(tagged(kSliceTag), [this](Obj slice) { eatPizza(slice); });
  rules_.pin(tagged(kSliceTag));
}

Routine level9::bowlCome2() {
  co_await seconds(0.4F);
  slide(batter.grander, {4, -10.7F});
  slide(batter.bowl, bowl2->position());
  resize(batter.bowl, bowl2->scale());
  co_await seconds(0.5F);
  batter.bowl->hide();
  bowl2->enable<SpriteRenderer>();
  // The batter thickens into dough: it lies spread and flat in the bowl, then is kneaded up into a round ball with a
  // squeeze or two, before the bowl is offered to be tipped out.
  const Obj ball = bowl2->child(0);
  const Vec3 round = ball->scale();
  ball->setScale({round.x * 1.3F, round.y * 0.35F, round.z});
  ball->show();
  bowl2->child(1)->show();
  co_await seconds(0.2F);
  tween::scaleTo(ball,
                 {.scale = Vec3{round.x * 0.85F, round.y * 0.8F, round.z}, .time = 0.45F, .ease = Ease::easeInOutQuad});
  co_await seconds(0.5F);
  tween::scaleTo(ball, {.scale = round, .time = 0.5F, .ease = Ease::easeOutBack});
  co_await seconds(0.6F);
  offer(bowl2);
}

// The bowl is carried down beside the dough's place on the mat and tipped over it, its mouth down; the ball rolls out
// of its mouth onto the mat, upright, and lies there before the bowl goes.
Routine level9::putDoughOnTable() {
  constexpr Vec3 kBesideTheMat{1.75F, -0.8F};
  constexpr float kTipped = 72;
  constexpr float kTipTime = 0.5F;
  disarm(dough);
  disarm(bowl2);
  freeze(bowl2);
  const Obj ball = bowl2->child(0);
  co_await seconds(0.2F);
  slide(bowl2, kBesideTheMat, 0.3F);
  co_await seconds(0.3F);
  tween::rotateTo(bowl2, {.rotation = Vec3{0, 0, kTipped}, .time = kTipTime, .ease = Ease::easeInOutQuad});
  tween::rotateTo(ball, {.rotation = Vec3{0, 0, -kTipped}, .time = kTipTime, .ease = Ease::easeInOutQuad});
  co_await seconds(kTipTime * 0.6F);
  dragSound->play();
  slideInWorld(ball, dough->position(), 0.45F);
  co_await seconds(0.45F);
  ball->hide();
  ball->setAngle(0);
  dough->enable<SpriteRenderer>();
  co_await seconds(0.3F);
  tween::rotateTo(bowl2, {.rotation = Vec3{0, 0, 0}, .time = 0.3F, .ease = Ease::easeOutQuad});
  co_await seconds(0.3F);
  slide(bowl2, {3.71F, -11.21F});
  co_await seconds(0.3F);
  celebrate();
  SoundManager23::cheer();
  co_await seconds(0.4F);
  start(rollerCome());
}

Routine level9::rollerCome() {
  return bringIn(roller, {0.07F, -0.39F}, 0.4F, 0.4F);
}

// The rolling ends when the dough is large enough, wherever the bar stands.
void level9::rubRoller() {
  rubSound->keepPlaying();
  fillValue += (1 - fillValue) * 0.006F;
  showBar(fillValue);
  const Vec3 size = dough->scale();
  dough->setScale({size.x + kRollStep, size.y + kRollStep, size.z});
  if (dough->scale().x <= kRolledFrom) return;

  disarm(dough);
  retire(roller);
  dough->disable<SpriteRenderer>();
  tween::stop(dough);
  dough->setScale({0.8F, 0.8F, 0});
  dough->child(0)->enable<SpriteRenderer>();
  slide(roller, kDoughGone);
  clearBar();
  celebrate();
  SoundManager23::cheer();
  start(doughDone());
}

Routine level9::doughDone() {
  co_await seconds(1.3F);
  slide(dough, kDoughGone);
  slide(roller, kDoughGone);
  co_await seconds(0.4F);
  start(vegetableBoard.knifeCome());
}

// The dough the child rolled comes back on the board still the oval it was left on the mat; it is pressed round to
// the board, and a bottle squeezes the sauce onto it, mouth down, moving round as the sauce spreads from the middle
// out, before the cheese comes.
Routine level9::platePizzaCome() {
  constexpr float kSpread = 1.2F;
  const Obj base = plate->child(kRawPizza);
  const Obj sauce = base->child(kSauce);
  const Obj bottle = plate->find("sauceBottle");
  const Vec3 waiting = bottle->localPosition();  // off the screen's right edge
  base->setScale(kRolledOval);
  sauce->setScale({0.12F, 0.12F, 1});
  sauce->hide();
  // The grater waits off the board until the sauce is on.
  crusher2->hide();
  co_await seconds(0.8F);
  slide(plate, {0.55F, -0.37F}, 0.4F);
  co_await seconds(0.6F);
  tween::scaleTo(base, {.scale = Vec3{1, 1, 1}, .time = 0.5F, .ease = Ease::easeOutBack});
  bottle->show();
  slide(bottle, {0.9F, 1.7F}, 0.5F);
  co_await seconds(0.5F);
  tween::rotateTo(bottle, {.rotation = Vec3{0, 0, 150}, .time = 0.3F, .ease = Ease::easeInOutQuad});
  co_await seconds(0.3F);
  streamOf(bottle)->play();
  sauce->show();
  dragSound->play();
  tween::scaleTo(sauce, {.scale = Vec3{1, 1, 1}, .time = kSpread, .ease = Ease::easeOutQuad});
  slide(bottle, {0.2F, 1.2F}, kSpread / 2);
  co_await seconds(kSpread / 2);
  slide(bottle, {1.1F, 1.4F}, kSpread / 2);
  co_await seconds(kSpread / 2);
  streamOf(bottle)->stop();
  tween::rotateTo(bottle, {.rotation = Vec3{0, 0, 0}, .time = 0.25F, .ease = Ease::easeOutQuad});
  slide(bottle, waiting, 0.5F);
  co_await seconds(0.5F);
  bottle->hide();
  crusher2->show();
  start(cheezNCome());
}

Routine level9::cheezNCome() {
  return bringIn(cheezN, {3.57F, -0.25F}, 0.1F, 0.4F);
}

void level9::cheezCrush() {
  shrink(cheezN, kGratedAway);
  if (!fill({.tool = cheezN,
             .target = crusher2,
             .sound = rubSound,
             .stream = streamOf(crusher2),
             .fadesIn = cheeseOnPizza()})) {
    return;
  }
  cheezN->hide();
  crusher2->hide();
  SoundManager23::cheer();
  CoinMove();
  slide(plateVeg, {6.3F, -1.2F}, 0.4F);
}

void level9::SelectPizzaIngredient(Obj obj) {
  decoration.CurrentIng = decoration.markSelection(obj, decoration.circle2, DecorationStage::kItemRing);
  decoration.decApplySound->play();
  // Only a sparkle at the dish: a burst of hearts from the tray would reach the coin counter.
  SoundManager23::cheer();
  pointAt(plate, 1.6F);
  handIndi->child(0)->show();
  pizza->enable<PolygonShape>();
  decoParticle->object()->setPosition(obj->position());
  decoParticle->play();
}

void level9::SpawnIng3(Vec3 pos) {
  handIndi->hide();
  const Obj copy = decoration.IngredientPrefabe->clone();
  copy->setAngle(0);
  copy->setParent(pizza);
  copy->setPosition({pos.x, pos.y, 0});
  copy->setSprite(AppliedIng3[decoration.CurrentIng]);
  copy->get<SpriteRenderer>()->masking = Masking::outside;
  copy->show();
  temp3 = copy;
  tickBtn2->show();
}

// The confirm acts once, and the pizza takes no more stamps: a second press could pull the plate out of the oven, and
// a tap meant for a slice could stamp instead.
void level9::tickPress2() {
  if (!takeOnce(tickBtn2)) return;
  pizza->disable<PolygonShape>();
  handIndi->hide();
  slide(plateVeg, {6.3F, -15.45F}, 0.4F);
  plate->name = "tray";
  tray = plate;
  decoParticle->stop();
  start(oven.OvenCome());
}

Routine level9::trayComeOut3() {
  co_await oven.takeTrayOut();
  slide(tray, {0.15F, -0.99F}, 0.8F);
  slideInWorld(oven.Oven, OvenStage::kOvenGone);
  start(eatWorking3());
}

Routine level9::eatWorking3() {
  co_await seconds(0.4F);
  for (const Obj diner : characters) diner->show();
  table1->hide();
  table2->show();
  co_await seconds(0.4F);
  eatText->show();
  openBites(plate->child(kSlices));
}

void level9::eatPizza(Obj eatPart) {
  takeBite(eatPart, plate->child(kSlices), kBites);
}

}  // namespace game
