/*
 * Checks which objects hear that two shapes meet, stay together or part. The fixture lays a jug
 * with a Body over a bowl without one, both unit squares. step() runs frames up to the next
 * contact step and returns the reports gathered.
 */
#include "engine/probe.h"

namespace engine {
namespace {

class ContactsTest : public ProbeTest {
 protected:
  ContactsTest() { jug->add<Body>(); }

  // Runs frames until one step of contacts has been made.
  std::string step() {
    const auto stepsDue = [] { return world().frame() * kStepsPerSecond / kFramesPerSecond; };
    for (const auto before = stepsDue(); stepsDue() == before;) frames();
    return news();
  }

  const Obj jug = item("jug", {0.5F, 0});
  const Obj bowl = item("bowl");
};

TEST_F(ContactsTest, BothSidesHearOfBeginStayAndEnd) {
  EXPECT_EQ(step(), "jug:begin bowl:begin");
  int stays = 0;
  jug->get<Probe>()->react = [&stays](const std::string& what) { stays += what == "stay"; };
  run(1);
  EXPECT_EQ(stays, kStepsPerSecond);
  jug->get<Probe>()->react = {};
  news();
  jug->setPosition({3, 0});
  EXPECT_EQ(step(), "jug:end bowl:end");
}

TEST_F(ContactsTest, OneSideNeedsABodyWhichMayBeAnAncestors) {
  jug->get<Body>()->remove();
  EXPECT_EQ(step(), "");
  const Obj holder = placed("holder");
  holder->add<Body>();
  jug->setParent(holder);
  EXPECT_EQ(step(), "jug:begin bowl:begin");
}

TEST_F(ContactsTest, SwitchingAShapeOffCancelsItsReportsWithinTheStep) {
  // The jug spans x from 0 to 1 and so overlaps both bowl and cup. Its own begin is told first and
  // switches its shape off, so neither of the others hears anything.
  item("cup", {1.2F, 0});
  jug->get<Probe>()->react = [jug = jug](const std::string& what) {
    if (what == "begin") jug->disable<Shape>();
  };
  EXPECT_EQ(step(), "jug:begin");
  EXPECT_EQ(step(), "");
  jug->enable<Shape>();
  EXPECT_EQ(step(), "bowl:begin jug:begin");
}

TEST_F(ContactsTest, ShapesFollowTheWorldTransform) {
  const auto meets = [&] { return jug->get<Shape>()->outline().overlaps(bowl->get<Shape>()->outline()); };
  jug->setPosition({1.1F, 0});
  EXPECT_FALSE(meets());
  // Turned by 45 degrees, the jug's corner reaches 0.71 from its middle, to x = 0.39, past the
  // bowl's edge at 0.5.
  jug->setAngle(45);
  EXPECT_TRUE(meets());
  jug->setScale({0, 1});
  EXPECT_FALSE(meets());

  jug->get<Shape>()->remove();
  jug->add<CircleShape>();
  jug->setScale(-1);
  // The bowl's corner at (0.5, 0.5) is 0.57 away from here but 0.42 from (0.8, 0.8), on either
  // side of a radius of 0.5.
  jug->setPosition({0.9F, 0.9F});
  EXPECT_FALSE(meets());
  jug->setPosition({0.8F, 0.8F});
  EXPECT_TRUE(meets());
}

}  // namespace
}  // namespace engine
