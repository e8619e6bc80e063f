// The choice of sweets: a hut for each of the first six that exist, with its name and a play button.
#include <algorithm>
#include <array>

#include "art/ui.h"
#include "art/village.h"
#include "game/frame/selection_screens.h"
#include "game/frame/store_links.h"
#include "scenes/builders.h"
#include "scenes/frame/grown_up_panels.h"
#include "scenes/frame/huts.h"
#include "scenes/props/dialog.h"
#include "scenes/props/hand.h"
#include "scenes/props/settings.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

struct Sweet {
  std::string_view scene;
  std::string_view caption;
  void (selection1::*enter)();
};

constexpr std::array kSweets{
    Sweet{"level1", "Rainbow slush", &selection1::GoToLevel1}, Sweet{"level2", "Cupcakes", &selection1::GoToLevel2},
    Sweet{"level3", "Roll cake", &selection1::GoToLevel3},     Sweet{"level4", "Donuts", &selection1::GoToLevel4},
    Sweet{"level5", "Frozen slush", &selection1::GoToLevel5},  Sweet{"level6", "Doll cake", &selection1::GoToLevel6},
};

// None while the scene is only planned.
std::optional<Picture> dishOf(const Sweet& sweet) {
  const SceneEntry* scene = world().catalogue().resolve(sweet.scene, nullptr);
  return scene && scene->book() == "sweets" ? scene->icon : std::nullopt;
}

// The hut stands a little left in its plot, and its play button leans on the hut's right wall, at the height of its
// window, so that each button is plainly its own hut's and the next hut stands well apart. The button is large enough
// for a small finger. Both start a little small, for the screen to grow them, so that the page is never empty; the
// button barely, so that it is a fair target from the first frame.
constexpr float kFirstScale = 0.6F;
constexpr float kPlayFirstScale = 0.85F;
// Both stand a little low in their plot, so that a hut's roof, as it grows past its size, stays clear of the buttons at
// the top; the button's foot stays above the name below the hut. The button is about 100 px: six that beckon at once
// cost the untouched page a share of a core that grows with their size.
constexpr Vec2 kStallAt{-88, -18};
constexpr Vec2 kPlayAt{128, -22};
constexpr float kPlayScale = 1.75F;

void addStall(Obj plot, const Sweet& sweet, Ref<selection1> screen) {
  const std::string caption(sweet.caption);
  const Obj stall = group(plot, {.name = caption, .at = kStallAt, .scale = kFirstScale});
  hut(stall, hutDesign(sweet.scene), *dishOf(sweet), "hut")->onClick.add(screen, sweet.enter);
  const Obj sign = image(stall, art::village::sign, {.at = {0, -176}});
  label(sign, caption, 28, {.at = {0, 3}, .color = props::kInk});
  const Obj playSpot = group(plot, {.name = "play spot", .at = kPlayAt, .scale = kPlayScale});
  const Ref<Button> play = button(playSpot, art::ui::buttonPlay, {.name = "play", .scale = kPlayFirstScale});
  play->onClick.add(screen, sweet.enter);

  screen->selecHuts.push_back(stall);
  screen->seleText.push_back(sign);
  screen->selecBtns.push_back(play->object());
}

void addStalls(Ref<selection1> screen) {
  std::vector<Sweet> sweets;
  std::ranges::copy_if(kSweets, std::back_inserter(sweets),
                       [](const Sweet& sweet) { return dishOf(sweet).has_value(); });
  const List<Obj> places = plots(screen->object(), static_cast<int>(sweets.size()), kHutSize + Vec2{240, 150});
  for (const Sweet& sweet : sweets) addStall(places[screen->selecHuts.count()], sweet, screen);

  screen->handPointer = props::pointingHand();
  screen->handPointer->setLayer(Layer::particle);
  // It leans in from the open sky to the first hut's right and points at the middle of that hut's play button, so it
  // hides no dish or name.
  screen->handPointer->setAngle(-16);
  if (!sweets.empty()) screen->handPointer->setPosition(screen->selecBtns[0]->position() + Vec3{0.25F, 0.87F});
}

void addPanels(Ref<selection1> screen) {
  const Obj object = screen->object();
  const Ref<PanelHandler> panels =
      grownUpPanels({.sceneSwitch = props::settingsPanel()->object()->get<SwitchSceneCS>(),
                     .rateUs = callback(object->add<RateUsControl>(), &RateUsControl::RateUs),
                     .moreGames = callback(screen, &selection1::MoreGame),
                     .closeBigAd = callback(screen, &selection1::BigBannerClose)});
  screen->adLoadBg = panels->bigAdPanel;

  const Ref<PanelControl> control = object->add<PanelControl>();
  control->panelHndlr = panels;
  control->privacyPanel = panels->privacyPanel;
  control->moregamePanel = panels->moregamePanel;
  control->bigAdPanel = panels->bigAdPanel;
  opens(cornerButton(object, art::ui::buttonMore, "more games", 1), control, "Moregame");
  opens(cornerButton(object, art::ui::buttonInfo, "learn more", 2), panels, "Learn");
}

}  // namespace

void buildSweets() {
  sprite(kStage, art::village::candyLand, {.layer = Layer::backdrop});
  audio(kStage, sound::voice::pickASweet)->playOnShow = true;
  const Ref<selection1> screen = canvas("screen")->add<selection1>();
  screen->selecSound = audio(kStage, sound::fx::touch);
  addStalls(screen);
  props::homeButton(screen->object(), callback(screen, &selection1::GoToMain));
  props::clicking(props::soundButton(screen->object(), screen));
  addPanels(screen);
}

}  // namespace scenes
