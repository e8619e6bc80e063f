/*
 * Requests, shows and reports on a banner and four full-screen ad formats, which share load and
 * receive through a table of what sets them apart. One instance outlives scene changes. onStart
 * sets up the network, whose answer leads to the first banner and interstitial requests on the
 * frame loop. A full-screen request ends in receive, which fills the format's slot and adds
 * listeners, and the show methods read that slot. A banner's loading or failure raises an event of
 * the controller, while a full-screen one only prints a line.
 */
#include "game/ads/ad_controller.h"

#include <array>
#include <string>

#include "game/build_settings.h"

namespace game {
namespace {

constexpr float kReloadDelay = 3;

// A listener that only writes a line.
Callback printing(std::string text) {
  return [text = std::move(text)] { AdController::PrintStatus(text); };
}

}  // namespace

// What sets the full-screen formats apart. The log's spellings are uneven, and are kept for those who search it.
struct AdController::Format {
  std::shared_ptr<FullScreenAd> AdController::*slot;
  void (AdController::*destroyPrevious)() = nullptr;  // without one, the next ad simply replaces it
  std::string_view unit;
  std::string_view title;  // in requests and refusals
  std::string_view name;   // in failures and events
  std::string_view loaded;
  std::string_view opening = " opening.";
  std::string_view granted;
  AdNetwork::Orientation orientation = AdNetwork::Orientation::current;
};

// Rows must stand in the order of AdFormat from interstitial on, because the index is the distance
// from there: interstitial gives 0, and appOpen must give 3. A value before interstitial wraps to
// a huge index, and `at` throws. The table is static, so listeners may keep views of its texts.
const AdController::Format& AdController::describe(AdFormat format) {
  static constexpr std::array kFormats{
      Format{.slot = &AdController::interstitialAd,
             .destroyPrevious = &AdController::DestroyInterstitialAd,
             .unit = settings::kInterstitialUnit,
             .title = "Interstitial ad",
             .name = "Interstitial ad",
             .loaded = "Interstitial ad loaded."},
      Format{.slot = &AdController::rewardedAd,
             .unit = settings::kRewardedUnit,
             .title = "Rewarded ad",
             .name = "Rewarded ad",
             .loaded = "Rewarded ad loaded.",
             .granted = "Rewarded ad granted a reward: "},
      Format{.slot = &AdController::rewardedInterstitialAd,
             .unit = settings::kRewardedInterstitialUnit,
             .title = "Rewarded Interstitial ad",
             .name = "Rewarded intersitial ad",
             .loaded = "Rewarded interstitial ad loaded.",
             .granted = "Rewarded interstitial granded a reward: "},
      Format{.slot = &AdController::appOpenAd,
             .destroyPrevious = &AdController::DestroyAppOpenAd,
             .unit = settings::kAppOpenUnit,
             .title = "App Open ad",
             .name = "App open ad",
             .loaded = "App Open ad loaded. Please background the app and return.",
             .opening = " opened.",
             .orientation = AdNetwork::Orientation::portrait},
  };
  return kFormats.at(static_cast<std::size_t>(format) - static_cast<std::size_t>(AdFormat::interstitial));
}

// The first controller to wake stays, and World passes over its persistent object when it clears a
// scene. A later one, as when a scene that holds a controller opens again, destroys its own object
// and leaves Instance alone.
void AdController::onWake() {
  if (Instance && Instance.get() != this) return object()->destroy();
  Instance = this;
  object()->persist();
}

// The test devices are configured before initialise, so they are in place before the first
// request, which waits for initialisation to complete.
void AdController::onStart() {
  network->setPauseInBackground(true);
  network->configure({.testDevices = {"SIMULATOR", std::string(settings::kAdTestDevice)}});
  network->initialise(callback(this, &AdController::HandleInitCompleteAction));
  network->appStateChanged.add(this, &AdController::OnAppStateChanged);
}

// The status is not looked at: the first ads are requested whatever it says. They go through
// runOnFrameLoop rather than being requested inside the network's callback.
void AdController::HandleInitCompleteAction(AdNetwork::Status /*status*/) {
  log::debug("Initialization complete.");
  network->runOnFrameLoop(callback(this, &AdController::requestFirstAds));
}

void AdController::requestFirstAds() {
  RequestBannerAd();
  RequestAndLoadInterstitialAd();
}

void AdController::OnAppStateChanged(AppState state) {
  log::debug("App State is ", state == AppState::foreground ? "Foreground" : "Background");
}

void AdController::RequestBannerAd() {
  PrintStatus("Requesting Banner ad.");
  DestroyBannerAd();
  bannerView = network->createBanner(settings::kBannerUnit, network->fullWidthBannerSize(), BannerAd::Edge::top);
  // Listeners go on before load is called, so that an early answer is not missed. The bound text
  // and event are what report receives once the banner has loaded.
  bannerView->loaded.add(this, &AdController::report, std::string("Banner ad loaded."), &AdController::OnAdLoadedEvent);
  bannerView->failedToLoad.add(this, &AdController::reportBannerFailure);
  listenTo(*bannerView, "Banner ad", " opening.");
  bannerView->load(CreateAdRequest());
}

void AdController::ShowBannerAd() {
  // A missing banner is an error here, thrown inside guarded with this component's place, where a
  // missing interstitial or rewarded ad only prints a line.
  guarded(place(), [this] {
    if (!bannerView) throw GameError("there is no banner to show");
    bannerView->show();
  });
}

void AdController::RemoveBannerAd() {
  if (bannerView) bannerView->hide();
}

void AdController::DestroyBannerAd() {
  if (bannerView) bannerView->destroy();
}

void AdController::RequestAndLoadInterstitialAd() {
  load(AdFormat::interstitial);
}

void AdController::ShowInterstitialAd() {
  if (interstitialAd && interstitialAd->canShow()) {
    interstitialAd->show({});
    PrintStatus("Interstitial ad is shown");
  } else {
    PrintStatus("Interstitial ad is not ready yet.");
  }
  // Queued on both branches, so a call that finds no ad ready also leads to a new request.
  after(kReloadDelay, &AdController::RequestAndLoadInterstitialAd);
}

void AdController::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->destroy();
}

