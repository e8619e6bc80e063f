/*
 * Builds a small activity of three draggable steps and follows it from the first touch to the
 * stored result. Drag events on each step call the activity, which moves the step to another
 * parent, measures its distance to the target and puts it back. GotoNextstep passes the arrow and
 * the right to be touched along the row. Grade and progress come from the preferences and must be
 * stored before the build, because the activity picks its popup as it is built.
 */
#include "game/frame/scene_activity.h"

#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

class SceneActivityTest : public WorldTest {
 protected:
  // Three steps that can be dragged, side by side, and a drop target at (4, 2).
  void build() {
    // Everything is wired inside one build, so the activity finds its lists and objects filled
    // when it wakes.
    world().build([&] {
      activity = group(kStage)->add<SceneActivity>();
      shelf = group(kStage);
      for (const float x : {-4.F, -2.F, 0.F}) {
        const Obj step = group(shelf, {.at = {x, 0}});
        circle(step, 0.5F);
        const auto events = step->add<DragEvents>();
        // The step is bound as an argument, since BeginDrag has to know which object is being
        // picked up.
        events->began.add(activity, &SceneActivity::BeginDrag, step);
        events->dragged.add(activity, &SceneActivity::onDrag);
        events->ended.add(activity, &SceneActivity::EndDrag);
        activity->objs.push_back(step);
      }
      for (int grade = 0; grade < 4; ++grade) activity->popups.push_back(group(kStage));
      activity->arrow = group(kStage, {.hidden = true});
      activity->hand = group(kStage);
      activity->nextBtn = group(kStage, {.hidden = true});
      activity->dragParent = group(kStage);
      activity->dragEndObj = group(kStage, {.at = {4, 2}});
      activity->hitValue = 1;
      activity->startPos = group(kStage, {.at = {0, -4}});
      activity->bg = image(kStage, {});
      activity->bgSprs = {kSquare, kTall};
      activity->Doors = {image(kStage, kSquare), image(kStage, kSquare)};
      activity->isFinalLevel = true;
    });
  }

  // Asks what a finger would reach at the middle of the step. The circles have a radius of 0.5 and
  // stand 2 apart, so no neighbour covers that point.
  bool canTouch(int step) const { return Pointer::hitAt(activity->objs[step]->position().xy()).reacts; }

  Ref<SceneActivity> activity;
  Obj shelf;
};

TEST_F(SceneActivityTest, OnlyTheStepUnderTheArrowCanBeTouched) {
  build();
  for (int step = 0; step < 3; ++step) {
    for (int other = 0; other < 3; ++other) EXPECT_EQ(canTouch(other), other == step);
    EXPECT_EQ(activity->arrow->position(), activity->objs[step]->position());
    EXPECT_FALSE(activity->nextBtn->shown());
    activity->GotoNextstep();
  }
  // The button appears only after the third step has been passed.
  EXPECT_TRUE(activity->nextBtn->shown());
}

TEST_F(SceneActivityTest, AStepsPopupTakesOverFromItsObject) {
  build();
  activity->GotoNextstep();
  activity->ShowPopup();
  EXPECT_TRUE(activity->popups[1]->shown());
  EXPECT_FALSE(activity->arrow->shown());
  // Step 1 was the one that could be touched until its popup came.
  EXPECT_FALSE(canTouch(1));
}

TEST_F(SceneActivityTest, TheGradeChoosesPopupBackgroundAndProgress) {
  struct Case {
    std::optional<int> grade;
    std::string storedLevel;
    int popup;
    int background;
    std::string levelFin;
    std::string level;
  };
  // A missing or unknown grade shows popup 3 but counts as place 0 in the progress. Grade 1 marks
  // place 1 as finished and opens place 2, so "1000" becomes "1010". Grade 3 is the last place and
  // opens nothing more. A short string is filled up to four places, the tail of a longer one is
  // kept, and the first place is opened if it was not.
  for (const Case& c : {Case{{}, "1000", 3, 0, "1000", "1100"}, Case{1, "1000", 1, 1, "0100", "1010"},
                        Case{3, "1000", 3, 0, "0001", "1000"}, Case{-7, "1", 3, 0, "1000", "1100"},
                        Case{99, "100011", 3, 0, "1000", "110011"}, Case{{}, "0000", 3, 0, "1000", "1100"}}) {
    SCOPED_TRACE(c.grade.value_or(-1));
    restart();
    // Without this, the grade of one case would still be there for the next, which may need it
    // missing.
    prefs() = {};
    prefs().setString("level", c.storedLevel);
    if (c.grade) prefs().setInt("Grade", *c.grade);
    build();
    for (int popup = 0; popup < 4; ++popup) EXPECT_EQ(activity->popups[popup]->shown(), popup == c.popup);
    EXPECT_EQ(activity->bg->sprite(), activity->bgSprs[c.background]);
    activity->LevelFinished1();
    EXPECT_EQ(prefs().getString("levelFin"), c.levelFin);
    EXPECT_EQ(prefs().getString("level"), c.level);
  }
}

TEST_F(SceneActivityTest, ADraggedObjectGoesBackToItsPlaceAndParentAndAHitHidesIt) {
  build();
  int drops = 0;
  activity->dropped.add([&] { ++drops; });
  const Obj step = activity->objs[0];
  // The target is at (4, 2), and a drop must be nearer than 1.
  for (const auto& [x, hit] : {std::pair{2.9F, false}, {3.F, false}, {3.1F, true}}) {
    const Vec3 to{x, 2};
    press({-4, 0});
    moveTo(to);
    EXPECT_EQ(step->parent(), activity->dragParent);
    EXPECT_FALSE(activity->hand->shown());
    release(to);
    // It is the first child again, so the step also regains its place among its siblings.
    EXPECT_EQ(shelf->child(0), step);
    EXPECT_TRUE(isNear(step->position(), {-4, 0}));
    // A hit returns the step to its place like a miss does, and hides it as well.
    EXPECT_EQ(step->shown(), !hit);
    EXPECT_EQ(drops, hit ? 1 : 0);
  }
}

TEST_F(SceneActivityTest, EveryMotionWithFunRunsOneMoreActivity) {
  build();
  std::string ran;
  for (const char name : {'a', 'b', 'c'}) activity->activities.emplace_back().add([&ran, name] { ran += name; });
  activity->MoveObjWithFun(activity->objs[0]);
  activity->HideObjWithFun(activity->objs[1]);
  activity->MoveToObj(activity->objs[2]);
  run(1.1F);
  // The two moves with "Fun" in their names use up one entry each, in order. MoveToObj uses none,
  // so the third is left.
  EXPECT_EQ(ran, "ab");
  EXPECT_TRUE(isNear(activity->objs[0]->position(), {-4, 0}));
  EXPECT_EQ(activity->objs[1]->scale(), Vec3{});
  EXPECT_TRUE(isNear(activity->objs[2]->position(), {0, -4}));
}

TEST_F(SceneActivityTest, TheDoorsOpenBeforeTheTitleComes) {
  addScenes({"HomeTitle"});
  build();
  activity->opendoor();
  // Halfway through their second the doors must be half filled, with the scene still unchanged.
  run(0.5F);
  for (const Obj door : activity->Doors) EXPECT_NEAR(door->get<Image>()->fill, 0.5F, 0.03F);
  run(0.6F);
  EXPECT_EQ(sceneName(), "HomeTitle");
}

}  // namespace
}  // namespace scenes
