// The particle effects that scenes share: celebrations, the sparkle of a touch, and the splashes of mixing.
// Streams that are poured are in streams.h.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

// Three celebrations of a finished step, in front of everything on the counter: stars, hearts and confetti.
List<Ref<ParticleSystem>> bursts(Obj parent, Vec2 at = {0, 0.8F});
Ref<ParticleSystem> starBurst(Obj parent, Vec2 at = {});
// Three seconds of confetti falling over the whole stage, in front of panels too.
Ref<ParticleSystem> confettiRain(Obj parent);
// Curls of peel in the colour of the skin, that fly off where a patch is peeled; to be moved there.
Ref<ParticleSystem> peelCurls(Obj parent, Color skin);
// A small ring of sparkles, to be moved to whatever was touched.
Ref<ParticleSystem> touchSparkle(Obj parent);

// The rest run until they are stopped, and draw in their parent's place in the order unless the pose says otherwise.

// Drops that hop out of something being stirred, `width` across.
Ref<ParticleSystem> splashes(Obj parent, Color color, float width, const Pose& pose = {});
// Snowflakes that drift off something cold.
Ref<ParticleSystem> frost(Obj parent, Vec2 area, const Pose& pose = {});

}  // namespace scenes::props
