/*
 * Checks that a reward opens the pressed lock and that it stays open after a restart: SaveOBect
 * takes the pointer's selection, and giveReward hides that lock and stores a 1 under its name
 * followed by its parent's, such as 2Hats.
 */
#include "game/ads/item_lock.h"

#include "support/world_test.h"

namespace game {
namespace {

class ItemLockTest : public WorldTest {
 protected:
  void build() {
    world().build([this] {
      lock = Object::create()->add<ItemLock>();
      const Obj hats = Object::create("Hats");
      // The empty entry in the middle has to be passed over.
      lock->locks = {Object::create("1", hats), Obj{}, Object::create("2", hats)};
      for (Obj* panel : {&lock->Panel1, &lock->Panel2, &lock->VideoNotAvailable}) *panel = Object::create();
      lock->VideoNotAvailable->hide();
    });
  }

  Ref<ItemLock> lock;
};

TEST_F(ItemLockTest, ARewardOpensThePressedLockForGood) {
  build();
  lock->Panel1->hide();
  pointer().selection = lock->locks[2];
  lock->SaveOBect();
  EXPECT_TRUE(lock->Panel1->active());
  lock->giveReward();
  EXPECT_FALSE(lock->Panel1->active() || lock->Panel2->active() || lock->locks[2]->active());
  EXPECT_EQ(prefs().getInt("2Hats"), 1);

  // A stored 2 does not open a lock, so the first one still stands after the restart.
  prefs().setInt("1Hats", 2);
  restart();
  build();
  EXPECT_TRUE(lock->locks[0]->active());
  EXPECT_FALSE(lock->locks[2]->active());
}

TEST_F(ItemLockTest, ARewardForNoLockChangesNothing) {
  build();
  // No lock was saved beforehand, so giveReward throws before it changes a panel or the stored
  // values.
  EXPECT_THROW(lock->giveReward(), GameError);
  EXPECT_TRUE(lock->Panel1->active());
  EXPECT_TRUE(prefs().values().empty());
}

TEST_F(ItemLockTest, TheNoticeTakesBothPanelsWithItAfterTwoSeconds) {
  build();
  lock->videoNotAvailable();
  run(1.9F);
  EXPECT_TRUE(lock->VideoNotAvailable->active() && lock->Panel1->active());
  run(0.2F);
  EXPECT_FALSE(lock->VideoNotAvailable->active() || lock->Panel1->active() || lock->Panel2->active());
}

}  // namespace
}  // namespace game
