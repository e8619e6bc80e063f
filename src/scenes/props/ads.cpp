#include "scenes/props/ads.h"

#include <array>

#include "art/ads.h"
#include "art/dishes.h"
#include "art/ui.h"
#include "game/ads/house_ads.h"
#include "game/ads/reward_offer.h"

namespace scenes::props {
namespace {

constexpr std::array kAdvertised{art::dishes::cupcake, art::dishes::slush, art::dishes::cupcakeShapes,
                                 art::dishes::slushJuice};
constexpr Color kInk = rgb(0xc2447a);
constexpr float kPanelRim = 80;

Obj adCanvas(Obj parent, std::string name, int order) {
  const Obj view = canvas(std::move(name), Layer::ad, order);
  view->setParent(parent);
  view->hide();
  return view;
}

Obj banner(Obj parent) {
  const Obj view = adCanvas(parent, "banner", 0);
  const Obj strip = image(view, art::ads::strip, {.at = {0, 335.5F}});
  image(strip, art::ads::badge, {.at = {-200, 1}, .scale = 0.9F});
  label(strip, "Cook with Tiny Whisk!", 22, {.at = {-48, 1}, .size = {260, 40}, .color = kInk});
  float x = 100;
  for (const Picture& dish : {kAdvertised[0], kAdvertised[1], kAdvertised[2]}) {
    image(strip, dish, {.at = {x, 1}, .scale = 0.19F});
    x += 50;
  }
  return view;
}

void fullScreen(Ref<HouseAds> house) {
  const Obj view = adCanvas(house->object(), "fullScreenAd", 1);
  veil(view, {.color = rgb(0xbfe8ff)});
  const Obj rays = image(view, art::ads::rays, {.at = {0, 30}, .scale = 1.9F});
  const Obj doily = image(view, art::ads::doily, {.at = {0, 30}, .scale = 1.75F});
  const Obj dish = image(view, kAdvertised[0], {.name = "advertised", .at = {0, 30}, .scale = 1.65F});
  const Ref<Text> slogan = label(view, "Cook with Tiny Whisk!", 60, {.at = {0, -285}, .size = {900, 90}});
  slogan->outlineColor = kInk;
  slogan->outline = 6;
  image(view, art::ads::badge, {.at = {-570, 305}, .scale = 1.7F});
  const Ref<Button> close = button(view, art::ui::buttonClose, {.name = "closeAd", .at = {530, 255}, .scale = 1.6F});

  // The rays repeat every 30 degrees, so the turn has no seam.
  animateOnShow(rays, Clip("turn").angle(rays, {{0, 0}, {4, 30, Ease::linear}}).looping());
  animateOnShow(doily, Clip("sway").angle(doily, {{0, -4}, {2, 4}, {4, -4}}).looping());
  const Obj cross = close->object();
  animateOnShow(cross, Clip("beckon").uniformScale(cross, {{0, 1.6F}, {0.6F, 1.78F}, {1.2F, 1.6F}}).looping());

  close->onClick.add(house, &HouseAds::close);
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
  if (card->name.empty()) card->name = "houseAd";
  slicedImage(card, art::ui::panel, kPanelRim, {.size = {200, 200}});
  image(card, art::dishes::cupcake, {.scale = 0.66F});
  image(card, art::ads::badge, {.at = {-66, 80}});
  return card;
}

void watchButton(Ref<Button> button, Callback earned, Callback unavailable) {
  const Ref<RewardOffer> offer = group(kStage, {.name = "rewardOffer"})->add<RewardOffer>();
  offer->earned.add(std::move(earned));
  offer->unavailable.add(std::move(unavailable));
  button->onClick.add(offer, &RewardOffer::watch);
}

}  // namespace scenes::props
