// What the cleaning activities share: dirt, water, foam and coats are pictures whose canvas-group alpha is how much of
// them there is, and a tool rubbed over them takes a little off (or puts a little on) every frame that it is near.
// The share done shows as a bar's width, and a job is done at 98 %.
#pragma once

#include <functional>

#include "game/prelude.h"

namespace game::kits {

inline constexpr float kDoneAt = 0.98F;
// The bar's width when it waits for the next job: a sliver, so that it never vanishes.
inline constexpr float kEmptyBar = 0.01F;
// A rub's hum on the handheld lasts this long unless the finger lets go first.
inline constexpr int kRubVibration = 10000;

enum class Rubbing : bool { takesOff, putsOn };

// The share done: for dirt taken off it is how much has gone, for a coat put on how much is there.
float progressOf(const List<Obj>& pictures, Rubbing way);
void showProgress(Obj bar, float progress);

// One frame of a rub over `pictures`, in their order. Every picture with some left to take (or to put on) that lies
// nearer than `reach` to `at` gets `step`, and its partner of the same index in `partners`, when there are any, the
// opposite. `touched` learns of each, with the progress after it, and says whether the job is done: then the pass
// stops, so that what lies beyond is left for the next job. Alphas stay within 0 and 1. Returns whether it stopped.
struct Rub {
  const List<Obj>& pictures;
  Obj at;
  float reach = 0;
  float step = 0;
  Rubbing way = Rubbing::takesOff;
  const List<Obj>* partners = nullptr;
  bool skipsMissingPartners = false;
};
bool rub(const Rub& rub, float& dist, const std::function<bool(int index, float progress)>& touched);

// The shampoo bottle goes from blob to blob of those still on, and each swells to its size as it is laid, `each`
// seconds for a blob and as long for the way to the next.
Routine layShampoo(Obj bottle, const List<Obj>& blobs, float each);

// Adds to an alpha, and keeps it within 0 and 1.
void addAlpha(Obj picture, float amount);

// Dirt that can drop off: it stands still until it is let go, then falls and tumbles off the stage.
class FallingBody final : public Component {
 public:
  static constexpr float kGravity = 18;
  bool simulated = false;

  void onFrame() override;

 private:
  Vec2 velocity_;
};

}  // namespace game::kits
