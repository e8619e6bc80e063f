/*
 * Joins the stages of the cupcake level into one chain and holds the stirring its tools share. The
 * constructor adds each stage's rules and gives it, as a link, what follows: whisking leads to
 * bowlBlink, cutting to the juicer, the juices to the syringes, these to the oven, the oven to the
 * cones, and the cones to cupCakeCome. onStart sets `instance`, which stopItemsANi reads, so that
 * routine may run only after it.
 */
#include "game/levels/cupcake/cupcake.h"

namespace game {
namespace {

constexpr int kStirringOrder = 47;  // between the back and the front of the vessel
constexpr int kRestingOrder = 51;
constexpr float kRestingTilt = -51;

}  // namespace

level2::level2() : RecipeLevel({.next = "level4", .replay = "level3"}) {
  openWith(batter, &BatterStage::bowlCome);
  batter.links.afterWhisk = [this] { return bowlBlink(); };
  batter.addRules(rules_);
  addCupRules();
  cutting.addRules(rules_);
  cutting.links.next = [this] { return juices.juicerCome(); };
  juices.addRules(rules_);
  juices.links.next = [this] { syringes.startInjections(); };
  syringes.addRules(rules_);
  syringes.links.afterSyringes = [this] { return oven.OvenCome(); };
  syringes.links.afterCones = [this] { return cupCakeCome(); };
  syringes.links.putDown = [](Obj tool) { tool->get<level2DragTool>()->start(&level2DragTool::stopItemsANi); };
  oven.addRules(rules_);
  oven.links.afterBaking = [this] { syringes.startCones(); };
  addServingRules();
}

void level2::onStart() {
  instance = this;
  RecipeLevel::onStart();
}

bool level2::stir(const EasedFill& work, std::string_view clip, const List<Obj>& shaken) {
  arrow->hide();
  // The silent sound marks the start of a stir, so the clip is not started afresh at each call
  // while the tool keeps moving.
  if (!work.sound->isPlaying()) {
    work.tool->setOrder(kStirringOrder);
    tableClips().play(clip);
  }
  for (const Obj layer : shaken) rattle(layer, {0, 0.16F}, 0.4F);
  if (!fill(work)) return false;
  stopStirring(work.tool, work.stream, shaken);
  // stopStirring has just set the order to 51; a finished tool goes back to 47, between the
  // vessel's back and front.
  work.tool->setOrder(kStirringOrder);
  CoinMove();
  return true;
}

void level2::stopStirring(Obj tool, Ref<ParticleSystem> splashes, const List<Obj>& shaken) const {
  tool->setAngle(kRestingTilt);
  tool->setOrder(kRestingOrder);
  arrow->hide();
  splashes->stop();
  tableClips().stop();
  batter.granderSOund->stop();
  stopTweens(shaken);
}

Routine level2DragTool::stopItemsANi() {
  const auto hush = [] {
    level2::instance->waterSound->stop();
    level2::instance->creamSound->stop();
  };
  co_await seconds(1);
  for (const Obj syringe : level2::instance->syringes.creams) streamOf(syringe)->stop();
  for (const Obj cone : level2::instance->syringes.cones) streamOf(cone)->stop();
  hush();
  co_await seconds(0.2F);
  hush();
}

}  // namespace game
