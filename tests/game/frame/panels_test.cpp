/*
 * Opens, closes and slides panels and checks them in mid-motion as well as at the end.
 * PanelHandler finds a panel by a string key and animates both the veil and the box that is its
 * first child, while PanelControl opens panels of its own beside a handler. The timing matters:
 * requests are repeated while an animation runs, to show that it is neither restarted nor
 * reversed.
 */
#include "game/frame/panels.h"

#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

class PanelsTest : public WorldTest {
 protected:
  Ref<PanelHandler> handler = group(kStage)->add<PanelHandler>();
  Obj panel = veil(kStage, {.hidden = true});
  Obj box = group(panel);
};

TEST_F(PanelsTest, DoublePressesRestartNothing) {
  handler->learnMorePanel = panel;
  handler->ShowPanel("Learn");
  run(0.2F);
  EXPECT_NEAR(box->angle(), 90, 8);
  EXPECT_NEAR(panel->get<Image>()->renderAlpha(), 0.5F, 0.05F);
  // Both requests fall into the opening and are ignored: the box is at rest 0.45 seconds after the
  // first press.
  handler->ShowPanel("Learn");
  handler->HidePanel("Learn");
  run(0.25F);
  EXPECT_EQ(box->scale(), Vec3::all(1));
  EXPECT_EQ(box->angle(), 0);

  handler->HidePanel("Learn");
  run(0.2F);
  // If this second press restarted the closing, the panel would still be active 0.25 seconds
  // later.
  handler->HidePanel("Learn");
  EXPECT_TRUE(panel->active());
  run(0.25F);
  EXPECT_FALSE(panel->active());
}

TEST_F(PanelsTest, AControlOpensItsOwnPanelsAndKnowsNoLearn) {
  handler->learnMorePanel = panel;
  const Ref<PanelControl> control = group(kStage)->add<PanelControl>();
  control->panelHndlr = handler;
  control->bigAdPanel = panel;
  // The handler has a panel for this key, but the control does not pass the key on to it.
  EXPECT_THROW(control->ShowPanel("Learn"), GameError);
  EXPECT_FALSE(panel->active());
  control->ShowPanel("BigAd");
  EXPECT_TRUE(panel->active());
}

TEST_F(PanelsTest, OverlappingSlideOutsEachReturnToTheirOwnPlace) {
  const Obj first = group(kStage, {.at = {1, 2}});
  const Obj second = group(kStage, {.at = {-3, 0}});
  handler->HideObj(first, "x", Ease::linear, 12, 1);
  run(0.5F);
  // Starts while the first slide is half done, so a single remembered place would send one of the
  // two objects to the wrong spot.
  handler->HideObj(second, "y", Ease::linear, -9, 1);
  run(1.1F);
  EXPECT_FALSE(first->active() || second->active());
  EXPECT_EQ(first->position(), Vec3(1, 2));
  EXPECT_EQ(second->position(), Vec3(-3, 0));

  handler->ShowObj(first, "x", Ease::linear, 11, 1);
  run(0.5F);
  EXPECT_TRUE(first->active());
  // It slides in from x = 11 to its place at x = 1 and is at 6 halfway.
  EXPECT_TRUE(isNear(first->position(), {6, 2}, 0.2F));
}

}  // namespace
}  // namespace scenes
