/*
 * Builds a banner canvas and a full-screen canvas under one stage object and wires them to the
 * HouseAds component there, which then serves an AdController on the same object as its network.
 * Both canvases start hidden, and the house reaches them through the objects stored in its fields.
 * The house must exist before fullScreen runs, since that function takes its parent from it and
 * binds clicks to it. The card from houseAd and the offer from watchButton stand apart from that
 * set.
 */
#include "scenes/props/ads.h"

#include <array>

#include "art/ads.h"
#include "art/dishes.h"
#include "art/effects.h"
#include "art/ui.h"
#include "game/ads/house_ads.h"
#include "game/ads/reward_offer.h"
#include "scenes/props/staging.h"

namespace scenes::props {
namespace {

// The order matters: the full-screen picture starts with the first entry, the banner shows the
// first three, and the house receives the whole list.
constexpr std::array kAdvertised{art::dishes::cupcake, art::dishes::slush, art::dishes::cupcakeShapes,
                                 art::dishes::slushJuice};
constexpr Color kInk = rgb(0xc2447a);
constexpr float kPanelRim = 80;

// Within the ad layer the banner has order 0 and the full-screen view order 1, so the view covers
// the banner if both are shown.
Obj adCanvas(Obj parent, std::string name, int order) {
  const Obj view = canvas(std::move(name), Layer::ad, order);
  view->setParent(parent);
  view->hide();
  return view;
}

Obj banner(Obj parent) {
  const Obj view = adCanvas(parent, "banner", 0);
  const Obj strip = image(view, art::ads::strip, {.at = {0, 335.5F}});
  declare(strip, StagingKind::banner);
  image(strip, art::ads::badge, {.at = {-200, 1}, .scale = 0.9F});
  label(strip, "Cook with Tiny Whisk!", 22, {.at = {-48, 1}, .size = {260, 40}, .color = kInk});
  float x = 100;
  for (const Picture& dish : {kAdvertised[0], kAdvertised[1], kAdvertised[2]}) {
    image(strip, dish, {.at = {x, 1}, .scale = 0.19F});
    x += 50;
  }
  return view;
}

// Twinkles around the doily, lit one after another, and then a pause.
void twinkles(Obj view) {
  constexpr std::array kPlaces{Vec2{-318, 196}, Vec2{334, 150}, Vec2{300, -150}, Vec2{-338, -104}};
  constexpr float kNext = 0.6F;
  Clip twinkling("twinkle");
  // Starts fall at 0, 0.6, 1.2 and 1.8 seconds. A twinkle lasts 0.7, so the next one begins 0.1
  // before it is gone.
  float start = 0;
  for (const Vec2 at : kPlaces) {
    const Obj twinkle = image(view, art::effects::twinkle, {.at = at, .scale = 0});
    // The two zero keys keep a twinkle unseen until its turn; without the second it would grow
    // slowly from time 0.
    twinkling.uniformScale(twinkle, {{0, 0}, {start, 0}, {start + 0.3F, 1.3F, Ease::easeOutBack}, {start + 0.7F, 0}})
        .angle(twinkle, {{0, 0}, {start, 0}, {start + 0.7F, 45, Ease::linear}});
    start += kNext;
  }
  // After the loop `start` is 2.4, so the clip lasts 3.6 seconds. The last twinkle ends at 2.5,
  // which leaves a pause of 1.1. One clip drives all four, so they cannot drift apart.
  animateOnShow(view, twinkling.lasting(start + 2 * kNext).looping());
}

// The dish sits on a doily over a sunburst. The sunburst and the doily hold still, and only the twinkles and, now and
// then, the close button and the dish move: only what moves is drawn again, and those are small.
void fullScreen(Ref<HouseAds> house) {
  const Obj view = adCanvas(house->object(), "fullScreenAd", 1);
  constexpr Vec2 kMiddle{0, 30};
  veil(view, {.color = rgb(0xbfe8ff)});
  image(view, art::ads::rays, {.at = kMiddle, .scale = 1.9F, .angle = 15});
  image(view, art::ads::doily, {.at = kMiddle, .scale = 1.75F});
  twinkles(view);
  const Obj dish = image(view, kAdvertised[0], {.name = "advertised", .at = kMiddle, .scale = 1.65F});
  const Ref<Text> slogan = label(view, "Cook with Tiny Whisk!", 60, {.at = {0, -285}, .size = {900, 90}});
  slogan->outlineColor = kInk;
  slogan->outline = 6;
  image(view, art::ads::badge, {.at = {-570, 305}, .scale = 1.7F});
  const Ref<Button> close = button(view, art::ui::buttonClose, {.name = "closeAd", .at = {530, 255}, .scale = 1.6F});

  // Now and then the dish hops, to be looked at; in between it rests, since it is large to draw again.
  const Vec3 up = kMiddle + Vec2{0, 22};
  const Vec3 bounce = kMiddle + Vec2{0, 5};
  // The hop takes 0.64 seconds, from 1.8 to 2.44: up 22 units, down, a rebound of 5, and down
  // again. It ends where it began, so the loop has no jump.
  animateOnShow(dish, Clip("hop")
                          .position(dish, {{0, kMiddle},
                                           {1.8F, kMiddle},
                                           {2.02F, up, Ease::easeOutQuad},
                                           {2.24F, kMiddle, Ease::easeInQuad},
                                           {2.34F, bounce, Ease::easeOutQuad},
                                           {2.44F, kMiddle, Ease::easeInQuad}})
                          .lasting(3)
                          .looping());
  // The outer keys of the beckoning repeat the button's own scale of 1.6, so change them together.
  // It ends at 1.2 seconds, before the dish leaves at 1.8, and both clips last 3 seconds to keep
  // that spacing.
  const Obj cross = close->object();
  // It beckons once while the dish rests, and then rests too.
  animateOnShow(cross,
                Clip("beckon").uniformScale(cross, {{0, 1.6F}, {0.6F, 1.78F}, {1.2F, 1.6F}}).lasting(3).looping());

  close->onClick.add(house, &HouseAds::close);
  // The dish is a plain image until it gets a Button here, which makes the picture itself
  // pressable.
  dish->add<Button>()->onClick.add(house, &HouseAds::click);
  house->screen = view;
  house->picture = dish;
  house->dishes = kAdvertised;
}

}  // namespace

Ref<AdController> ads() {
  const Obj holder = group(kStage, {.name = "ads"});
  const Ref<HouseAds> house = holder->add<HouseAds>();
  house->strip = banner(holder);
  fullScreen(house);

  const Ref<AdController> controller = holder->add<AdController>();
  controller->network = house;
  return controller;
}

Obj houseAd(Obj parent, const Pose& pose) {
  const Obj card = group(parent, pose);
  // A name given in the pose wins over the default.
  if (card->name.empty()) card->name = "houseAd";
  slicedImage(card, art::ui::panel, kPanelRim, {.size = {200, 200}});
  image(card, art::dishes::cupcake, {.scale = 0.66F});
  image(card, art::ads::badge, {.at = {-66, 80}});
  return card;
}

// Each call makes an offer of its own, so buttons do not share callbacks. Call it once per button,
// since a second call would add another offer to the same click.
void watchButton(Ref<Button> button, Callback earned, Callback unavailable) {
  const Ref<RewardOffer> offer = group(kStage, {.name = "rewardOffer"})->add<RewardOffer>();
  offer->earned.add(std::move(earned));
  offer->unavailable.add(std::move(unavailable));
  button->onClick.add(offer, &RewardOffer::watch);
}

}  // namespace scenes::props
