// Keeps items covered until they are earned, and remembers for good which ones have been. Pressing a lock opens an
// offer; what is asked in return, and so when giveReward is called, is up to the scene.
#pragma once

#include "game/prelude.h"

namespace game {

class ItemLock final : public Component {
 public:
  static Ref<ItemLock> Instance() { return instance; }

  Obj VideoNotAvailable;  // the notice
  // An unlock is stored under the lock's name joined to its parent's, so each such pair should be unique in the game.
  List<Obj> locks;
  Obj tempOBj;  // the lock that was pressed last
  Obj Panel1;   // the offer
  Obj Panel2;   // closes together with it

  void onWake() override;

  // For a lock's button.
  void SaveOBect();
  // The lock knows no ads, so this does nothing; a RewardOffer does the showing.
  void ShowRewardedAd() {}
  void giveReward();
  // Shows the notice for two seconds, and then closes it with both panels.
  void videoNotAvailable();

 private:
  inline static Ref<ItemLock> instance;

  Routine wait();
};

}  // namespace game
