// A hand tool that lies flat on the counter when it is let go, rather than standing on the end of its handle, and
// turns upright again as soon as a finger takes it up to work. Once it is still, a long soft shadow lies under it.
#pragma once

#include <optional>
#include <vector>

#include "scenes/stage.h"

namespace scenes::props {

struct Lying {
  float angle;        // degrees, of the tool as it lies
  Vec2 shadeAt;       // the shadow's middle, from the tool's place, along the counter
  float shadeLength;  // along the counter
  // Degrees, of the tool as it is held; without one, the angle it has now.
  std::optional<float> held;
  // Set down at one of these places, its picture and its press area lie moved over by the shift along the counter:
  // a tool that stood beside the fruit lies clear of it. Child 0 is the picture.
  struct Moved {
    Vec2 place;  // in the world
    Vec2 shift;
  };
  std::vector<Moved> moves;
};

void liesFlatAtRest(Obj tool, const Lying& lying);

// The slush's stirring spoon, held tipped into a bowl and lying on its back, handle to the right.
inline const Lying kSpoonLies{.angle = -84, .shadeAt = {0, -0.3F}, .shadeLength = 2.8F, .held = 36};

// The fruit knife, which lies on its side, blade to the right.
void knifeLiesFlat(Obj knife, std::vector<Lying::Moved> moves = {});

}  // namespace scenes::props
