/*
 * Builds four hidden panels under one PanelHandler and wires up their buttons. Each panel is a
 * veil whose child 0 is a dialog box; the builders fetch that box by index and fill it with
 * pictures, text and buttons. Panels open one another by name through the handler: learn more
 * leads to more games, and that to the big ad. Whatever goes beyond the panels arrives as
 * callbacks or a scene switch in GrownUpLinks.
 */
#include "scenes/frame/grown_up_panels.h"

#include "art/dishes.h"
#include "art/ui.h"
#include "scenes/props/ads.h"
#include "scenes/props/dialog.h"
#include "scenes/props/screen_buttons.h"

namespace scenes {
namespace {

constexpr Vec2 kBoxSize{860, 500};
constexpr Vec2 kFirstLine{0, 22};
constexpr float kPictureRow = 120;
constexpr float kButtonRow = -160;
constexpr Vec2 kTileSize{290, 250};
constexpr float kTileRow = 24;
constexpr float kTileApart = 185;

// Its first child is the box, as the handler expects.
Obj panel(Ref<PanelHandler> handler, std::string name, std::string heading, Vec2 size, Callback close = {}) {
  const Obj backdrop = veil(handler->object(), {.name = std::move(name), .color = props::kShade, .hidden = true});
  const Obj box = props::dialogBox(backdrop, size, std::move(heading));
  // An empty callback means that the panel just hides itself. The lambda holds the handler and the
  // backdrop by value, since it runs long after this function has returned.
  if (!close) close = [handler, backdrop] { handler->HidePanel(backdrop); };
  // Half the size is the box's top right corner: for 860 by 500 that is {430, 250}, so the
  // button's middle lies at {408, 228}, a little inside it.
  props::clicking(button(box, art::ui::buttonClose, {.name = "close", .at = size / 2 - Vec2{22, 22}, .scale = 1.15F}))
      ->onClick.add(std::move(close));
  return backdrop;
}

// Brings each picture to a height of 124 and keeps its proportions: one of 200 by 248 is shown at
// 100 by 124.
void pictureRow(Obj box, Sprite left, Sprite middle, Sprite right) {
  const auto show = [box](Sprite picture, float x) {
    image(box, picture, {.at = {x, kPictureRow}, .size = sizeOf(*picture) * (124 / sizeOf(*picture).y)});
  };
  show(left, -170);
  show(middle, 0);
  show(right, 170);
}

Obj learnMore(Ref<PanelHandler> handler, const GrownUpLinks& links) {
  const Obj made = panel(handler, "Learn", "How to play", kBoxSize);
  const Obj box = made->child(0);
  pictureRow(box, art::dishes::slush, art::ui::hand, art::dishes::cupcake);
  props::paragraph(box, kFirstLine,
                   {"Pick a hut, then follow the pointing hand:", "drag to pour, rub to stir, hold to run a machine.",
                    "No reading is needed, and there is nothing to buy."});
  // The name must equal the one that moreGames gives its panel. `opens` keeps it as a string_view,
  // so it has to outlive the button, as a literal does.
  opens(props::wordButton(box, "More games", {-170, kButtonRow}), handler, "Moregame");
  props::wordButton(box, "Rate this game", {170, kButtonRow})->onClick.add(links.rateUs);
  return made;
}

Obj privacy(Ref<PanelHandler> handler, const GrownUpLinks& links) {
  const Obj made = panel(handler, "Privacy", "Privacy", kBoxSize);
  const Obj box = made->child(0);
  image(box, art::ui::lock, {.at = {0, kPictureRow}, .scale = 1.2F});
  props::paragraph(box, kFirstLine,
                   {"Tiny Whisk keeps coins, progress and settings", "on this device. It has no accounts,",
                    "and it sends nothing anywhere."});
  props::wordButton(box, "Ads and consent", {0, kButtonRow})
      ->onClick.add(links.sceneSwitch, &SwitchSceneCS::LoadLevel, std::string("ConsentScene"));
  return made;
}

// A large tile that is a button: a picture a child reads at a glance, and its words underneath for a grown-up.
Ref<Button> pictureTile(Obj box, Sprite picture, std::string words, float x) {
  // The name takes a copy of the words because the label below moves them away; with the label
  // made first, the name could end up empty.
  const Ref<Button> tile = button(box, art::ui::tile, {.name = words, .at = {x, kTileRow}, .size = kTileSize});
  tile->object()->get<Image>()->rim = 50;
  image(tile->object(), picture, {.at = {0, 28}, .scale = 1.4F});
  label(tile->object(), std::move(words), 30, {.at = {0, -88}, .color = props::kInk});
  return tile;
}

// Two pictures to press and hardly a word to read: the ad, which stays in the game, and the store, which leaves it and
// so is locked behind the grown-up's sum. The small print at the foot is for the grown-up.
Obj moreGames(Ref<PanelHandler> handler, const GrownUpLinks& links) {
  const Obj made = panel(handler, "Moregame", "More games", kBoxSize);
  const Obj box = made->child(0);
  // The tiles are centred at -185 and 185 and are 290 wide, which leaves 80 units between them.
  opens(pictureTile(box, art::ui::buttonVideo, "See our ad", -kTileApart), handler, "BigAd");
  const Ref<Button> store = props::clicking(pictureTile(box, art::ui::buttonShop, "Open the store", kTileApart));
  store->onClick.add(links.moreGames);
  // The lock is only a picture and asks nothing itself: what a press on the tile does is up to
  // `links.moreGames`.
  image(store->object(), art::ui::lock, {.name = "for grown-ups", .at = {96, 92}, .scale = 0.62F});
  label(box, "There is more to play on the village's next page.", 24, {.at = {0, -166}, .color = props::kInk});
  label(box, "The store opens outside Tiny Whisk.", 24, {.at = {0, -200}, .color = props::kInk});
  return made;
}

Obj bigAd(Ref<PanelHandler> handler, const GrownUpLinks& links) {
  const Obj made = panel(handler, "BigAd", "From our kitchen", kBoxSize, links.closeBigAd);
  props::houseAd(made->child(0), {.at = {0, 15}, .scale = 1.5F});
  props::paragraph(made->child(0), {0, -172}, {"You can make this in Tiny Whisk."});
  return made;
}

}  // namespace

// `place` may be a fraction; 0 puts the button at kTopRight itself, and each whole step moves it
// by one kButtonStep.
Ref<Button> cornerButton(Obj canvas, Sprite picture, std::string name, float place) {
  return props::topButton(canvas, picture,
                          {.name = std::move(name), .at = props::kTopRight - props::kButtonStep * place});
}

Ref<PanelHandler> grownUpPanels(const GrownUpLinks& links) {
  // The handler has to exist before the panels, as each builder hangs its veil under the handler's
  // object and most hand it on to their buttons.
  const Ref<PanelHandler> handler = canvas("panels", Layer::panel, 10)->add<PanelHandler>();
  // Each lies in front of those that can open it.
  handler->learnMorePanel = learnMore(handler, links);
  handler->privacyPanel = privacy(handler, links);
  handler->moregamePanel = moreGames(handler, links);
  handler->bigAdPanel = bigAd(handler, links);
  return handler;
}

}  // namespace scenes
