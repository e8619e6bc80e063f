// What the ad controller needs of an ad network, so that one can be exchanged for another in scene data. Everything
// that a network reports, it reports on the frame loop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

enum class AdFormat : std::uint8_t { banner, interstitial, rewarded, rewardedInterstitial, appOpen };

struct AdError {
  std::string message;
};

struct AdPayment {
  std::string currency;
  std::int64_t value = 0;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

struct AdConfiguration {
  std::optional<bool> childDirected;  // may be left unsaid
  std::vector<std::string> testDevices;
};

class Ad {
 public:
  virtual ~Ad() = default;

  // Gives the ad up; it cannot be shown any more. One that is open stays until it is closed. Harmless to repeat.
  virtual void destroy() = 0;

  Event opened;
  Event closed;
  EventWith<AdPayment> paid;
};

// A strip at the edge of the screen. It appears by itself once it has loaded.
class BannerAd : public Ad {
 public:
  enum class Edge : std::uint8_t { top };

  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;

  Event loaded;
  EventWith<AdError> failedToLoad;
};

// An ad of any other format: it covers the game, and can be shown once.
class FullScreenAd : public Ad {
 public:
  virtual bool canShow() const = 0;
  // The rewarded formats call `onReward` with the amount, before they close.
  virtual void show(CallbackWith<double> onReward) = 0;

  Event impression;
  Event clicked;
  EventWith<AdError> failedToShow;
};

class AdNetwork : public Component {
 public:
  enum class Orientation : std::uint8_t { current, portrait };
  struct Status {
    bool ready = false;
  };
  struct Order {
    AdFormat format;
    std::string_view unit;
    AdRequest request;
    Orientation orientation = Orientation::current;
  };
  // An ad, an error or, from a network that has nothing to offer, neither.
  struct Delivery {
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
  };

  virtual void setPauseInBackground(bool pause) = 0;
  virtual void configure(const AdConfiguration& configuration) = 0;
  virtual void initialise(CallbackWith<Status> onComplete) = 0;
  virtual void runOnFrameLoop(Callback task) = 0;

  // The size, in window pixels, that suits a banner across the whole screen as it is held now.
  virtual Vec2 fullWidthBannerSize() const = 0;
  virtual std::shared_ptr<BannerAd> createBanner(std::string_view unit, Vec2 size, BannerAd::Edge edge) = 0;
  virtual void load(const Order& order, CallbackWith<Delivery> onDelivery) = 0;

  // The network's own view of its ads, for developers.
  virtual void openInspector(CallbackWith<std::optional<AdError>> onClose) = 0;

  EventWith<AppState> appStateChanged;
};

}  // namespace game
