// The room that every recipe is cooked in, and the controls around it.
#pragma once

#include "game/recipe/recipe_level.h"
#include "scenes/props/end_panel.h"
#include "scenes/stage.h"

namespace scenes::props {

struct Kitchen {
  Obj hud;        // the canvas, for a level's own buttons
  Obj sounds;     // a parent for its own sources
  Obj bigBanner;  // hidden; its close button is "closeBigBanner"
};

// Builds the backdrop, the HUD, the sound bank and the end panel, and fills in every field of RecipeLevel but `arrow`.
// `handIndi` and `tableItems` have no clips yet.
Kitchen kitchen(Ref<RecipeLevel> level);
// The same in another room, with the end panel's card where it leaves the dish in view.
Kitchen kitchen(Ref<RecipeLevel> level, Sprite backdrop, CardPlace card = CardPlace::middle);

// The bar along the bottom edge. Hidden.
Ref<Slider> progressBar(Obj hud);

// The big tick that ends an open-ended step, in the place where it always is. Hidden.
Ref<Button> tickButton(Obj canvas, std::string name, Callback onClick, float scale = 1.25F);

}  // namespace scenes::props
