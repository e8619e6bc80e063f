/*
 * Walks through the toy shop scene by tapping its objects, found by name. A test launches the shop
 * with a chosen ad outcome, asks for a toy through its present and the watch button, and checks
 * the presents, the offer or the current scene. Preferences outlive a launch, so a test can set
 * progress beforehand or launch twice to check what was saved.
 */
#include <algorithm>

#include "game/ads/ad_controller.h"
#include "game/ads/house_ads.h"
#include "scenes/catalogue.h"
#include "support/world_test.h"

namespace game {
namespace {

class ToyShopTest : public WorldTest {
 protected:
  // The outcome is set after restart, on the controller that exists from then on, and before the
  // shop opens.
  void launch(HouseAds::Outcome ads = HouseAds::Outcome::ad) {
    scenes = scenes::catalogue();
    restart();
    AdController::Instance->object()->get<HouseAds>()->outcome = ads;
    world().open(*scenes.byId("frame/shop"));
    run(0.5F);
  }
  static Obj present(std::string_view toy) { return world().find(toy)->find("present"); }
  static void askFor(std::string_view toy) {
    tap(present(toy)->position() + Vec3{0, 1});
    // The offer needs time to appear before its watch button is looked up.
    run(0.5F);
    tap(world().find("watch"));
  }
};

TEST_F(ToyShopTest, AnUnwrappedToyIsStillThereAfterARestart) {
  launch();
  askFor("Drum");
  tap(world().find("closeAd"));
  launch();
  EXPECT_FALSE(present("Drum")->active());
  EXPECT_TRUE(present("Teddy")->active());
}

TEST_F(ToyShopTest, TheOutfitOpensOnlyOnceThePicnicIsFinished) {
  // The two progress strings differ in their second digit: with 0 the tap leaves the shop open,
  // with 1 it leads to the outfit scene.
  for (const auto& [progress, scene] : {std::pair{"1000", "frame/shop"}, {"1100", "playroom/outfit"}}) {
    prefs().setString("level", progress);
    launch();
    tap(world().find("outfit"));
    run(0.4F);
    EXPECT_EQ(world().scene()->id, scene);
  }
}

TEST_F(ToyShopTest, WithoutAnAdThePresentStaysWrappedAndTheShopComesBack) {
  launch(HouseAds::Outcome::nothing);
  // The second attempt proves that a failed ad leaves the present ready to be asked for again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    askFor("Train");
    EXPECT_TRUE(world().find("noVideo"));
    run(2.1F);
    EXPECT_FALSE(world().find("offer"));
  }
  EXPECT_TRUE(present("Train")->active());
}

TEST_F(ToyShopTest, TheOfferShadesTheWholeShopGearIncluded) {
  launch();
  const Vec2 gear = world().find("settings")->position().xy();
  // Without this check the last one could pass even if the gear had never been reachable.
  ASSERT_EQ(Pointer::hitAt(gear).object, world().find("settings"));
  tap(present("Teddy")->position() + Vec3{0, 1});
  run(0.5F);
  EXPECT_TRUE(Pointer::hitAt(gear).object->isWithin(world().find("offer")));
}

TEST_F(ToyShopTest, TheSoundButtonSilencesTheMusic) {
  const auto musicPlays = [] { return std::ranges::any_of(world().voices(), &Voice::isMusic); };
  launch();
  ASSERT_TRUE(musicPlays());
  tap(world().find("sound"));
  EXPECT_FALSE(musicPlays());
}

}  // namespace
}  // namespace game
