/*
 * Runs a cleaning kit with several tools, whose turns follow the digits of an order string. The
 * fixture wires the drag events of six tools to the kit, and the tests rub or drop a tool and read
 * the alpha of the dirt, the tools on show and the number of completions. In zoom mode the drop
 * counts instead of the rubbing.
 */
#include "game/kits/clean_control.h"

#include "kit_test.h"

namespace scenes {
namespace {

namespace ext = ExtensionMethods;
using kits::CleanControl;

class CleanControlTest : public KitTest {
 protected:
  // Six tools in a row along y = -3, each named by its number; the dirt about (0, 0).
  void build(std::string order, std::function<void(CleanControl&)> fill = {}) {
    world().build([&] {
      props::soundFacade();
      cleaning = group(kStage)->add<CleanControl>();
      for (int n = 0; n < 6; ++n) {
        // The lists filled in this loop run in parallel: entry n of each belongs to tool n, so a
        // new tool needs an entry in all of them.
        cleaning->cleanObjs.push_back(draggable(
            kStage, {-5.F + 2 * static_cast<float>(n), -3}, [this] { cleaning->BeginDrag(pointer().selection); },
            [this] { cleaning->onDrag(); },
            [this] {
              // Both end handlers run on a release whatever the mode, the zoom one first.
              cleaning->EndDragZoom();
              cleaning->EndDrag();
            },
            std::to_string(n)));
        cleaning->hitValues.push_back(1);
        cleaning->fadeValues.push_back(0.5F);
        cleaning->isParticleOnTypes.push_back(false);
        cleaning->cleanParticles.push_back(particles(kStage, {.sprites = {kSquare}}));
        cleaning->soundIds.push_back(0);
      }
      cleaning->cleaningOrder = std::move(order);
      cleaning->isDefaultStart = true;
      cleaning->loader = group(kStage);
      cleaning->bar = group(kStage);
      cleaning->hand = group(kStage);
      cleaning->rewP = particles(kStage, {});
      // Dirt to be taken off starts at alpha 1, and the foam to be put on starts at 0.
      for (List<Obj>* dirt : {&cleaning->dustMinus, &cleaning->dustMinus2, &cleaning->dustPlus}) {
        dirt->push_back(amount(kStage, {0, 0}, dirt == &cleaning->dustPlus ? 0 : 1));
      }
      cleaning->shampMinus.push_back(amount(kStage, {0, 0}, 1));
      cleaning->OnComplete.add([this] { ++completions; });
      // Runs last, so a test can override the defaults above or add dirt before the first frame.
      if (fill) fill(*cleaning);
    });
    frames(2);
  }

  Vec3 toolAt(int n) const { return {-5.F + 2 * static_cast<float>(n), -3}; }
  std::string showing() const {
    std::string shown;
    // Joins the names of all tools on show, so comparing with a single digit also proves that the
    // others are hidden.
    for (const Obj tool : cleaning->cleanObjs) {
      if (tool->shown()) shown += tool->name;
    }
    return shown;
  }
  // Rubs with tool n over the dirt for a few frames.
  void scrub(int n) {
    press(toolAt(n));
    moveTo({0, 0});
    // With a fade of 0.5 these few frames are enough to finish a tool's turn.
    frames(3);
    release({0, 0});
  }

  Ref<CleanControl> cleaning;
  int completions = 0;
};

TEST_F(CleanControlTest, TheToolsComeInTheOrderOfTheDigits) {
  build("0345");
  std::string order;
  for (const int n : {0, 3, 4, 5}) {
    // Read before the rub, so it records the tool whose turn has come rather than the next one.
    order += showing();
    scrub(n);
  }
  EXPECT_EQ(order, "0345");
  EXPECT_EQ(showing(), "");
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(cleaning->curStep, 0);
  // The foam came and went, and took the shampoo under it away as it came.
  EXPECT_EQ(ext::getAlpha(cleaning->dustPlus[0]), 0);
  EXPECT_EQ(ext::getAlpha(cleaning->shampMinus[0]), 0);
}

TEST_F(CleanControlTest, AToolWaitingForItsTurnRubsNothing) {
  build("50");
  // Tool 5 comes first in "50", so tool 0 is dragged here while it is still waiting.
  scrub(0);
  EXPECT_EQ(ext::getAlpha(cleaning->dustMinus[0]), 1);
  scrub(5);
  EXPECT_EQ(showing(), "0");
}

TEST_F(CleanControlTest, ZoomModePicksDirtOnlyWhenTheToolIsLetGo) {
  build("0", [](CleanControl& kit) {
    kit.cleanId = CleanControl::kZoom;
    kit.dustMinus.push_back(amount(kStage, {1.5F, 0}, 1));  // exactly at the reach: never picked
    kit.dustMinus.push_back(amount(kStage, {3, 0}, 1));
  });
  scrub(0);
  EXPECT_FALSE(cleaning->dustMinus[0]->shown());
  EXPECT_TRUE(cleaning->dustMinus[1]->shown());
  EXPECT_EQ(ext::getAlpha(cleaning->dustMinus[1]), 1);
  // A drop at 4.4 is 1.4 from the dirt at 3, inside the reach of 1.5, and 2.9 from the dirt at
  // 1.5, which therefore stays and holds back completion.
  stroke(toolAt(0), {4.4F, 0});
  EXPECT_FALSE(cleaning->dustMinus[2]->shown());
  EXPECT_EQ(completions, 0);
  // Now the drop is 0.1 from the last piece, so it is picked and the kit completes.
  stroke(toolAt(0), {1.6F, 0});
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace scenes
