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

// Its first child is the box, as the handler expects.
Obj panel(Ref<PanelHandler> handler, std::string name, std::string heading, Vec2 size, Callback close = {}) {
  const Obj backdrop = veil(handler->object(), {.name = std::move(name), .color = props::kShade, .hidden = true});
  const Obj box = props::dialogBox(backdrop, size, std::move(heading));
  if (!close) close = [handler, backdrop] { handler->HidePanel(backdrop); };
  props::clicking(button(box, art::ui::buttonClose, {.name = "close", .at = size / 2 - Vec2{22, 22}, .scale = 1.15F}))
      ->onClick.add(std::move(close));
  return backdrop;
}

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

Obj moreGames(Ref<PanelHandler> handler, const GrownUpLinks& links) {
  const Obj made = panel(handler, "Moregame", "More games", kBoxSize);
  const Obj box = made->child(0);
  pictureRow(box, art::dishes::makeup, art::dishes::shop, art::dishes::dressup);
  props::paragraph(box, kFirstLine,
                   {"There is more to play on the village's next page.", "Any other games of ours are in the store,",
                    "which opens outside Tiny Whisk."});
  opens(props::wordButton(box, "See our ad", {-170, kButtonRow}), handler, "BigAd");
  props::wordButton(box, "Open the store", {170, kButtonRow})->onClick.add(links.moreGames);
  return made;
}

Obj bigAd(Ref<PanelHandler> handler, const GrownUpLinks& links) {
  const Obj made = panel(handler, "BigAd", "From our kitchen", kBoxSize, links.closeBigAd);
  props::houseAd(made->child(0), {.at = {0, 15}, .scale = 1.5F});
  props::paragraph(made->child(0), {0, -172}, {"You can make this in Tiny Whisk."});
  return made;
}

}  // namespace

Ref<Button> cornerButton(Obj canvas, Sprite picture, std::string name, float place) {
  return props::topButton(canvas, picture,
                          {.name = std::move(name), .at = props::kTopRight - props::kButtonStep * place});
}

Ref<PanelHandler> grownUpPanels(const GrownUpLinks& links) {
  const Ref<PanelHandler> handler = canvas("panels", Layer::panel, 10)->add<PanelHandler>();
  // Each lies in front of those that can open it.
  handler->learnMorePanel = learnMore(handler, links);
  handler->privacyPanel = privacy(handler, links);
  handler->moregamePanel = moreGames(handler, links);
  handler->bigAdPanel = bigAd(handler, links);
  return handler;
}

}  // namespace scenes
