// The game's pages in the store, and the component behind a "rate us" button that opens the store's own app. Each
// waits behind the grown-up gate.
#pragma once

#include <string>

#include "game/frame/grown_up_gate.h"
#include "game/prelude.h"

namespace game {

namespace store {
void openAppPage();
void openPublisherPage();
}  // namespace store

class RateUsControl final : public Component {
 public:
  void RateUs() { GrownUpGate::open(url); }

  void onStart() override;

 private:
  std::string url;
};

}  // namespace game
