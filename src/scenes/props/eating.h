// The end of a recipe: the children who have come to watch, and the prompt to take a bite.
#pragma once

#include "scenes/stage.h"

namespace scenes::props {

// The face of a child of the kitchen's pictures (art::kitchen::child), in the picture's own space: from the chin to
// the top of the hair, ear to ear.
inline constexpr Rect kChildsFace{{-1.25F, -0.42F}, {1.25F, 2.1F}};

// Four children, two on each side of a dish that keeps within x = +-3. Each is hidden; when it is shown it pops up from
// the bottom edge and bounces for joy. For a wider dish they stand `wider` further out, the two beside it the most.
List<Obj> audience(Obj parent = kStage, float wider = 0);
// Once the meal is over and the end card comes, the children sink back down out of sight, so that the chef who cheers
// on the card stands over none of their faces.
void leaveForTheCard(const List<Obj>& children, Obj card);

// A hand that taps the treat at this place, and a hungry face in a speech bubble beside it, over the words; a drink is
// drunk, not eaten. Hidden.
Obj eatPrompt(Obj parent, Vec2 treat, const char* words = "Eat!");

// The children say how good it was once this last helping is gone.
void praiseWhenEaten(Obj treat, Obj lastHelping);

// The sparkles of a bite of slush, thrown up at `at` on the glass alone, clear of the children's faces.
Ref<ParticleSystem> slushBiteSparkles(Obj treat, Vec2 at);

// A garnish that hung on the rim of a full glass, set upright on the slush that is left once a bite has taken the top
// off: `left` of the height of `layer`, a layer of the slush, a little left of the middle where the straw is not.
void restOnSlush(Obj garnish, Obj layer, float left);

}  // namespace scenes::props
