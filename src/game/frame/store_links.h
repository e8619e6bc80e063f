// The game's pages in the store, and the component behind a "rate us" button that opens the store's own app.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

namespace store {
void openAppPage();
void openPublisherPage();
}  // namespace store

class RateUsControl final : public Component {
 public:
  void RateUs() { world().device().openUrl(url); }

  void onStart() override;

 private:
  std::string url;
};

}  // namespace game
