// A tool that stirs a vessel: while it keeps touching it the vessel's layers shake and a clip of the table turns the
// tool in it, and the fill that completes the stir stops both and pays a coin.
#pragma once

#include <string_view>

#include "game/recipe/recipe_level.h"

namespace game {

// One contact report; true once the stir is done.
bool stir(RecipeLevel& level, const EasedFill& work, std::string_view clip, const List<Obj>& shaken);
// The tool is put down: it goes back behind the vessel's front, and the splashes, the clip, its sound and the shaking
// stop.
void stopStirring(RecipeLevel& level, Obj tool, Ref<ParticleSystem> splashes, Ref<AudioSource> sound,
                  const List<Obj>& shaken);

}  // namespace game
