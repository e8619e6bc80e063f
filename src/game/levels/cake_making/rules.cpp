// What a press, a release and a contact of each item of the mixing scenes does. Every row that matches runs, in this
// order.
#include "game/frame/motion_helpers.h"
#include "game/levels/cake_making/cake_making.h"

namespace game {
namespace {

constexpr std::string_view kMixingItem = "mixingitem";
const std::string kRunning = "running";
constexpr auto kKept = TouchRules::Hand::kept;

const Match kAny{};

void setRunning(Obj mixer, bool running) {
  if (const auto animator = mixer->get<Animator>()) animator->setFlag(kRunning, running);
}

}  // namespace

void CakeMakingManager::addRules() {
  TouchRules& rules = rules_;

  rules.onPress(kAny, [](Obj item) {
    if (item->get<ScaleHelper2>()) pulse(item, false);
    if (item->get<MoveHelperGen>()) item->disable<MoveHelperGen>();
  });
  rules.onPress(tagged(kMixingItem), [this] {
    tween::punchRotation(MakingBowl, {.z = 2, .time = 0.5F});
    handAnim();
  });
  rules.onPress(named("HandGrander"), [](Obj mixer) { setRunning(mixer, true); });
  // A stopped item's release is not heard.
  rules.onRelease(kAny, [this](Obj item) {
    if (!item->get<DragTool>()->isStop) LeaveSound->play();
  });
  // A tool that is let go stops its sound and its splashes.
  rules.onRelease(named("spoon"), [this] {
    MixingSound->stop();
    ps->stop();
  });
  rules.onRelease(named("HandGrander"), [this](Obj mixer) {
    ps->stop();
    JocerMachineSound->stop();
    setRunning(mixer, false);
  });

  // The hint goes as soon as the item reaches what it pours into, so that it never hangs over the pour.
  for (const char* into : {"bowl", "creambowl"}) {
    rules.onBegin(
        tagged(kMixingItem), named(into), [this] { hand->hide(); }, kKept);
  }
  rules.onBegin(
      kAny, named(kEdgeName), [](Obj self, Obj edge) { bounceOffEdge<MakingDrag>(self, edge); }, kKept);
  rules.onBegin(
      named("HandGrander"), named("bowl"), [this] { HandGranderTouch(); }, kKept);
  rules.onBegin(
      named("flour"), named("bowl"), [this](Obj self, Obj) { FlourTouch(self); }, kKept);
  rules.onBegin(
      named("waterjug"), named("bowl"), [this](Obj self, Obj) { waterJugTouch(self); }, kKept);
  rules.onBegin(
      named("MilkJug"), named("bowl"), [this](Obj self, Obj) { MilkJugTouch(self); }, kKept);
  rules.onBegin(
      named("Sugar"), named("bowl"), [this](Obj self, Obj) { SugarTouch(self); }, kKept);
  rules.onBegin(
      named("spoon"), named("bowl"),
      // Once the dough is smooth the spoon splashes no more, though it may still be carried over the bowl.
      [this] {
        SpoonTouch();
        if (!doughDone_) ps->play();
      },
      kKept);
  rules.onBegin(
      named("Egg"), named("bowl"), [this](Obj self, Obj) { EggTouch(self); }, kKept);

  rules.onStay(
      named("spoon"), named("bowl"), [this] { SpoonTouch(); }, kKept);
  rules.onStay(
      named("HandGrander"), named("bowl"), [this] { HandGranderTouch(); }, kKept);
}

}  // namespace game
