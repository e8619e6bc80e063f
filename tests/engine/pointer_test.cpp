/*
 * Checks how fingers reach objects: who gets a press, who keeps it and what ends it. Items report
 * to the probes' news, and buttons add themselves to `clicked`. Most tests use press, moveTo and
 * release at world positions. Those that need several events in one frame send them to the world
 * directly, in pixels, and then run a single frame.
 */
#include "engine/probe.h"

namespace engine {
namespace {

class PointerTest : public ProbeTest {
 protected:
  Ref<Button> countingButton(Vec3 at = {}, Obj parent = {}) {
    const auto button = panel({1, 1}, at, parent)->object()->add<Button>();
    // Stores the pointer's selection rather than the button itself, so the tests also check that
    // the clicked button is the one selected.
    button->onClick.add([this] { clicked.push_back(pointer().selection); });
    return button;
  }

  std::vector<Obj> clicked;
};

TEST_F(PointerTest, APressGoesToTheFrontMostHandler) {
  item("front")->setOrder(2);
  item("back");
  const Obj bare = placed("bare");
  bare->add<BoxShape>();
  // This is in front of both items but handles nothing, so the press passes through it. So does
  // the backdrop, until it blocks.
  bare->setOrder(5);
  const auto backdrop = panel({9, 9});
  backdrop->object()->setLayer(Layer::panel);
  tap(Vec3{});
  EXPECT_EQ(news(), "front:press front:drag front:release");

  backdrop->blocks = true;
  tap(Vec3{});
  EXPECT_EQ(news(), "");
}

TEST_F(PointerTest, TheReleaseArrivesUnlessTheObjectWasHidden) {
  const Obj jug = item("jug");
  press({});
  jug->disable<Shape>();
  frames();
  // Switching the shape off does not end the hold: the jug still gets a drag in each frame, and
  // losing focus brings its release.
  touch(InputEvent::Kind::focusLost, {});
  EXPECT_EQ(news(), "jug:press jug:drag jug:drag jug:release");

  jug->enable<Shape>();
  press({});
  jug->hide();
  // Hiding ends the hold for good. Showing the jug again at once does not give it back, so the
  // finger's release tells it nothing.
  jug->show();
  news();
  release({});
  EXPECT_EQ(news(), "");
}

TEST_F(PointerTest, APalmBlocksNothingAndASecondFingerStealsNothing) {
  const Obj jug = item("jug");
  item("egg", {3, 0});
  // The first finger lands on nothing and so leaves the jug free for the second. While the jug is
  // held, the third gets no hold on the egg.
  press({-4, -4}, 1);
  press({}, 2);
  press({3, 0}, 3);
  release({-4, -4}, 1);
  release({3, 0}, 3);
  moveTo({20, 1}, 2);
  EXPECT_EQ(pointer().held(), jug);
  EXPECT_EQ(news().find("egg"), std::string::npos);
  // The position stops at the view's edge: half of 1280 pixels at 72 a unit is 80/9.
  EXPECT_TRUE(isNear(pointer().position(), {80.F / 9, 1}));
}

TEST_F(PointerTest, AButtonActsOnAReleaseNearItEvenWithinOneFrame) {
  const Obj button = countingButton()->object();
  press({});
  EXPECT_TRUE(button->flourish.pressed);
  // Four units away is too far from a button one unit wide, so this is no click. A cancelled press
  // is none either, and it also clears the pressed look.
  release({4, 0});
  press({});
  touch(InputEvent::Kind::cancel, {});
  EXPECT_TRUE(clicked.empty());
  EXPECT_FALSE(button->flourish.pressed);

  // A click needs no game time to pass, and the down and up below reach the button in one frame.
  // Pixel (640, 360) is the world's origin.
  world().timeScale = 0;
  world().send({InputEvent::Kind::down, {640, 360}});
  world().send({InputEvent::Kind::up, {640, 360}});
  frames();
  EXPECT_EQ(clicked, std::vector{button});
}

// A panel's button puts the panel away, and in that same frame a palm comes down where the panel was: it lies on
// whatever the panel hid, which the child never saw, and presses nothing. Its next touch there does.
TEST_F(PointerTest, AFingerLandsOnWhatTheScreenShowedWhenItCameDown) {
  const Obj behind = countingButton({-3, 0})->object();
  const auto veil = panel({9, 9});
  veil->blocks = true;
  veil->object()->setLayer(Layer::panel);
  const Ref<Button> stay = countingButton({}, veil->object());
  stay->onClick.add([veil] { veil->object()->hide(); });
  // World events carry pixels: (-3, 0) becomes 640 - 3 * 72 = 424 across and 360 down.
  const auto pixel = [](Vec3 at) { return world().camera().toPixels()(at.xy()); };

  press({});
  world().send({InputEvent::Kind::up, pixel({}), 0});
  world().send({InputEvent::Kind::down, pixel({-3, 0}), 1});
  // Both events are handled here in the order sent, so the veil is already hidden when the second
  // finger's turn comes.
  frames();
  EXPECT_FALSE(pointer().held());
  release({-3, 0}, 1);
  EXPECT_EQ(clicked, std::vector{stay->object()});

  tap(Vec3{-3, 0});
  EXPECT_EQ(clicked, (std::vector{stay->object(), behind}));
}

// A jug that is held arms the bowl it pours into, and its release disarms it. A second finger that comes down on the
// bowl in the frame of that release saw the bowl take presses, but it no longer does: the finger presses nothing.
TEST_F(PointerTest, AFingerPressesNothingThatWasSwitchedOffSinceItCameDown) {
  const Obj jug = item("jug");
  const Obj bowl = item("bowl", {3, 0});
  jug->get<Probe>()->react = [bowl](const std::string& what) {
    if (what == "press") bowl->enable<Shape>();
    if (what == "release") bowl->disable<Shape>();
  };
  // The bowl starts switched off; the jug's press below switches it on a frame before the second
  // finger comes down.
  bowl->disable<Shape>();
  const auto pixel = [](Vec3 at) { return world().camera().toPixels()(at.xy()); };

  press({});
  world().send({InputEvent::Kind::up, pixel({}), 0});
  world().send({InputEvent::Kind::down, pixel({3, 0}), 1});
  frames();
  EXPECT_FALSE(pointer().held());
  EXPECT_EQ(news().find("bowl"), std::string::npos);
}

TEST_F(PointerTest, ACanvasGroupSwallowsOrLetsThrough) {
  const Obj behind = countingButton()->object();
  const auto group = placed("group")->add<CanvasGroup>();
  countingButton({}, group->object());
  // The group's button no longer acts but still stops the press, so the first tap clicks nothing.
  // Only when the group stops blocking does a tap reach the button behind.
  group->interactable = false;
  tap(Vec3{});
  group->blocksPointer = false;
  tap(Vec3{});
  EXPECT_EQ(clicked, std::vector{behind});
}

TEST_F(PointerTest, AListTakesOverDragsAlongItAndKeepsItsBarInStep) {
  const auto window = panel({2, 4});
  window->clipsChildren = true;
  const auto list = window->object()->add<ScrollList>();
  list->content = placed("content", {}, window->object());
  list->range = 4;
  list->bar = placed("bar")->add<Scrollbar>();
  countingButton({}, list->content);
  countingButton({0, -3}, list->content);
  // The window shows y from -2 to 2, so the button at -3 is clipped away and cannot be tapped.
  tap(Vec3{0, -3});
  EXPECT_EQ(list->bar->value(), 1);

  press({});
  moveTo({0, 0.5F});
  moveTo({0, 1.5F});
  run(0.5F);
  release({0, 1.5F});
  EXPECT_TRUE(clicked.empty());
  // The value starts at 1, at the top. It falls by a quarter, which is 1 unit of the range of 4:
  // the move from 0.5 to 1.5 scrolls, and the first half unit does not.
  EXPECT_NEAR(list->bar->value(), 0.75F, 1e-3);

  list->bar->setValue(0);
  frames();
  // At value 0 the content has moved up by the whole range, which brings the second button from -3
  // to 1.
  tap(Vec3{0, 1});
  EXPECT_EQ(clicked, std::vector{list->content->child(1)});
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndClamps) {
  const auto slider = panel({4, 1})->object()->add<Slider>();
  slider->travel = 4;
  int changes = 0;
  slider->onChange.add([&changes] { ++changes; });
  press({1, 0});
  // The travel runs from -2 to 2, so x = 1 gives (1 + 2) / 4.
  EXPECT_NEAR(slider->value(), 0.75F, 1e-3);
  moveTo({7, 3});
  release({8, 3});
  EXPECT_EQ(slider->value(), 1);
  // The release lies further out but the value is already 1, so it brings no third change.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace engine
