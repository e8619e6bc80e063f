// The juice is poured into the glass; a flavour is chosen for it, and the flavour machine is held until the drink has
// taken it.
#include "game/levels/fruit_drink/fruit_drink.h"

#include "game/frame/sound_bank.h"

namespace game {
namespace {

constexpr Vec3 kGlassAtMachine{0.15F, -0.73F};
// A little over half size, kept while the glass stands at the machine; GlassComeOut sets it back
// to {1, 1, 0}.
constexpr Vec3 kGlassSmall{0.51F, 0.51F, 0};
constexpr Vec3 kMachinePlace{0.25F, -0.66F};

}  // namespace

void level8::addGlassRules() {
  aimRows(named("jugJuicer"), glass, 1.8F, [this] { waterSound->stop(); });
  rules_.onBegin(named("jugJuicer"), named("glass"), [this] { juicePourFun(); });

  rules_.onHold(
      named("btnMachine"), [this] { machineWorkingFun(); }, [this] { machineWorkingStopFun(); });

  rules_.onPress(named("scope"), [this] { decoration.SpawnIng(pointer().position()); });
}

Routine level8::glassCome() {
  slide(glass, {-2.52F, -1.08F});
  co_await seconds(0.8F);
  offer(jugJuicer);
}

// The pouring sound starts 0.1 s in and is stopped at 2.6 s after that; the machine's step starts
// at 3.2 s, once the closing half second has passed.
Routine level8::juicePour() {
  drop(jugJuicer, glass);
  co_await seconds(0.1F);
  tableClips().play("juicePourInGlass");
  waterSound->play();
  co_await seconds(2.6F);
  waterSound->stop();
  co_await seconds(0.5F);
  celebrate();
  ++bakery.juices.fruitCounter;
  start(machineCome());
}

// The juicer is sent off half a second before the machine and the glass set out, and the flavour
// grid follows 0.8 s after them, 2.1 s from the start.
Routine level8::machineCome() {
  co_await seconds(0.8F);
  slide(bakery.juices.juicer, {13.64F, -1.28F});
  co_await seconds(0.5F);
  slide(machine, kMachinePlace);
  slide(glass, kGlassAtMachine);
  resize(glass, kGlassSmall);
  co_await seconds(0.8F);
  tween::moveTo(gridMachine, {.position = decoration.gridPos1->position(), .time = 0.5F, .ease = Ease::easeOutCubic});
}

void level8::changeMachine() {
  // Once the flavour is settled, a button on its way out changes nothing.
  if (flavourConfirmed_) return;
  bakery.tickBtn2->show();
  // The mark returned here also indexes scopeSprite, so that list must follow the order of the
  // rings in circle2: mark 2 shows scopeSprite[2]. Choosing again before the tick replaces the
  // sprite.
  decoration.current = decoration.markSelection(decoration.circle2, DecorationStage::kItemRing);
  glass->child(kDrinkChild)->setSprite(scopeSprite[decoration.current]);
  celebrate();
  SoundManager23::cheer();
}

void level8::tickMachinepress() {
  if (flavourConfirmed_ || !takeOnce(bakery.tickBtn2)) return;
  // From here changeMachine ignores presses, including those made during the 0.5 s in which the
  // grid slides away.
  flavourConfirmed_ = true;
  tween::moveTo(gridMachine, {.position = decoration.gridPos2->position() + DecorationStage::kAside,
                              .time = 0.5F,
                              .ease = Ease::easeOutCubic});
  start(btnMachineIndi());
}

Routine level8::btnMachineIndi() {
  co_await seconds(0.5F);
  const Obj button = machine->child(kMachineButton);
  handIndi->show();
  handIndi->setAngle(0);
  handIndi->setPosition(button->position() + Vec3{-0.4F, 0.8F});
  offer(button);
}

// Press, release and finish each ask for a new Hold, so what must last between touches stays in
// the level: isMachineWorking, which onFrame reads before it fills the bar and fades the drink in.
Hold level8::machineHold() {
  return {*this,    isMachineWorking, machine->child(kMachineButton), machineSound, streamOf(machine, kMachineParticle),
          {machine}};
}

void level8::machineWorkingFun() {
  machineHold().pressShaking(machine);
}

void level8::machineWorkingStopFun() {
  machineHold().release();
}

// Started by onFrame once the bar has passed Hold::kDoneAbove, with the drink layer already set
// opaque. GlassComeOut is handed over as the step to follow.
Routine level8::machineDone() {
  return Hold::finish(machineHold(), [this] { return GlassComeOut(); });
}

Routine level8::GlassComeOut() {
  dragSound->play();
  slide(machine, kStepPlaces.machineGone);
  slide(glass, kStepPlaces.served);
  resize(glass, {1, 1, 0});
  co_await seconds(0.7F);
  start(decoration.decGridCome());
}

}  // namespace game
