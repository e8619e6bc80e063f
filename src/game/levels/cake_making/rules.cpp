// What a press, a release and a contact of each item of the mixing scenes does. Every row that matches runs, in this
// order.
#include "game/frame/motion_helpers.h"
#include "game/levels/cake_making/cake_making.h"

namespace game {
namespace {

constexpr std::string_view kEdge = "Black Strip";
constexpr std::string_view kMixingItem = "mixingitem";
const std::string kRunning = "running";
constexpr auto kKept = TouchRules::Hand::kept;

const Match kAny{};

void setRunning(Obj mixer, bool running) {
  if (const auto animator = mixer->get<Animator>()) animator->setFlag(kRunning, running);
}

// An item that meets the stage's edge while the finger holds it jumps back to where it was picked up, and waits there
// until the finger is lifted. A tweened item that passes the edge is left alone.
void bounceOffEdge(Obj self) {
  const auto tool = self->getAbove<MakingDrag>();
  if (!tool || !tool->isHeld()) return;
  tool->isStop = true;
  tool->isDone = false;
  tool->object()->setPosition(tool->startPos);
  tool->done2 = true;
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
  // A frozen item's release is not heard.
  rules.onRelease(kAny, [this] { LeaveSound->play(); });
  rules.onRelease(named("HandGrander"), [this](Obj mixer) {
    JocerMachineSound->stop();
    setRunning(mixer, false);
  });

  rules.onBegin(
      tagged(kMixingItem), named("bowl"), [this] { hand->hide(); }, kKept);
  rules.onBegin(
      kAny, named(kEdge), [](Obj self, Obj) { bounceOffEdge(self); }, kKept);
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
      [this] {
        SpoonTouch();
        ps->play();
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
