/*
 * Plays the ad controller against HouseAds, which answers its requests in place of an ad network.
 * Each test calls the controller, lets frames pass through said() and compares the logged lines in
 * their exact order. Because said() also empties the log, a bare call to it lets pending loads
 * arrive and marks where the next comparison begins. The outcome and loadTime set on HouseAds
 * decide what later requests bring.
 */
#include "game/ads/ad_controller.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "game/ads/house_ads.h"
#include "game/ads/reward_offer.h"
#include "scenes/props/ads.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = HouseAds::Outcome;

class AdsTest : public WorldTest {
 protected:
  AdsTest() {
    world().build([this] { ads = scenes::props::ads(); });
    house = ads->object()->get<HouseAds>();
  }

  // What has been logged since the last call, once the network has had time to answer.
  std::vector<std::string> said() {
    frames(5);
    std::vector<std::string> texts;
    for (const auto& line : std::exchange(logged.lines, {})) texts.push_back(line.text);
    return texts;
  }
  static bool adIsOpen() { return static_cast<bool>(world().find("closeAd")); }
  static void closeAd() { tap(world().find("closeAd")); }

  Ref<AdController> ads;
  Ref<HouseAds> house;
};

TEST_F(AdsTest, StartsOnceAndOutlivesScenesThatBringACopy) {
  int bannersLoaded = 0;
  // Added before said() lets the first loads arrive. Two ads load, but only the banner raises this
  // event.
  ads->OnAdLoadedEvent.add([&] { ++bannersLoaded; });
  EXPECT_THAT(said(), ElementsAre("Initialization complete.", "Requesting Banner ad.", "Requesting Interstitial ad.",
                                  "Banner ad loaded.", "Interstitial ad loaded."));
  EXPECT_EQ(bannersLoaded, 1);

  Ref<AdController> copy;
  // The scene builds a second controller, which must give way: nothing is initialized again, and
  // Instance and the banner stay those of the first.
  scenes.scenes.push_back({.id = "ConsentScene", .build = [&] { copy = scenes::props::ads(); }});
  ads->LoadConsentScene();
  EXPECT_THAT(said(), testing::Not(testing::Contains("Initialization complete.")));
  EXPECT_EQ(sceneName(), "ConsentScene");
  EXPECT_FALSE(copy);
  EXPECT_EQ(AdController::Instance, ads);
  EXPECT_TRUE(house->strip->shown());

  world().appStateChanged(AppState::background);
  EXPECT_THAT(said(), ElementsAre("App State is Background"));
}

TEST_F(AdsTest, AnInterstitialTakesAllInputAndOutlivesItsReload) {
  int presses = 0;
  scenes::button(scenes::canvas("panel", Layer::panel), kSquare, {.at = {-500, 0}})->onClick.add([&] { ++presses; });
  said();
  ads->ShowInterstitialAd();
  // The next ad is requested about 3 s after the show. With the five frames of said() the world
  // stands at some 2.88 s here, and the 0.2 s that follow take it past that point.
  run(2.8F);
  EXPECT_THAT(said(), ElementsAre("Interstitial ad opening.", "Interstitial ad recorded an impression.",
                                  "Interstitial ad is shown"));
  run(0.2F);
  EXPECT_THAT(said(), ElementsAre("Requesting Interstitial ad.", "Interstitial ad loaded."));

  // The reload has finished by now, yet the ad is still open and keeps this tap from the square.
  tap(world().find("square"));
  tap(house->picture);
  closeAd();
  EXPECT_EQ(presses, 0);
  EXPECT_THAT(said(), ElementsAre("Interstitial ad recorded a click.", "Interstitial ad closed."));
  tap(world().find("square"));
  EXPECT_EQ(presses, 1);
}

TEST_F(AdsTest, AnAdThatOpensUnderAFingerTakesItAway) {
  int clicks = 0;
  const auto home = scenes::button(scenes::canvas("hud"), kSquare, {.at = {-500, 0}});
  home->onClick.add([&] { ++clicks; });
  said();
  press(home->object()->position());
  // If the button were not held, the release below would prove nothing, so the test stops here.
  ASSERT_EQ(pointer().held(), home->object());
  ads->ShowInterstitialAd();
  frames();
  EXPECT_FALSE(pointer().held());
  release(home->object()->position());
  EXPECT_EQ(clicks, 0);
}

TEST_F(AdsTest, AFailedReloadLeavesADestroyedAdUntilTheNextShowAsksAgain) {
  said();
  house->outcome = Outcome::error;
  ads->RequestAndLoadInterstitialAd();
  // The ad is destroyed while its replacement is still loading. That load fails, and in the 10 s
  // that follow nothing asks again by itself.
  ads->DestroyInterstitialAd();
  run(10);
  EXPECT_THAT(said(), ElementsAre("Requesting Interstitial ad.",
                                  "Interstitial ad failed to load with error: no ad could be had"));

  house->outcome = Outcome::ad;
  house->loadTime = 2;
  ads->ShowInterstitialAd();
  // A show without an ad asks for one about 3 s later, and loadTime adds 2, so it arrives at about
  // 5 s. 4.8 s and the five frames of said() stop just short of that, and 0.3 s more goes past it.
  run(4.8F);
  EXPECT_THAT(said(), ElementsAre("Interstitial ad is not ready yet.", "Requesting Interstitial ad."));
  EXPECT_FALSE(adIsOpen());
  run(0.3F);
  ads->ShowInterstitialAd();
  EXPECT_TRUE(adIsOpen());
}

