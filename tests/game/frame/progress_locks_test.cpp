/*
 * Checks how rows of buttons and locks follow a progress string in the preferences, in which each
 * character stands for one place of the row. MenuManager shows a row and loads the scene of a
 * pressed button, while TargetManager also writes the string back as targets are finished. The
 * tests build a row without a stage, let a frame pass so that the manager reads its string, and
 * turn the locks back into a string for comparison.
 */
#include "game/frame/menu_manager.h"
#include "game/frame/target_manager.h"
#include "support/world_test.h"

namespace game {
namespace {

class ProgressLocksTest : public WorldTest {
 protected:
  template <class Manager>
  static Ref<Manager> rowOf(int count) {
    // A button and its lock share an index, so both lists must grow together.
    const auto manager = Object::create()->add<Manager>();
    for (int i = 0; i < count; ++i) {
      manager->btns.push_back(Object::create());
      manager->locks.push_back(Object::create());
    }
    return manager;
  }

  // The row as a progress string; '?' where a lock and its button disagree.
  template <class Manager>
  static std::string shown(Ref<Manager> manager) {
    std::string row;
    for (int i = 0; i < manager->locks.count(); ++i) {
      const Obj button = manager->btns[i];
      const bool locked = manager->locks[i]->active();
      // An active lock has to go with a button that cannot be pressed. If the two flags are equal,
      // the pair contradicts itself.
      row += locked == button->get<CanvasGroup>()->interactable ? '?' : locked ? '0' : '1';
    }
    return row;
  }

  static Ref<TargetManager> targets(int count) {
    const auto set = rowOf<TargetManager>(count);
    // The mode is the key of the stored string, so it has to be set before the first frame reads
    // it.
    set->levelMode = "set";
    set->texts = {Object::create(), Object::create()};
    frames();
    return set;
  }
};

TEST_F(ProgressLocksTest, TheMenuShowsWhateverIsStoredAsAPlayableRow) {
  const auto menu = rowOf<MenuManager>(4);
  frames();
  EXPECT_EQ(shown(menu), "1000");
  // Showing the default row does not store it.
  EXPECT_FALSE(prefs().has("level"));

  // The first place is open even for an empty string, an 'x' counts as open, missing places are
  // locked, and characters beyond the four buttons are dropped.
  for (const auto& [stored, row] : {std::pair{"1100", "1100"}, {"1x", "1100"}, {"1010111", "1010"}, {"", "1000"}}) {
    prefs().setString("level", stored);
    menu->LockControl();
    EXPECT_EQ(shown(menu), row) << stored;
  }
}

TEST_F(ProgressLocksTest, NeighboursBobAgainstEachOtherUntilOneIsPressed) {
  addScenes({"first", "second"});
  const auto menu = rowOf<MenuManager>(2);
  menu->isAnimationOn = true;
  menu->levelNames = {"first", "second"};
  menu->btns[1]->setPosition({3, 1});
  // A quarter of the swing brings the buttons to their extremes, 0.225 below and above their own
  // heights of 0 and 1.
  run(kPi / 2);
  EXPECT_TRUE(isNear(menu->btns[0]->position(), {0, -0.225F}, 0.026F));
  EXPECT_TRUE(isNear(menu->btns[1]->position(), {3, 1.225F}, 0.026F));

  const Vec3 moving = menu->btns[0]->position();
  const Vec3 pressed = menu->btns[1]->position();
  menu->LoadLevel(1);
  run(0.25F);
  EXPECT_NE(menu->btns[0]->position(), moving);
  // Only the pressed button stands still while the scene waits to change.
  EXPECT_EQ(menu->btns[1]->position(), pressed);
  run(0.1F);
  EXPECT_EQ(sceneName(), "second");
}

TEST_F(ProgressLocksTest, EachFinishedTargetOpensTheNextAMomentLater) {
  const auto set = targets(6);
  EXPECT_EQ(prefs().getString("set"), "100000");
  EXPECT_TRUE(set->texts[0]->active() && !set->texts[1]->active());

  set->LevelEndCheck();
  run(0.25F);
  // The texts swap at once, but the lock opens between 0.25 and 0.35 seconds after the check.
  EXPECT_EQ(shown(set), "100000");
  EXPECT_TRUE(!set->texts[0]->active() && set->texts[1]->active());
  run(0.1F);
  EXPECT_EQ(shown(set), "110000");

  // Four rounds fill the row from "110000". The last two find nothing left to open and must leave
  // it as it is.
  for (int finished = 0; finished < 6; ++finished) {
    set->HidePop();
    EXPECT_EQ(set->object()->get<CanvasGroup>()->alpha, 0);
    set->LevelEndCheck();
    EXPECT_EQ(set->object()->get<CanvasGroup>()->alpha, 1);
    run(0.4F);
  }
  EXPECT_EQ(prefs().getString("set"), "111111");
}

TEST_F(ProgressLocksTest, TargetsAdvanceByCountFromOddStrings) {
  // The number of open places within the row gives the index to open. "10001" has one in its first
  // three, so index 1 opens and the tail stays; "101" has two, and index 2 is open already, so the
  // gap remains. "000" first gets its opening place.
  for (const auto& [stored, advanced] : {std::pair{"1", "110"}, {"10001", "11001"}, {"000", "110"}, {"101", "101"}}) {
    prefs().setString("set", stored);
    targets(3)->LevelEndCheck();
    EXPECT_EQ(prefs().getString("set"), advanced) << stored;
  }
}

}  // namespace
}  // namespace game
