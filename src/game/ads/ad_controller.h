// The game's one link to its ad network, which outlives every scene. It starts the network, puts the banner up, and
// keeps an interstitial ready for the scenes that ask for one:
//
//   if (AdController::Instance) AdController::Instance->ShowInterstitialAd();
//
// The other formats are there for scene data to bind. What the network reports is written to the log.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "game/ads/ad_network.h"
#include "game/prelude.h"

namespace game {

class AdController final : public Component {
 public:
  // The first one to wake. Later copies destroy their objects.
  inline static Ref<AdController> Instance;
  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

  Ref<AdNetwork> network;

  // Each is empty until its first load. Only the app-open ad is forgotten when it is destroyed.
  std::shared_ptr<BannerAd> bannerView;
  std::shared_ptr<FullScreenAd> interstitialAd;
  std::shared_ptr<FullScreenAd> rewardedAd;
  std::shared_ptr<FullScreenAd> rewardedInterstitialAd;
  std::shared_ptr<FullScreenAd> appOpenAd;
  std::chrono::system_clock::time_point appOpenExpireTime;

  Event OnAdLoadedEvent;        // of the banner only
  Event OnAdFailedToLoadEvent;  // of the banner only
  Event OnAdOpeningEvent;
  Event OnAdClosedEvent;
  // Scene data can bind these two, but nothing raises them.
  Event OnAdFailedToShowEvent;
  Event OnUserEarnedRewardEvent;

  void onWake() override;
  void onStart() override;
  void HandleInitCompleteAction(AdNetwork::Status status);
  void OnAppStateChanged(AppState state);

  void RequestBannerAd();
  void ShowBannerAd();
  void RemoveBannerAd();
  void DestroyBannerAd();

  void RequestAndLoadInterstitialAd();
  // Shows the interstitial if one is ready and, either way, asks for the next one three seconds later.
  void ShowInterstitialAd();
  void DestroyInterstitialAd();

  // Showing a rewarded format loads no new ad.
  void RequestAndLoadRewardedAd();
  void ShowRewardedAd();
  void RequestAndLoadRewardedInterstitialAd();
  void ShowRewardedInterstitialAd();

  bool IsAppOpenAdAvailable() const;
  void RequestAndLoadAppOpenAd();
  void ShowAppOpenAd();
  void DestroyAppOpenAd();

  void OpenAdInspector();
  void LoadConsentScene();
  void setAdOpenBoolOn();
  static void PrintStatus(std::string_view message);
  static AdRequest CreateAdRequest();

 private:
  struct Format;
  static const Format& describe(AdFormat format);

  void requestFirstAds();
  void load(AdFormat format);
  void receive(AdFormat format, const AdNetwork::Delivery& delivery);
  void showForReward(AdFormat format);
  void listenTo(Ad& ad, std::string_view name, std::string_view opening);
  void report(const std::string& text, Event AdController::*event);
  void reportBannerFailure(const AdError& error);
};

}  // namespace game
