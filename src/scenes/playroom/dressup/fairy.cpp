// A girl in her bedroom, dressed as a fairy from a wardrobe that turns pages. She remembers what she wore, her wings
// change colour, and a few of her things are earned by watching an ad.
#include "art/dressup.h"
#include "art/ui.h"
#include "game/ads/reward_offer.h"
#include "scenes/builders.h"
#include "scenes/playroom/dressup/wardrobe.h"
#include "sound/dressup.h"
#include "sound/fx.h"

namespace scenes {
namespace {

using namespace dressup;
using Manager = DressupManagerWOVideoAd;

enum PartId { kDress, kHair, kShoes, kHat, kToy, kWings, kPartCount };

constexpr int lastPropOf(PartId part) {
  return (part + 1) * kPropsPerPart - 1;
}

// A cover's badge and its shade over the prop both offer the ad.
void lockProps(Ref<Manager> manager, List<int> ids) {
  manager->isRewardAvailable = true;
  manager->rewardIds = std::move(ids);
  const auto offer = group(kStage, {.name = "rewardOffer"})->add<RewardOffer>();
  offer->earned.add(manager, &Manager::RewardUnlock);
  offer->unavailable.add(audio(kStage, sound::fx::oops), &AudioSource::play);
  offer->unavailable.add([manager] { tween::punchRotation(manager->curRewardBtn, {.z = 12}); });

  const Obj cover =
      image(manager->rewardBtnsParent, art::ui::buttonVideo, {.size = {62, 65}, .lift = 2, .hidden = true});
  // The badge is small beside the prop it locks; its press reaches round it, over the shade that does the same.
  cover->get<Image>()->reach = 14;
  cover->add<ObjManager>()->btn = cover;
  const Obj shade = image(cover, {}, {.name = "shade", .color = rgb(0xfff6fa, 0.5F), .lift = -1});
  shade->get<Image>()->reach = 12;
  for (const Obj piece : {cover, shade}) {
    Event& click = piece->add<Button>()->onClick;
    click.add([manager, cover] { manager->curRewardBtn = cover; });
    click.add(offer, &RewardOffer::watch);
  }
}

}  // namespace

void buildDressup() {
  namespace pictures = art::dressup;
  const FittingRoom room =
      fittingRoom({.backdrop = pictures::bedroom, .greeting = sound::dressup::letsDressUp, .home = "selection"});

  std::vector<Part> parts(kPartCount);
  List<Obj> dummies(kPartCount);
  const auto wear = [&](PartId id, const char* name, Vec2 at, Part part) {
    dummies[id] = modelImage(room.model, part.props[0], at, "dummy");
    dummies[id]->hide();
    part.image = modelImage(room.model, part.props[0], at, name);
    wipedAwayBy(dummies[id], part.image);
    parts[id] = std::move(part);
  };
  // From back to front.
  wear(kWings, "wings", place::kBody,
       {.props = List<Sprite>(kPropsPerPart, pictures::wings),
        .shownOnBadge = 1,
        .colors = {rgb(0xa8e0ff), rgb(0xffa6cb), rgb(0xffe46b), rgb(0x9ff0c8), rgb(0xc9aaff), rgb(0xffb477)}});
  modelImage(room.model, pictures::girl, place::kBody);
  wear(kShoes, "shoes", place::kFeet, {.props = pictures::shoes});
  wear(kDress, "dress", {0, -240}, {.props = pictures::dress, .shownOnBadge = 1});
  wear(kHair, "hair", place::kHair, {.props = pictures::hair, .shownOnBadge = 1});
  wear(kToy, "toy", {160, -170}, {.props = pictures::toy});
  modelImage(room.model, pictures::girlHand, {122, -228});
  wear(kHat, "hat", {0, 168}, {.props = pictures::hat, .shownOnBadge = 3});

  const auto manager = pagedDressup(room, parts);
  manager->levelMode = "Fairy";
  manager->modelPartsDummy = dummies;
  manager->colorPartIds = {kWings};
  manager->isSpriteGetMode = manager->isSpriteSetMode = true;
  manager->isAdditionlDressup = true;  // she is never undressed, so she is ready whenever the child says so
  lockProps(manager, {lastPropOf(kDress), lastPropOf(kShoes), lastPropOf(kHat)});
}

}  // namespace scenes
