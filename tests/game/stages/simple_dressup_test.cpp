/*
 * Drags the props of a small dress-up panel and checks what the dressed part and its helper
 * objects then show. Opening builds a fresh world holding the panel and two props, and a drop
 * sends one prop through the panel's three drag handlers. Tests then run time forward in short
 * steps to look at fills, hints and endings halfway. Preferences outlast a reopening, so one
 * opening can read what an earlier one saved.
 */
#include "game/stages/dressup/simple_dressup.h"

#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

// Two styles of two props each.
constexpr std::array<Picture, 4> kLooks{
    {{"look/0", 100, 100}, {"look/1", 100, 100}, {"look/2", 100, 100}, {"look/3", 100, 100}}};

class SimpleDressupTest : public WorldTest {
 protected:
  // The configure step runs last in the build but before the first frame, so it can replace any
  // default set above it.
  void open(const std::function<void()>& configure = [] {}) {
    restart();
    world().build([&] {
      group(kStage, {.name = "SettingPanel"})->add<SettingsManager>();
      const Obj screen = canvas("screen");
      panel = group(screen, {.at = {300, 0}})->add<SimpleDressup>();
      panel->levelMode = "Hat";
      panel->isDefaultStart = panel->isSprChangeMode = true;
      panel->hitValue = 1;
      panel->partTotalSprs = kLooks;
      panel->movePoses = {group(screen, {.at = {900, 0}}), group(screen, {.at = {400, 0}})};
      panel->rewP = particles(kStage, {});
      for (Obj* piece : {&panel->partDummy, &panel->part, &panel->runObj, &panel->hand, &panel->doneBtn}) {
        *piece = image(screen, kSquare, {.hidden = true});
      }
      for (const int index : {0, 1}) {
        const Obj prop = image(panel->object(), {}, {.name = std::to_string(index), .at = {0, index ? 150.F : 0}});
        prop->add<CanvasGroup>();
        const auto events = prop->add<DragEvents>();
        events->began.add(panel, &SimpleDressup::BeginDrag, prop);
        events->dragged.add(panel, &SimpleDressup::Drag);
        events->ended.add(panel, &SimpleDressup::EndDrag);
        panel->panelProps.push_back(prop);
      }
      configure();
    });
    frames();
  }

  // The drag starts from where the prop lies now. Its default end, the origin, is close enough to
  // count as a hit; with hitValue at 1, an end at x = 1.1 is a miss.
  void drop(int index, Vec3 at = {}) { drag(panel->panelProps[index]->position(), at); }

  Ref<SimpleDressup> panel;
};

// Style s begins at look 2 * s, so a stored 1 gives the first prop look 2. Stored 2 and -1 name no
// style, and the second style shows for them too.
TEST_F(SimpleDressupTest, ShowsTheStoredStyleIfThereIsSuchAOne) {
  for (const auto& [stored, firstLook] : {std::pair{0, 0U}, {1, 2U}, {2, 2U}, {-1, 2U}}) {
    prefs().setInt("Hat", stored);
    open();
    EXPECT_EQ(panel->panelProps[0]->sprite(), Sprite(kLooks.at(firstLook))) << stored;
  }
}

TEST_F(SimpleDressupTest, EachLookFillsInOverTheLast) {
  open();
  drop(1, {1.1F, 0});
  EXPECT_FALSE(panel->doneBtn->active() || panel->runObj->active() || panel->hand->active());
  EXPECT_EQ(panel->panelProps[1]->get<CanvasGroup>()->alpha, 1);

  drop(1);
  EXPECT_TRUE(panel->partDummy->active() && panel->doneBtn->active());
  EXPECT_EQ(panel->partDummy->sprite(), Sprite(kSquare));
  // With the 0.5 s below, this makes 1.2 s since the first drop: its one-second fill is over while
  // the second is half done. The dummy must stay until the second fill ends, as it holds the look
  // being covered.
  run(0.7F);
  drop(0);
  run(0.5F);
  EXPECT_TRUE(panel->partDummy->active()) << "the first fill's end has passed";
  EXPECT_EQ(panel->partDummy->sprite(), Sprite(kLooks[3]));
  EXPECT_EQ(panel->part->sprite(), Sprite(kLooks[2]));
  EXPECT_NEAR(panel->part->get<Image>()->fill, 0.5F, 0.05F);
  run(0.6F);
  EXPECT_FALSE(panel->partDummy->active());
}

TEST_F(SimpleDressupTest, PopsAndAnimatesWithoutADummy) {
  open([&] {
    panel->partDummy = {};
    panel->isPopMode = true;
    panel->dragSprs = {kTall, kTall};
    panel->endAnimObj = image(kStage, {}, {.hidden = true});
    panel->endAnimObj->add<Animator>()->add(Clip("Anim").lasting(1));
  });
  drop(0);
  EXPECT_LT(panel->part->scale().x, 0.5F);
  EXPECT_EQ(panel->runObj->sprite(), Sprite(kTall));
  EXPECT_EQ(panel->endAnimObj->sprite(), Sprite(kTall));
  EXPECT_TRUE(panel->endAnimObj->get<Animator>()->isPlaying());
}

TEST_F(SimpleDressupTest, WearsTheStoredChoiceIfThereIsSuchAOne) {
  const auto remembering = [&] {
    panel->isSpriteGetMode = panel->isSpriteSetMode = true;
    panel->partSprs = {kLooks[2], kLooks[3]};
  };
  open(remembering);
  drop(1);
  open(remembering);
  EXPECT_EQ(panel->part->sprite(), Sprite(kLooks[3]));
  // The two choices are 0 and 1, so 2 names none and the part wears the first.
  prefs().setInt("DecorPartsHat", 2);
  open(remembering);
  EXPECT_EQ(panel->part->sprite(), Sprite(kLooks[2]));
}

TEST_F(SimpleDressupTest, AQuickChildGetsNoStrayHintAndOneEnding) {
  int completions = 0;
  open([&] {
    panel->isFirstMove = panel->isLastHide = true;
    panel->OnComplete.add([&completions] { ++completions; });
  });
  drop(0);
  run(1.2F);
  EXPECT_FALSE(panel->hand->active());

  panel->FromDone();
  drop(0);
  EXPECT_FALSE(panel->doneBtn->active());
  // The ending falls between 1.5 and 1.8 s of running after this drop, and comes once.
  run(1.5F);
  EXPECT_EQ(completions, 0);
  run(0.3F);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(panel->object()->active());
}

}  // namespace
}  // namespace scenes
