// Trades one showing of a rewarded ad for whatever the scene binds. It asks for an ad when the scene starts and after
// each try, so it belongs on an object that is shown from the start.
#pragma once

#include "game/prelude.h"

namespace game {

class RewardOffer final : public Component {
 public:
  Event earned;       // when the ad that `watch` opened is closed
  Event unavailable;  // when `watch` has no ad to show

  void onStart() override { requestAd(); }
  // For the watch button.
  void watch();

 private:
  static void requestAd();
  void finishShowing();
};

}  // namespace game
