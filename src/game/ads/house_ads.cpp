/*
 * Delivers banners and posters after a delay, as `outcome` decides, and plays them on a few shared
 * scene objects. Banners all switch the same strip, while posters take turns on one screen and
 * picture. A poster that shows puts itself in `open_`, which keeps the others from showing until
 * `close` empties it and lets the poster pay its reward and report its end.
 */
#include "game/ads/house_ads.h"

#include <utility>

namespace game {
namespace {

constexpr double kReward = 1;
constexpr float kBannerShare = 0.068F;  // of the screen's height
constexpr const char* kLoadError = "no ad could be had";

}  // namespace

class HouseAds::Banner final : public BannerAd, public std::enable_shared_from_this<Banner> {
 public:
  explicit Banner(Ref<HouseAds> house) : house_(house) {}

  void load(const AdRequest& /*request*/) override {
    // The outcome is taken now, so changing it during the delay does not affect this load. The
    // task's own pointer keeps the banner alive until then.
    house_->after(house_->loadTime, [self = shared_from_this(), outcome = house_->outcome] { self->arrive(outcome); });
  }
  void show() override { setWanted(true); }
  void hide() override { setWanted(false); }
  void destroy() override {
    // Hiding comes first, because `setWanted` no longer touches the strip once `destroyed_` is
    // set.
    hide();
    destroyed_ = true;
  }

 private:
  void arrive(Outcome outcome) {
    if (destroyed_ || outcome == Outcome::nothing) return;
    if (outcome == Outcome::error) return failedToLoad({kLoadError});
    arrived_ = true;
    // A banner hidden while it was loading stays hidden on arrival.
    setWanted(wanted_);
    loaded();
  }

  // The strip may belong to a newer banner by now, so a destroyed one leaves it alone.
  void setWanted(bool wanted) {
    wanted_ = wanted;
    if (arrived_ && !destroyed_) house_->strip->setActive(wanted);
  }

  Ref<HouseAds> house_;
  bool wanted_ = true;
  bool arrived_ = false;
  bool destroyed_ = false;
};

class HouseAds::Poster final : public FullScreenAd, public std::enable_shared_from_this<Poster> {
 public:
  Poster(Ref<HouseAds> house, AdFormat format) : house_(house), format_(format) {}

  bool canShow() const override { return !spent_ && house_ && !house_->open_; }
  void destroy() override { spent_ = true; }

  void show(CallbackWith<double> onReward) override {
    if (!canShow()) return failedToShow({spent_ ? "the ad is used up" : "another ad is open"});
    house_->picture->setSprite(house_->dishes[house_->nextDish_]);
    // With three dishes the index runs 0, 1, 2, 0. The list must not be empty, since its count is
    // the divisor.
    house_->nextDish_ = (house_->nextDish_ + 1) % house_->dishes.count();
    house_->screen->show();
    // A finger that is down already must not go on dragging, or click, behind the ad.
    world().send({.kind = InputEvent::Kind::focusLost});
    // Set before the events below, so their listeners already find `canShow` false.
    house_->open_ = shared_from_this();
    ++house_->shown_[format_];
    spent_ = true;
    onReward_ = std::move(onReward);
    opened();
    impression();
  }

  void finish() {
    onReward_(kReward);
    closed();
  }

 private:
  Ref<HouseAds> house_;
  AdFormat format_;
  CallbackWith<double> onReward_;
  bool spent_ = false;
};

void HouseAds::close() {
  screen->hide();
  // `open_` is emptied before `finish`, so a listener to `closed` can show the next ad at once.
  // The local pointer keeps this poster alive meanwhile.
  if (const auto poster = std::exchange(open_, nullptr)) poster->finish();
}

void HouseAds::click() {
  if (const auto poster = open_) poster->clicked();
}

void HouseAds::initialise(CallbackWith<Status> onComplete) {
  world().appStateChanged.add(this, &HouseAds::passOn);
  runOnFrameLoop([onComplete] { onComplete({.ready = true}); });
}

void HouseAds::runOnFrameLoop(Callback task) {
  after(0, std::move(task));
}

Vec2 HouseAds::fullWidthBannerSize() const {
  return {world().screenSize.x, world().screenSize.y * kBannerShare};
}

std::shared_ptr<BannerAd> HouseAds::createBanner(std::string_view /*unit*/, Vec2 /*size*/, BannerAd::Edge /*edge*/) {
  return std::make_shared<Banner>(this);
}

void HouseAds::load(const Order& order, CallbackWith<Delivery> onDelivery) {
  // Filled when the order is placed, not when it is delivered. For `Outcome::nothing` both members
  // stay empty, yet `onDelivery` is still called, whereas a banner stays silent.
  Delivery delivery;
  if (outcome == Outcome::ad) delivery.ad = std::make_shared<Poster>(this, order.format);
  if (outcome == Outcome::error) delivery.error = {kLoadError};
  after(loadTime, [onDelivery, delivery] { onDelivery(delivery); });
}

void HouseAds::openInspector(CallbackWith<std::optional<AdError>> onClose) {
  runOnFrameLoop([onClose] { onClose(AdError{"house ads have nothing to inspect"}); });
}

}  // namespace game
