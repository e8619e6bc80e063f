/*
 * Carries one plate of fruit at a time from the plate to the jug, through the juicer and into its
 * bowl, with `fruit` as the index shared by the plate, jug, sprite, stream and bowl lists. The
 * rows arm a target when its item is pressed and disarm it on release, while the routines bring
 * the next thing on stage and offer it. The fields are references, so changes made in these const
 * methods land in the level. Rows and routines go on using this object after the call that made
 * them, so it must outlive both.
 */
#include "game/recipe/fruit_juicer.h"

namespace game {

void FruitJuicer::addRows(TouchRules& rules, Match bowl, Steps steps) const {
  rules.onPress(named("plate2"), [this](Obj item) {
    level.playHand("handIndiJuicerJug");
    arm(jug);
    pulse(item, false);
  });
  rules.onRelease(named("plate2"), [this](Obj item) {
    level.handIndi->hide();
    disarm(jug);
    pulse(item, true);
  });
  rules.onStay(named("plate2"), named("jugJuicer"), std::move(steps.fruitIntoJug));

  holdRows(level, rules, named("juicer"), std::move(steps.press), std::move(steps.release));

  rules.onPress(named("jugJuicer"), [this](Obj item) {
    level.playHand("handIndiJar");
    // The index is read at the press, so the jug is led to the bowl of the plate under way.
    arm(bowls[fruit]);
    pulse(item, false);
  });
  rules.onRelease(named("jugJuicer"), [this](Obj item) {
    level.handIndi->hide();
    disarm(batterBowl);
    pulse(item, true);
    disarm(bowls[fruit]);
  });
  rules.onStay(named("jugJuicer"), std::move(bowl), std::move(steps.pour));
}

Hold FruitJuicer::hold() const {
  return {.level = level,
          .working = working,
          .button = juicer,
          .sound = sound,
          .particles = particles,
          .shaken = {juicer, jug->child(0)}};
}

// The fruit in the jug, and as many of its pieces as there are on the plate.
List<Obj> FruitJuicer::fruitInJug() const {
  const Obj whole = inJug[fruit];
  // The whole fruit is entry 0 and its pieces follow from 1, which press relies on to turn them
  // differently.
  List<Obj> parts{whole};
  for (int k = 0; k < onPlate[fruit]->childCount(); ++k) parts.push_back(whole->child(k));
  return parts;
}

void FruitJuicer::showPieces(int of, bool shown) const {
  onPlate[of]->enable<Graphic>(shown);
  inJug[of]->enable<Graphic>(shown);
  for (int k = 0; k < onPlate[of]->childCount(); ++k) {
    onPlate[of]->child(k)->enable<Graphic>(shown);
    inJug[of]->child(k)->enable<Graphic>(shown);
  }
}

void FruitJuicer::settle() const {
  stopTweens(fruitInJug());
  stopTweens({juicer, jug->child(0)});
}

Routine FruitJuicer::come() const {
  co_await seconds(0.9F);
  plate->child(0)->show();
  slide(juicer, kJuicerPlace);
  co_await seconds(0.5F);
}

Routine FruitJuicer::plateComes() const {
  co_await seconds(0.5F);
  juice->setSprite(juiceSprites[fruit]);
  // Every fruit is blanked first, so nothing of the previous plate shows beside the current one.
  for (int i = 0; i < onPlate.count(); ++i) {
    inJug[i]->hide();
    showPieces(i, false);
  }
  showPieces(fruit, true);
  onPlate[fruit]->show();
  slide(plate, {0.18F, -1.68F});
  co_await seconds(0.5F);
  offer(plate);
}

Routine FruitJuicer::fruitIntoJug() const {
  co_await level.dropByClip(plate, jug, "putFruit2", level.dragSound, 1.3F);
}

Routine FruitJuicer::offerButton() const {
  co_await seconds(0.5F);
  level.playHand("handIndiJuicerBtn");
  arm(juicer);
  freeze(juicer, false);
}

void FruitJuicer::press() const {
  hold().press();
  const List<Obj> parts = fruitInJug();
  rattle(juicer, {0, 0.13F}, 0.3F);
  tween::shakeRotation(parts[0], {.y = -45, .time = 0.7F, .loop = Loop::pingPong});
  for (int k = 1; k < parts.count(); ++k)
    tween::shakeRotation(parts[k], {.y = 45, .time = 0.3F, .loop = Loop::pingPong});
  tween::shakePosition(parts[0], {.y = 0.1F, .time = 0.5F, .loop = Loop::pingPong});
  tween::shakePosition(jug->child(0), {.y = 0.13F, .time = 0.4F, .loop = Loop::pingPong});
}

void FruitJuicer::release() const {
  hold().release();
  level.handIndi->get<Animation>()->play();
  settle();
  // The lid was stopped wherever its bobbing had taken it, so it is brought back to its rest.
  slide(jug->child(0), kJugLidRest, 0.1F);
}

Routine FruitJuicer::finish() const {
  settle();
  showPieces(fruit, false);
  // Cleared here because the juicer may still be held when the juice is done.
  working = false;
  sound->stop();
  particles->stop();
  level.handIndi->hide();
  retire(juicer);
  level.celebrate();
  co_await seconds(0.5F);
  slide(jug->child(0), kJugLidRest, 0.1F);
  co_await seconds(1);
}

Routine FruitJuicer::vesselComes(Obj vessel, int layer, Vec3 place) const {
  vessel->child(layer)->setAlpha(0);
  slide(vessel, place);
  co_await seconds(1);
  offer(jug);
}

Routine FruitJuicer::pour() const {
  // The index is copied because `fruit` moves on before the last line, which must still send away
  // the bowl just filled.
  const int f = fruit;
  disarm(bowls[f]);
  retire(jug);
  co_await seconds(0.1F);
  level.tableClips().play("juicePour2");
  level.waterSound->play();
  juiceFall[f]->play();
  co_await seconds(2.6F);
  juiceFall[f]->stop();
  level.waterSound->stop();
  co_await seconds(0.5F);
  level.celebrate();
  ++fruit;
  co_await seconds(0.5F);
  slide(bowls[f], {-4.66F, -11.3F});
}

}  // namespace game
