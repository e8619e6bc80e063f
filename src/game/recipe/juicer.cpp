/*
 * Drives the juicer through a level's own fields: pours fill the jug layer by layer, then presses
 * and releases run the machine until a finish routine stops it. The work of holding is left to a
 * Hold built afresh on each call.
 */
#include "game/recipe/juicer.h"

#include "game/recipe/pouring.h"

namespace game {

void Juicing::openLid(bool open) const {
  jug->child(kLid)->setAngle(open ? kLidOpen : 0);
}

bool Juicing::pourIn(Obj tool, Ref<ParticleSystem> stream, Ref<AudioSource> pourSound, JugChild layer,
                     Vec3 rest) const {
  if (!pourInto(level, {tool, std::move(stream), jug, layer, std::move(pourSound), rest})) return false;
  openLid(false);
  return true;
}

Hold Juicing::hold() const {
  // The last list names the same three things that press() sets shaking.
  return {level, working, juicer, sound, particles, {juicer, juicer->child(kRockerChild), jug->child(kLid)}};
}

void Juicing::press() const {
  hold().press();
  rattle(juicer, {0, 0.13F}, 0.3F);
  tween::shakeRotation(juicer->child(kRockerChild), {.y = -45, .time = 0.7F, .loop = Loop::pingPong});
  tween::shakePosition(jug->child(kLid), {.y = -0.13F, .time = 0.4F, .loop = Loop::pingPong});
}

void Juicing::release() const {
  hold().release();
  // A shake can be cut off anywhere in its swing, so the lid's place is set outright.
  jug->child(kLid)->setLocalPosition(kLidRest);
}

// The caller keeps the view for as long as this runs; the lid is taken first all the same.
Routine Juicing::finish() const {
  const Obj lid = jug->child(kLid);
  hold().end();
  level.celebrate();
  co_await seconds(0.5F);
  slide(lid, kLidRest, 0.1F);
  co_await seconds(1);
}

// The view is taken by value because the inner routine uses it across its waits; its level must
// still outlive both.
Routine Juicing::finish(Juicing view, std::function<Routine()> next) {
  co_await view.finish();
  view.level.start(next());
}

}  // namespace game
