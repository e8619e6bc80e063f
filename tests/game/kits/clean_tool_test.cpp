/*
 * Exercises a single cleaning tool in its modes: fading dirt out, putting something on, making
 * crumbs fall, picking by drop, and laying shampoo that a finger then rubs in. The fixture wires
 * the tool's drag events to its handlers, and a fill callback sets the mode and the dirt before
 * the first frame. Rubbing advances by frames, so frame counts and fadeValue together decide when
 * a tool finishes. The tests watch completions to make sure an activity ends once, however long
 * the finger goes on.
 */
#include "game/kits/clean_tool.h"

#include "game/kits/rubbing.h"
#include "kit_test.h"

namespace scenes {
namespace {

namespace ext = ExtensionMethods;
using kits::CleanToolBase;
using kits::CleanToolControl;
using kits::CleanToolSetup;

class CleanToolTest : public KitTest {
 protected:
  // A sponge at (-3, 0) and the dirt about (0, 0).
  template <class Tool = CleanToolControl>
  void build(std::function<void(CleanToolBase&)> fill) {
    world().build([&] {
      props::soundFacade();
      const Obj holder = group(kStage, {.name = "holder"});
      // The handlers read tool when they are called, not here, so they can be wired before the
      // component is added a few lines below.
      const Obj sponge = draggable(
          holder, {-3, 0}, [this] { tool->BeginDrag(); }, [this] { tool->onDrag(); },
          [this] {
            tool->EndDragZoom();
            tool->EndDrag();
          });
      tool = sponge->add<Tool>();
      tool->loader = group(kStage, {.hidden = true});
      tool->bar = group(tool->loader);
      tool->hand = group(kStage);
      tool->hitValue = 1;
      tool->defaultStart = true;
      tool->OnComplete.add([this] { ++completions; });
      // Comes after the defaults, so the callback can replace them, as the shampoo tests do with
      // the drag handlers.
      fill(*tool);
    });
    frames(2);
  }

