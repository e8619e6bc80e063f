/*
 * Plays two timed scenes on a copy of the counter's handles: one clears the ingredients away and
 * brings the mixer, the other empties the bowl into it. Slides and resizes run on while the
 * routine waits, so the waits set how the moves overlap.
 */
#include "game/recipe/mixer.h"

#include "game/recipe/verbs.h"

namespace game {

Routine clearForMixer(MixerCounter counter) {
  co_await seconds(0.4F);
  slide(counter.sugar, {3.07F, -11.37F});
  slide(counter.powder, {4.55F, -11.25F});
  co_await seconds(0.3F);
  slide(counter.powder2, {3.07F, -11.37F});
  co_await seconds(0.3F);
  slide(counter.milk, {-5.06F, -11.52F});
  co_await seconds(0.3F);
  slide(counter.egg, {-4.49F, -11.16F});
  co_await seconds(0.3F);
  slide(counter.jug, {5.86F, -11.72F});
  // The jug and plates leave 1.6 s in, and the scenery changes in the same step.
  slide(counter.plates, {5.77F, -11.14F});
  counter.mixingBackdrop->hide();
  counter.backdrop->show();
  counter.table->show();
  slide(counter.bowl, {-1.23F, 1.83F});
  resize(counter.bowl, {0.48F, 0.48F, 0});
  slide(counter.machine, {0.7F, -1.03F});
  resize(counter.machine, {0.7F, 0.7F, 0});
}

Routine pourIntoMixer(MixerCounter counter) {
  co_await seconds(0.9F);
  const Obj bowl = counter.bowl;
  const auto stream = streamOf(bowl, counter.stream);
  stream->play();
  // With batter 4, children 0 to 3 are hidden and child 4 is shown.
  for (int layer = 0; layer < counter.batter; ++layer) bowl->child(layer)->hide();
  counter.pourSound->play();
  const Obj batter = bowl->child(counter.batter);
  batter->show();
  resize(batter, {0, 0, 0}, 2.5F);
  slide(batter, {-0.16F, -1.83F}, 2.5F);
  resize(counter.machine->child(0), {0.36F, 0.36F, 0}, 2.5F);
  // The stream stops 0.1 s before the batter has shrunk away, and the bowl leaves only 0.4 s
  // later, when it is empty.
  co_await seconds(2.4F);
  stream->stop();
  counter.pourSound->stop();
  co_await seconds(0.4F);
  slide(bowl, {-11.23F, 1.83F});
}

}  // namespace game