void AdController::RequestAndLoadRewardedAd() {
  load(AdFormat::rewarded);
}

void AdController::ShowRewardedAd() {
  showForReward(AdFormat::rewarded);
}

void AdController::RequestAndLoadRewardedInterstitialAd() {
  load(AdFormat::rewardedInterstitial);
}

void AdController::ShowRewardedInterstitialAd() {
  showForReward(AdFormat::rewardedInterstitial);
}

bool AdController::IsAppOpenAdAvailable() const {
  // Judged by the device's clock, not game time, so a change of timeScale does not lengthen an
  // ad's life.
  return appOpenAd && appOpenAd->canShow() && world().device().now() < appOpenExpireTime;
}

void AdController::RequestAndLoadAppOpenAd() {
  load(AdFormat::appOpen);
}

void AdController::ShowAppOpenAd() {
  if (!IsAppOpenAdAvailable()) return;
  appOpenAd->show({});
  RequestAndLoadAppOpenAd();
}

void AdController::DestroyAppOpenAd() {
  if (appOpenAd) std::exchange(appOpenAd, nullptr)->destroy();
}

void AdController::OpenAdInspector() {
  PrintStatus("Opening Ad inspector.");
  network->openInspector([](const std::optional<AdError>& error) {
    PrintStatus(error ? "Ad inspector failed to open with error: " + error->message
                      : "Ad inspector opened successfully.");
  });
}

void AdController::LoadConsentScene() {
  loadScene("ConsentScene");
}

void AdController::setAdOpenBoolOn() {
  prefs().setInt("appOpenAd", 0);
}

void AdController::PrintStatus(std::string_view message) {
  log::debug(message);
}

AdRequest AdController::CreateAdRequest() {
  return {.keywords = {std::string(settings::kAdKeyword)}};
}

void AdController::load(AdFormat format) {
  const Format& about = describe(format);
  PrintStatus(log::join("Requesting ", about.title, "."));
  // The rewarded formats have none: their old ad stays in the slot until a new one arrives, and a
  // failed load leaves it there.
  if (about.destroyPrevious) (this->*about.destroyPrevious)();
  network->load({.format = format, .unit = about.unit, .request = CreateAdRequest(), .orientation = about.orientation},
                callback(this, &AdController::receive, format));
}

void AdController::receive(AdFormat format, const AdNetwork::Delivery& delivery) {
  const Format& about = describe(format);
  const std::string_view name = about.name;
  if (delivery.error) return PrintStatus(log::join(name, " failed to load with error: ", delivery.error->message));
  if (!delivery.ad) return PrintStatus(log::join(name, " failed to load."));

  PrintStatus(about.loaded);
  this->*about.slot = delivery.ad;
  // The lifetime runs from the ad's arrival, not from its request.
  if (format == AdFormat::appOpen) appOpenExpireTime = world().device().now() + APPOPEN_TIMEOUT;

  FullScreenAd& ad = *delivery.ad;
  listenTo(ad, name, about.opening);
  ad.impression.add(printing(log::join(name, " recorded an impression.")));
  ad.clicked.add(printing(log::join(name, " recorded a click.")));
  ad.failedToShow.add(
      [name](const AdError& error) { PrintStatus(log::join(name, " failed to show with error: ", error.message)); });
}

void AdController::showForReward(AdFormat format) {
  const Format& about = describe(format);
  // A copy of the pointer keeps the ad alive through show, even if the slot is given another ad
  // meanwhile.
  const std::shared_ptr<FullScreenAd> ad = this->*about.slot;
  if (!ad) return PrintStatus(log::join(about.title, " is not ready yet."));
  ad->show([granted = about.granted](double amount) { PrintStatus(log::join(granted, amount)); });
}

// The paid listener keeps `name` as a view, so that text must outlive the ad; callers pass a
// literal or a text of the static table. The opened and closed lines are joined at once.
void AdController::listenTo(Ad& ad, std::string_view name, std::string_view opening) {
  ad.opened.add(this, &AdController::report, log::join(name, opening), &AdController::OnAdOpeningEvent);
  ad.closed.add(this, &AdController::report, log::join(name, " closed."), &AdController::OnAdClosedEvent);
  ad.paid.add([name](const AdPayment& payment) {
    PrintStatus(
        log::join(name, " received a paid event. (currency: ", payment.currency, ", value: ", payment.value, ")"));
  });
}

// The event is named by a member pointer and looked up when the ad calls, so handlers added to it
// after the request are reached too. The line is printed before they run.
void AdController::report(const std::string& text, Event AdController::*event) {
  PrintStatus(text);
  (this->*event)();
}

void AdController::reportBannerFailure(const AdError& error) {
  report("Banner ad failed to load with error: " + error.message, &AdController::OnAdFailedToLoadEvent);
}

}  // namespace game