TEST_F(AdsTest, TheBannerHidesShowsAndIsReplaced) {
  ads->ShowBannerAd();
  // No banner has had time to load yet, so showing it logs an error.
  EXPECT_EQ(logged.takeErrors().size(), 1U);
  said();
  ads->RemoveBannerAd();
  EXPECT_FALSE(house->strip->shown());
  ads->ShowBannerAd();
  EXPECT_TRUE(house->strip->shown());
  // The amount does not fit in 32 bits and has to reach the log whole.
  ads->bannerView->paid({"EUR", 5'000'000'000});
  EXPECT_THAT(said(), ElementsAre("Banner ad received a paid event. (currency: EUR, value: 5000000000)"));
  ads->DestroyBannerAd();
  // Showing does not bring back a banner that was destroyed.
  ads->ShowBannerAd();
  EXPECT_FALSE(house->strip->shown());

  int failures = 0;
  ads->OnAdFailedToLoadEvent.add([&] { ++failures; });
  house->outcome = Outcome::error;
  ads->RequestBannerAd();
  EXPECT_THAT(said(), testing::Contains("Banner ad failed to load with error: no ad could be had"));
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(house->strip->shown());
}

TEST_F(AdsTest, ARewardedInterstitialGrantsOnceAndSurvivesAnEmptyDelivery) {
  said();
  ads->ShowRewardedInterstitialAd();
  ads->RequestAndLoadRewardedInterstitialAd();
  // The outcome is settled when a request is made: the first one, still under way, brings its ad
  // all the same. The second then comes back empty and must not take that ad away.
  house->outcome = Outcome::nothing;
  ads->RequestAndLoadRewardedInterstitialAd();
  EXPECT_THAT(said(), ElementsAre("Rewarded Interstitial ad is not ready yet.", "Requesting Rewarded Interstitial ad.",
                                  "Requesting Rewarded Interstitial ad.", "Rewarded interstitial ad loaded.",
                                  "Rewarded intersitial ad failed to load."));
  ads->ShowRewardedInterstitialAd();
  closeAd();
  // The first showing used the ad up, so this one fails and grants no second reward.
  ads->ShowRewardedInterstitialAd();
  EXPECT_THAT(said(), ElementsAre("Rewarded intersitial ad opening.", "Rewarded intersitial ad recorded an impression.",
                                  "Rewarded interstitial granded a reward: 1", "Rewarded intersitial ad closed.",
                                  "Rewarded intersitial ad failed to show with error: the ad is used up"));
}

TEST_F(AdsTest, AnAppOpenAdKeepsForFourHoursAndStaysOpenThroughItsReload) {
  ads->RequestAndLoadAppOpenAd();
  said();
  // At four hours the ad is already too old, and the call passes without even a log line; one
  // second less is still in time.
  device.clock += std::chrono::hours(4);
  ads->ShowAppOpenAd();
  EXPECT_THAT(said(), IsEmpty());

  device.clock -= std::chrono::seconds(1);
  ads->ShowAppOpenAd();
  // The ad on screen has left the controller already, which makes room for the next one to load
  // before the first is closed.
  EXPECT_FALSE(ads->appOpenAd);
  EXPECT_THAT(said(),
              ElementsAre("App open ad opened.", "App open ad recorded an impression.", "Requesting App Open ad.",
                          "App Open ad loaded. Please background the app and return."));
  closeAd();
  EXPECT_THAT(said(), ElementsAre("App open ad closed."));
  EXPECT_TRUE(ads->IsAppOpenAdAvailable());
}

TEST_F(AdsTest, AnOfferPaysForItsOwnShowingsOnlyAndRecoversFromAFailedLoad) {
  said();
  house->outcome = Outcome::error;
  // With no ad to be had, the new offer reports itself unavailable, which is the '-' at the front
  // of the result.
  const auto offer = Object::create()->add<RewardOffer>();
  std::string outcomes;
  offer->earned.add([&] { outcomes += "+"; });
  offer->unavailable.add([&] { outcomes += "-"; });
  said();
  house->outcome = Outcome::ad;
  // This call earns nothing; it makes the offer load again, now that an ad can be had.
  offer->watch();
  said();
  for (int showing = 0; showing < 2; ++showing) {
    offer->watch();
    // The reward is paid on closing, so right after the second watch there is still only one '+'.
    EXPECT_EQ(std::ranges::count(outcomes, '+'), showing);
    closeAd();
    said();
  }
  // An interstitial is not one of the offer's showings, so closing it adds no '+'.
  ads->ShowInterstitialAd();
  closeAd();
  EXPECT_EQ(outcomes, "-++");
}

}  // namespace
}  // namespace game
