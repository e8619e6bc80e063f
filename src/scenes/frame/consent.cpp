// The notice about ads that the privacy panel leads to, and a way back.
#include "art/title.h"
#include "art/ui.h"
#include "game/frame/switch_scene.h"
#include "scenes/builders.h"
#include "scenes/props/ads.h"
#include "scenes/props/dialog.h"
#include "scenes/props/settings.h"

namespace scenes {

void buildConsent() {
  sprite(kStage, art::title::backdrop, {.layer = Layer::backdrop});
  sprite(kStage, art::title::counter, {.at = {0, -3}});

  // The ad stands left of the box's middle and the text is centred right of it, at 115, so the two
  // lie side by side.
  const Obj box = props::dialogBox(canvas("screen"), {980, 440}, "Ads and consent");
  props::houseAd(box, {.at = {-320, 10}});
  props::paragraph(box, {115, 110},
                   {"The ads in Tiny Whisk are pictures of", "its own dishes. They are part of the game,",
                    "work offline, and track nobody.", "", "No personal data is collected or shared,",
                    "so there is nothing to agree to."});
  // The scene switch is fetched while the scene is built, from the object behind the sound facade,
  // so that object must already carry a SwitchSceneCS. This button is the one way out that the box
  // offers.
  button(box, art::ui::buttonBack, {.name = "back", .at = {0, -216}, .scale = 1.25F})
      ->onClick.add(props::soundFacade()->object()->get<SwitchSceneCS>(), &SwitchSceneCS::LoadLevel,
                    std::string("MainScene"));
}

}  // namespace scenes
