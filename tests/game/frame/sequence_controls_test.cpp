/*
 * Plays small activity controls in a test world: a path of points, a tap sequence, a move, a
 * clip-driven step and a swipe. The tests build a control with its helper objects, send it taps,
 * strokes or elapsed time, and read back what is shown and which events were raised. Controls with
 * defaultStart begin by themselves, the others wait for their start call. Event handlers append to
 * a counter or string in the test, so a missing or repeated event shows up as a wrong total.
 */
#include "game/frame/sequence_controls.h"

#include "game/frame/path_anim_control.h"
#include "game/frame/swipe_control.h"
#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

using SequenceControlsTest = WorldTest;

TEST_F(SequenceControlsTest, APathHidesEveryPointButTheLastAndFillsItsLine) {
  const auto path = group(kStage)->add<PathAnimControl>();
  for (const float x : {1.F, 2.F, 3.F, 4.F}) path->poses.push_back(group(kStage, {.at = {x, 0}, .angle = 10 * x}));
  path->line = image(kStage, kSquare, {.hidden = true});
  path->animSpeed = 2;
  path->isScissor = true;
  int ends = 0;
  path->Oncomplete.add([&] { ++ends; });
  path->StartAnimation();

  // The points are sampled at 0.55, 1.05 and 1.55 s, while still shown, and 0.15 s later, at 0.7,
  // 1.2 and 1.7 s, when they must be gone. Changing one wait shifts the later samples too.
  run(0.55F);
  for (int point = 0; point < 3; ++point) {
    EXPECT_TRUE(path->poses[point]->shown());
    EXPECT_NEAR(path->object()->angle(), path->poses[point]->angle(), 0.01F);
    run(0.15F);
    EXPECT_FALSE(path->poses[point]->shown());
    if (point == 1) {
      EXPECT_NEAR(path->line->get<Image>()->fill, 0.55F, 0.03F);
    }
    if (point < 2) run(0.35F);
  }
  run(1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(path->poses[3]->shown());
  EXPECT_EQ(path->line->get<Image>()->fill, 1);
  EXPECT_FALSE(path->object()->shown());
}

TEST_F(SequenceControlsTest, ATapSequenceShowsEachSpriteAndThenIgnoresTapsUntilItIsStartedAgain) {
  Ref<MyClickControl> taps;
  int ends = 0;
  world().build([&] {
    taps = image(kStage, {}, {.scale = 0.01F})->add<MyClickControl>();
    taps->sprs = {kSquare, kTall};
    taps->arrow = group(kStage, {.hidden = true});
    taps->doneBtn = group(kStage, {.hidden = true});
    taps->OnComplete.add([&] { ++ends; });
  });
  // No StartClick has been called yet, so this tap must have no effect.
  taps->MyClick();
  EXPECT_FALSE(taps->doneBtn->shown());

  for (const int round : {1, 2}) {
    taps->StartClick();
    taps->MyClick();
    EXPECT_EQ(taps->object()->sprite(), Sprite(kSquare));
    EXPECT_TRUE(taps->arrow->shown() && taps->doneBtn->shown());
    // Two sprites but three taps a round: the surplus tap must neither move on from kTall nor add
    // a second completion, so ends is 1 after the first round and 2 after the second.
    for (int tap = 0; tap < 2; ++tap) taps->MyClick();
    EXPECT_EQ(taps->object()->sprite(), Sprite(kTall));
    EXPECT_FALSE(taps->arrow->shown());
    EXPECT_EQ(ends, round);
  }
}

TEST_F(SequenceControlsTest, ATapSequenceThatStartsByItselfPopsInToItsOwnSize) {
  Ref<MyClickControl> taps;
  world().build([&] {
    taps = image(kStage, kSquare, {.scale = 2})->add<MyClickControl>();
    taps->defaultStart = true;
  });
  // The object is built at scale 2 but is already below 1 before time runs; it must then grow back
  // to 2, its own size, and not to 1.
  EXPECT_LT(taps->object()->scale().x, 1);
  run(1.1F);
  EXPECT_EQ(taps->object()->scale().x, 2);
  EXPECT_TRUE(taps->isClickable && taps->object()->get<CanvasGroup>()->interactable);
}

TEST_F(SequenceControlsTest, AMoveCanEndItsActivity) {
  Ref<MyMoveControl> move;
  world().build([&] {
    move = group(kStage)->add<MyMoveControl>();
    move->startPos = group(kStage, {.at = {-2, 0}});
    move->endPos = group(kStage, {.at = {2, 4}});
    move->nextBtn = group(kStage, {.hidden = true});
    move->moreBtn = group(kStage, {.hidden = true});
    move->defaultStart = true;
    move->OnComplete.add(move, &MyMoveControl::LevelFinished1);
  });
  // Halfway between (-2, 0) and (2, 4) is (0, 2), so the move is about half done at 0.5 s and has
  // ended by 1.1 s.
  run(0.5F);
  EXPECT_TRUE(isNear(move->object()->position(), {0, 2}, 0.1F));
  EXPECT_FALSE(move->nextBtn->shown());
  run(0.6F);
  EXPECT_TRUE(move->nextBtn->shown() && move->moreBtn->shown());
}

TEST_F(SequenceControlsTest, AClipsEventsRaiseOnlyTheFirstNextStep) {
  std::string raised;
  const Obj actor = group(kStage);
  const auto events = actor->add<ObjAnimControl>();
  // The second step has a listener too, so a clip event that advanced to NextStep[1] would show as
  // "second " in the string.
  events->NextStep.resize(2);
  events->NextStep[0].add([&] { raised += "first "; });
  events->NextStep[1].add([&] { raised += "second "; });
  animate(actor, Clip("act")
                     .position(actor, {{0, {}}, {1, {1, 0}}})
                     .event(0.5F, callback(events, &ObjAnimControl::GotoNextStep))
                     .event(1, callback(events, &ObjAnimControl::GotoNextStep)))
      ->play();
  run(0.6F);
  EXPECT_EQ(raised, "first ");
  run(0.5F);
  EXPECT_EQ(raised, "first first ");
}

TEST_F(SequenceControlsTest, OnlyAStrokeNearAWantedDirectionIsASwipe) {
  const auto swipe = group(kStage)->add<SwipeControl>();
  swipe->Up = swipe->Down = swipe->Right = true;
  std::string seen;
  swipe->SwipeUp.add([&] { seen += "up"; });
  swipe->SwipeDown.add([&] { seen += "down"; });
  // Left is not among the wanted directions, yet it has a listener, so that the stroke to (-3, 0)
  // would be noticed if it raised SwipeLeft.
  swipe->SwipeLeft.add([&] { seen += "left"; });
  swipe->SwipeRight.add([&] { seen += "right"; });
  // The slant decides: (1, 2) is about 27 degrees off the vertical and counts as up, while (1.2,
  // 2) is about 31 degrees off and counts as nothing. A stroke of no length has no direction.
  const std::pair<Vec3, std::string> strokes[] = {{{1, 2}, "up"}, {{-1, -2}, "down"}, {{3, -1}, "right"}, {{-3, 0}, ""},
                                                  {{2, 2}, ""},   {{1.2F, 2}, ""},    {{0, 0}, ""}};
  for (const auto& [to, expected] : strokes) {
    drag({}, to);
    // The exchange empties the string, so one stroke's result cannot leak into the next check.
    EXPECT_EQ(std::exchange(seen, ""), expected) << testing::PrintToString(to);
  }
}

}  // namespace
}  // namespace scenes
