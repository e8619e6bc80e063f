// The ad network that the game comes with. It works offline and sends nothing anywhere: its ads are pictures of the
// game's own dishes, on two views that scene data builds. One full-screen ad can be open at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/ads/ad_network.h"
#include "game/prelude.h"

namespace game {

class HouseAds final : public AdNetwork {
 public:
  Obj strip;    // the banner
  Obj screen;   // the full-screen ad, which blocks all that lies behind it
  Obj picture;  // on the screen; shows the dishes in turn
  List<Sprite> dishes;

  // How loads turn out, so that tests can play a network that is slow or broken.
  enum class Outcome : std::uint8_t { ad, error, nothing };
  Outcome outcome = Outcome::ad;
  float loadTime = 0;

  // For the screen's buttons. A click is counted and leads nowhere.
  void close();
  void click();

  int timesShown(AdFormat format) const { return shown_.contains(format) ? shown_.at(format) : 0; }

  // Neither matters to ads that never leave the device and do not move on by themselves.
  void setPauseInBackground(bool /*pause*/) override {}
  void configure(const AdConfiguration& /*configuration*/) override {}
  void initialise(CallbackWith<Status> onComplete) override;
  void runOnFrameLoop(Callback task) override;
  Vec2 fullWidthBannerSize() const override;
  std::shared_ptr<BannerAd> createBanner(std::string_view unit, Vec2 size, BannerAd::Edge edge) override;
  void load(const Order& order, CallbackWith<Delivery> onDelivery) override;
  void openInspector(CallbackWith<std::optional<AdError>> onClose) override;

 private:
  class Banner;
  class Poster;

  void passOn(AppState state) { appStateChanged(state); }

  std::shared_ptr<Poster> open_;  // kept here, so that it lives until it is closed whoever lets go of it
  std::map<AdFormat, int> shown_;
  int nextDish_ = 0;
};

}  // namespace game
