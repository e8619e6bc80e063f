#include "game/ads/reward_offer.h"

#include "game/ads/ad_controller.h"

namespace game {

void RewardOffer::watch() {
  const Ref<AdController> ads = AdController::Instance;
  if (!ads || !ads->rewardedAd || !ads->rewardedAd->canShow()) {
    requestAd();
    return unavailable();
  }
  // Every format raises this event, so the reward listens for this one showing only.
  ads->OnAdClosedEvent.addOnce(callback(this, &RewardOffer::finishShowing));
  ads->ShowRewardedAd();
}

void RewardOffer::requestAd() {
  if (AdController::Instance) AdController::Instance->RequestAndLoadRewardedAd();
}

void RewardOffer::finishShowing() {
  requestAd();
  earned();
}

}  // namespace game
