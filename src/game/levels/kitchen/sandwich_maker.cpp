// The sandwich's second half: the top breads, the bread maker that presses each sandwich, and the serving.
#include "game/frame/sound_bank.h"
#include "game/levels/kitchen/kitchen.h"
#include "game/levels/kitchen/sandwich.h"

namespace game::kitchen {
namespace {

constexpr const char* kUntagged = "Untagged";

void celebrate(const levelFries& level) {
  level.burst();
  SoundManager23::cheer();
  level.completion->play();
}

// The maker shows one look while idle and another while a sandwich is inside.
void showWorking(Obj maker, bool working) {
  maker->enable<SpriteRenderer>(!working);
  maker->child(Sandwich::kWorking)->enable<SpriteRenderer>(working);
}

}  // namespace

Routine Sandwich::settle(Obj item, Obj place, Obj shown) {
  disarm(place);
  lock(item);
  co_await seconds(0.1F);
  level_.dragSound->play();
  item->hide();
  shown->show();
  co_await seconds(0.3F);
  celebrate(level_);
}

Routine Sandwich::breadUCome() {
  co_await seconds(0.4F);
  breadU = breadUpper[breadUCount];
  slide(plateB, kPlaces.plateB);
  co_await seconds(0.4F);
  offer(breadU);
}

void Sandwich::breadUMoveFun(Obj collision) {
  level_.start(breadUMove(collision));
}

Routine Sandwich::breadUMove(Obj collision) {
  const Obj topBread = collision->child(kBuilt)->child(kTopBread);
  co_await settle(breadU, collision, topBread);
  ++breadUCount;
  if (breadUCount > kSlices - 1) {
    slide(plateB, kPlaces.plateBGone);
    level_.start(makerCome());
  } else {
    level_.start(breadUCome());
  }
}

Routine Sandwich::makerCome() {
  for (const Obj bread : {breadF, breadF2}) {
    bread->tag = kUntagged;
    bread->name = "breadB";
  }
  co_await seconds(1);
  breadB = breadsB[makerCounter];
  sandwich = sandwichArray[makerCounter];
  slide(breadMaker, kPlaces.breadMaker);
  co_await seconds(0.4F);
  offer(breadB);
}

void Sandwich::breadFMoveFun(Obj collision) {
  level_.start(breadFMove(collision));
}

Routine Sandwich::breadFMove(Obj collision) {
  disarm(collision);
  lock(breadB);
  co_await seconds(0.1F);
  // The sandwich goes into the press, behind its front and under its dome, rather than lying over its front.
  constexpr Vec3 kSinks{0, 0.5F};     // up into the dome, out of sight
  constexpr float kFolded = 0.6F;     // well inside the dome
  constexpr int kBehindTheDome = 12;  // below the maker, by more than the lift of what the sandwich holds
  const Vec3 dropped = kPlaces.inMaker[makerCounter == 0 ? 0 : 1];
  breadB->setLocalPosition(dropped);
  breadB->setOrder(breadMaker->order() - kBehindTheDome);
  slide(breadB, dropped + kSinks, 0.5F);
  resize(breadB, breadB->scale() * kFolded, 0.5F);
  level_.dragSound->play();
  celebrate(level_);
  co_await seconds(0.6F);
  breadB->hide();
  showWorking(breadMaker, true);
  co_await seconds(0.1F);
  level_.start(makerAni());
}

Routine Sandwich::makerAni() {
  co_await seconds(0.4F);
  level_.pointAt(breadMaker, 1);
  arm(breadMaker);
  freeze(breadMaker);
}

void Sandwich::makerOnFun() {
  level_.start(makerOn());
}

Routine Sandwich::makerOn() {
  level_.handIndi->hide();
  disarm(breadMaker);
  freeze(breadMaker);
  makerSound->play();
  tween::shakePosition(breadMaker, {.y = kShake, .time = 1, .loop = Loop::pingPong});
  co_await seconds(kPressing);
  tween::stop(breadMaker);
  makerSound->stop();
  showWorking(breadMaker, false);
  sandwich->show();
  level_.start(sandwichBlink());
}

Routine Sandwich::sandwichBlink() {
  co_await seconds(0.4F);
  offer(sandwich);
}

void Sandwich::sandwichMoveFun(Obj collision) {
  level_.start(sandwichMove(collision));
}

Routine Sandwich::sandwichMove(Obj collision) {
  const Obj served = collision->child(kServed);
  co_await settle(sandwich, collision, served);
  ++makerCounter;
  if (makerCounter <= kSlices - 1) {
    level_.start(makerCome());
    co_return;
  }
  slide(breadMaker, kPlaces.breadMakerGone);
  co_await seconds(0.5F);
  for (int i = 0; i < kSlices; ++i) slide(level_.cones[i], kPlaces.served[i]);
  level_.table1->hide();
  level_.table2->show();
  for (const Obj character : level_.characters) character->show();
  level_.start(level_.steps.decGridCome());
}

}  // namespace game::kitchen