  Ref<CleanToolBase> tool;
  int completions = 0;
};

TEST_F(CleanToolTest, TakingOffEndsWhenTheLastDirtIsGoneAndCompletesOnce) {
  build([](CleanToolBase& kit) {
    for (int i = 0; i < 4; ++i) kit.dust.push_back(amount(kStage, {0.1F * i, 0}, 1));
    kit.fadeValue = 0.25F;
  });
  press({-3, 0});
  moveTo({0, 0});  // each frame takes a quarter off each of the four
  frames(2);
  // The move counts as one frame, so three quarters are gone by now: 3 x 0.25 = 0.75. The next
  // frame takes the rest and completes.
  EXPECT_NEAR(tool->scaleVal, 0.75F, 1e-4F);
  EXPECT_TRUE(tool->loader->shown());
  EXPECT_EQ(completions, 0);
  frames(1);
  EXPECT_EQ(completions, 1);
  // Rubbing goes on after the finish, and neither these frames nor the release may complete a
  // second time.
  frames(5);
  release({0, 0});
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tool->loader->shown());
  EXPECT_EQ(tool->bar->scale().x, kits::kEmptyBar);
  EXPECT_TRUE(isNear(tool->object()->position(), {-3, 0}));
}

TEST_F(CleanToolTest, TheHandheldHumsFromTheFirstRubUntilTheFingerLetsGo) {
  for (const bool hums : {true, false}) {
    SCOPED_TRACE(hums);
    restart();
    // The device's records are emptied for the second pass, so its checks don't see the vibrations
    // of the first.
    device.vibrations.clear();
    device.cancelledVibrations = 0;
    completions = 0;
    build([hums](CleanToolBase& kit) {
      kit.dust.push_back(amount(kStage, {0, 0}, 1));
      // The fade is slow enough to leave dirt behind, so the cancel seen below comes from letting
      // go and not from finishing.
      kit.fadeValue = 0.01F;
      kit.isVibrate = hums;
    });
    press({-3, 0});
    moveTo({0, 0});
    EXPECT_EQ(device.vibrations, hums ? std::vector<int>{kits::kRubVibration} : std::vector<int>{});
    EXPECT_EQ(device.cancelledVibrations, 0);
    release({0, 0});
    EXPECT_EQ(device.cancelledVibrations, hums ? 1 : 0);
  }
}

TEST_F(CleanToolTest, PuttingOnReachesOnlyWhatIsNearerThanTheReach) {
  Obj near;
  Obj edge;
  build([&](CleanToolBase& kit) {
    near = amount(kStage, {0, 0}, 0);
    edge = amount(kStage, {1, 0}, 0);  // exactly at the reach from the tool's point at (0, 0)
    kit.dust = {near, edge};
    kit.isPlusMode = true;
    kit.fadeValue = 0.1F;
  });
  press({-3, 0});
  moveTo({0, 0});
  // 30 frames at 0.1 would add up to 3, so the near piece must stop at exactly 1. One full piece
  // of two gives a scaleVal of 0.5, and the tool never completes.
  frames(30);
  EXPECT_EQ(ext::getAlpha(near), 1);
  EXPECT_EQ(ext::getAlpha(edge), 0);
  EXPECT_EQ(tool->scaleVal, 0.5F);
  EXPECT_EQ(completions, 0);
}

TEST_F(CleanToolTest, FallingDirtCompletesAtNinetyEightPercentOfItsPieces) {
  build([](CleanToolBase& kit) {
    for (int i = 0; i < 50; ++i) {
      const Obj crumb = amount(kStage, {0, 0}, 1);
      crumb->add<kits::FallingBody>();
      kit.dust.push_back(crumb);
    }
    kit.isRigBodyMode = true;
    kit.fadeValue = 1;  // a crumb drops at the second frame of rubbing
  });
  press({-3, 0});
  moveTo({0, 0});
  EXPECT_EQ(tool->dustRigCount, 0);
  frames(1);
  // 49 of 50 is 98 percent. Dropping stops right there, within one frame, so the last crumb never
  // falls.
  EXPECT_EQ(tool->dustRigCount, 49);
  EXPECT_EQ(completions, 1);
  release({0, 0});
  run(1.1F);
  EXPECT_FALSE(tool->dust[0]->shown());
  EXPECT_TRUE(tool->dust[49]->shown());
  EXPECT_LT(tool->dust[0]->position().y, -5);
}

TEST_F(CleanToolTest, ZoomPicksWhatLiesUnderTheDropAndRubsNothing) {
  build([](CleanToolBase& kit) {
    // The pieces lie 2 apart and the reach is 1, so a drop on one of them cannot pick its
    // neighbour.
    for (const float x : {0.F, 2.F, 4.F}) kit.dust.push_back(amount(kStage, {x, 0}, 1));
    kit.cleanId = CleanToolBase::kZoom;
    kit.fadeValue = 0.5F;
    kit.rewP = particles(kStage, {});
  });
  stroke({-3, 0}, {0, 0});
  EXPECT_FALSE(tool->dust[0]->shown());
  stroke({-3, 0}, {2, 0});
  stroke({-3, 0}, {4, 0}, 1);
  EXPECT_EQ(ext::getAlpha(tool->dust[2]), 0);  // the finish clears the dirt
  EXPECT_EQ(completions, 1);
}

// Two stages share one tool: dragging the bottle to the group lays the blobs, after which cleanId
// turns to kShampooFinger and dragging on the group rubs them in. Completion belongs to the second
// stage.
class ShampooTest : public CleanToolTest {
 protected:
  template <class Tool>
  void build() {
    // The base has to be named, because the build declared here hides the inherited one.
    CleanToolTest::build<Tool>([this](CleanToolBase& kit) {
      kit.cleanId = CleanToolBase::kShampooBottle;
      kit.fadeValue = 0.5F;
      kit.shamppastParent = group(kStage, {.at = {3, 0}});
      kit.bloodParent = group(kStage);
      for (const float x : {-0.2F, 0.2F}) {
        const Obj blob = amount(kit.shamppastParent, {x, 0}, 1);
        // Scale 0 stands for a blob not yet laid; the bottle brings it to 1.
        blob->setScale(0);
        // The blob's position is relative to a parent at x = 3, so both it and its stain lie at
        // 2.8 or 3.2.
        amount(kit.bloodParent, {3 + x, 0}, 1);
      }
      ext::EnableDrag(kit.shamppastParent, false);
      box(kit.shamppastParent, {2, 2});
      const auto finger = kit.shamppastParent->add<DragEvents>();
      finger->began.add([this] { tool->BeginDragfinger(); });
      finger->dragged.add([this] { tool->onDragFinger(); });
      finger->ended.add([this] { tool->EndDragFinger(); });
      kit.animShamp = group(kStage, {.hidden = true});
      kit.arrow = group(kStage, {.hidden = true});
      kit.runObj = group(kStage);
      const auto bottle = kit.object()->get<DragEvents>();
      // The base build wired these events to the plain rubbing handlers. They are emptied first,
      // or one drag would run both sets.
      bottle->began = {};
      bottle->dragged = {};
      bottle->ended = {};
      bottle->began.add([this] { tool->BeginDragShamp(tool->object()); });
      bottle->dragged.add([this] { tool->onDragShamp(); });
      bottle->ended.add([this] { tool->EndDragShamp(); });
    });
  }

  // The plain bottle aims at the group of blobs, the refined one at the first blob.
  void layAndRub(float missAt) {
    stroke({-3, 0}, {missAt, 0});  // exactly at the reach: a miss
    EXPECT_EQ(tool->shamppastParent->child(0)->scale().x, 0);
    // 2.9 is within reach of the group at 3 as well as of the first blob at 2.8, so it is a hit
    // for both kinds of bottle.
    stroke({-3, 0}, {2.9F, 0});
    run(2.2F);
    EXPECT_EQ(tool->shamppastParent->child(1)->scale().x, 1);
    EXPECT_EQ(tool->cleanId, CleanToolBase::kShampooFinger);
    EXPECT_TRUE(tool->arrow->shown());
    EXPECT_EQ(completions, 0);
    press({3, 0.9F});
    moveTo({3, 0});
    frames(3);
    release({3, 0});
    EXPECT_EQ(completions, 1);
    // A second finger stroke after the finish must not complete again.
    stroke({3, 0.9F}, {3, 0});
    EXPECT_EQ(completions, 1);
  }
};

TEST_F(ShampooTest, TheBottleLaysTheBlobsAndTheFingerRubsThemInOnce) {
  build<CleanToolControl>();
  // The plain bottle measures to the group at 3, so a drop at 2 is exactly 1 away.
  layAndRub(2);
  EXPECT_EQ(ext::getAlpha(tool->bloodParent->child(0)), 0);
}

TEST_F(ShampooTest, TheRefinedBottleAimsAtTheFirstBlob) {
  build<CleanToolSetup>();
  // Measured to the first blob at 2.8, the drop that just misses is at 1.8.
  layAndRub(1.8F);
}

}  // namespace
}  // namespace scenes
