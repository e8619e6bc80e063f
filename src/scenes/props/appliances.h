// The juicers and the fridge. All their box shapes are off.
#pragma once

#include "scenes/props/streams.h"

namespace scenes::props {

// A motor with a lidded jug on top. Holding any of it runs it.
struct Juicer {
  // The jug's children, which steps rely on. The lid turns about its hinge, and all the layers start unseen.
  enum JugPart : std::uint8_t { lid, fruit, powder, water, sugar, ice, juice };

  Obj machine;  // child 0 is the jug, 1 the button
  Obj jug;
  Ref<ParticleSystem> whirl;   // in the jug, while it runs
  Ref<ParticleSystem> stream;  // from the jug, when it is tipped to the left
};
Juicer juicer(Obj parent, Color juice, const Pose& pose);
// The whirl of a jug while its juicer runs. It is the jug's next child.
Ref<ParticleSystem> bubbles(Obj jug);
Landing intoJug(Obj jug);

// A wide glass jug that fruit is blended in by hand, and that pours to the left.
struct Pitcher {
  static constexpr Vec2 kSpout{-1.8F, 1.4F};

  Obj jug;
  Obj contents;  // a group between the back and the juice
  Obj juice;     // unseen
};
Pitcher pitcher(Obj parent, const Pose& pose);

// Big enough for the mixing bowl, which shows through its window.
struct Fridge {
  // Where the door hangs. A side door opens with a negative x scale; a top door flips up with a negative y scale, and
  // a scale of (1, -0.7) shows it standing open over the fridge.
  enum class Hinge : std::uint8_t { side, top };
  // The place inside, in the cabinet's own space, where a bowl put in stands.
  static constexpr Vec2 kShelf{0, -0.9F};

  Obj cabinet;
  Obj door;
  Obj button;  // in the middle of the door
  Ref<ParticleSystem> frost;
};
// A side door that swings is seen turning on its hinge as it opens and shuts.
Fridge fridge(Obj parent, const Pose& pose, Fridge::Hinge hinge = Fridge::Hinge::side, bool swings = false);

}  // namespace scenes::props
