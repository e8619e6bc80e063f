// The milkshake rounds on their real scene: which round a visit plays, that the fruit's second cut always goes on,
// and what the last round leaves behind.
#include "game/levels/cake_making/cake_making.h"

#include "scenes/catalogue.h"
#include "scenes/props/narrow_stage.h"
#include "support/world_test.h"

namespace game {
namespace {

class ShakeTest : public WorldTest {
 protected:
  void open(int stored) {
    scenes = ::scenes::catalogue();
    scenes.buildPersistent = {};
    prefs().setInt("ShakeCounter", stored);
    world().open(*scenes.byId("bakery/shake"));
    level = CakeMakingManager::instance;
    run(6);  // the knife, the board and the round's fruit have come
  }

  Ref<CakeMakingManager> level;
};

// Every visit brings fruit: after the fourth round, and for any odd value, the first round is played again.
TEST_F(ShakeTest, AStoredRoundOutsideTheFourIsPlayedAsTheFirst) {
  for (const int stored : {4, -1, 9}) {
    SCOPED_TRACE(stored);
    restart();
    open(stored);
    EXPECT_EQ(FruitJuicer::round(), 0);
    EXPECT_TRUE(isNear(level->fruits.Fruit[0]->position(), Vec3{-1, -4.2F}));
  }
}

// In every round, whichever line is cut second sends the knife away and brings the machine.
TEST_F(ShakeTest, EitherSecondCutGoesOn) {
  for (const int round : {0, 2}) {
    SCOPED_TRACE(round);
    restart();
    open(round);
    const Obj fruit = level->fruits.Fruit[round];
    level->fruits.Line2Touch(fruit->child(2)->child(0));
    run(0.5F);
    level->fruits.Line1Touch(fruit->child(0)->child(0));
    run(4);
    EXPECT_TRUE(isNear(level->fruits.JocerMachine->position(), Vec3{2.56F, -2.92F}));
  }
}

// The knife waits clear of the stage's edge: a small finger that wobbles toward the edge as it takes the knife still
// carries it, and does not snap it back to where it lay.
TEST_F(ShakeTest, TheKnifeCanBeTakenWithAWobbleTowardTheEdge) {
  open(0);
  const Obj knife = level->fruits.Knife;
  const Vec3 lay = knife->position();
  const Vec3 wobble{0.35F, 0.3F};
  press(lay);
  for (int step = 1; step <= 5; ++step) moveTo(lay + wobble * (step / 5.F));
  frames(2);
  EXPECT_TRUE(isNear(knife->position(), lay + wobble, 0.05F));
  release(lay + wobble);
}

// Meeting the edge sends a held item back to where it was taken up, unless it was taken up against the edge, half
// behind the wall: there it would only meet the edge again, and never come out; and let go, it glides home into reach.
TEST_F(ShakeTest, AnItemTakenUpAgainstTheEdgeIsNotSentBackThere) {
  open(0);
  const Obj knife = level->fruits.Knife;
  const auto edges = world().findAll([](Object& any) { return any.name == "Black Strip" && any.tag == "right"; });
  ASSERT_EQ(edges.size(), 1U);
  const Obj edge = edges.front();
  const auto tool = knife->get<MakingDrag>();
  for (const bool againstTheEdge : {false, true}) {
    SCOPED_TRACE(againstTheEdge);
    const Vec3 lay{againstTheEdge ? 3.1F : 1.5F, -3.64F};
    knife->setPosition(lay);
    frames(2);
    press(lay);
    moveTo(lay + Vec3{-0.5F, 0.2F});
    bounceOffEdge<MakingDrag>(knife, edge);
    frames(1);
    EXPECT_EQ(tool->isStop, !againstTheEdge);
    EXPECT_TRUE(isNear(knife->position(), againstTheEdge ? lay + Vec3{-0.5F, 0.2F} : lay, 0.05F));
    release(knife->position());
    frames(60);
    // Let go, it glides home: for one taken up half behind the wall, a home wholly in reach, clear of the edge.
    EXPECT_FALSE(meetsAt(knife, knife, knife->position(), edge));
    EXPECT_EQ(knife->position().x < lay.x - 0.05F, againstTheEdge);
  }
}

// An item that has done its work while the finger still holds it, like the hand mixer once the dough is smooth, is sent
// away by its step: passing the edge on its way, it is not brought back to where it was taken up.
TEST_F(ShakeTest, ADoneItemSentAwayPastTheEdgeIsNotBroughtBack) {
  open(0);
  const Obj knife = level->fruits.Knife;
  const auto edges = world().findAll([](Object& any) { return any.name == "Black Strip" && any.tag == "right"; });
  ASSERT_EQ(edges.size(), 1U);
  const Vec3 lay{1.5F, -3.64F};
  knife->setPosition(lay);
  frames(2);
  press(lay);
  moveTo(lay + Vec3{-0.5F, 0.2F});
  knife->get<MakingDrag>()->setFrozen(true);
  const Vec3 away = lay + Vec3{2.5F, 0};
  knife->setPosition(away);
  bounceOffEdge<MakingDrag>(knife, edges.front());
  frames(1);
  EXPECT_TRUE(isNear(knife->position(), away, 0.05F));
  release(away);
}

// An item whose middle lies beside the edge, taken up by its side nearest the wall, comes to the finger and so meets
// the edge at the first move. Sent back each time, it could never be carried off; it follows the finger instead.
TEST_F(ShakeTest, AnItemTakenUpByItsSideNearTheEdgeFollowsTheFinger) {
  open(0);
  const Obj knife = level->fruits.Knife;
  const auto edges = world().findAll([](Object& any) { return any.name == "Black Strip" && any.tag == "right"; });
  ASSERT_EQ(edges.size(), 1U);
  const float wall = edges.front()->get<Shape>()->outline().bounds.min.x;
  const float side = knife->get<BoxShape>()->outline().bounds.max.x;
  const Vec3 lay = knife->position() + Vec3{wall - side - 0.1F, 0};
  knife->setPosition(lay);
  frames(2);
  const Vec3 nearTheWall = lay + Vec3{0.3F, 0};
  press(nearTheWall);
  for (int step = 1; step <= 5; ++step) moveTo(nearTheWall - Vec3{0.3F * step, 0});
  frames(2);
  EXPECT_FALSE(knife->get<MakingDrag>()->isStop);
  EXPECT_TRUE(isNear(knife->position(), nearTheWall - Vec3{1.5F, 0}, 0.05F));
  release(knife->position());
}

// The last round stores that all four are made and shows the panel, and its button to a next round is gone.
TEST_F(ShakeTest, TheLastRoundShowsThePanel) {
  open(3);
  level->NextShake();
  frames(2);
  EXPECT_EQ(prefs().getInt("ShakeCounter"), 4);
  EXPECT_TRUE(level->levelUp->shown());
  EXPECT_FALSE(level->decoration.NextShakeButton->shown());
  EXPECT_EQ(world().scene()->id, "bakery/shake");
}

// What the child paints on a glass in its round is still on that glass when the end shows the four together: a
// chosen picture, and the glass's own picture painted where nothing was chosen; a part chosen anew and not yet painted
// shows nothing.
TEST_F(ShakeTest, APaintedFaceStaysOnItsGlassToTheEnd) {
  open(0);
  ShakeDecoration& d = level->decoration;
  pointer().selection = d.GridsParent[0]->child(0)->child(1);
  d.Deco1Click();
  for (const Obj& spot : d.Face1->children()) d.Face1Touch(spot);
  d.Face2Touch(d.Face2->child(0));
  pointer().selection = d.GridsParent[0]->child(2)->child(0);
  d.Deco3Click();
  EXPECT_EQ(ShakeDecoration::paintedPicture(0, 0), 1);
  EXPECT_EQ(ShakeDecoration::paintedPicture(0, 1), ShakeDecoration::kOwnPicture);
  EXPECT_FALSE(ShakeDecoration::paintedPicture(0, 2));
  d.Face3Touch(d.Face3->child(0));
  d.Deco3Click();
  EXPECT_FALSE(ShakeDecoration::paintedPicture(0, 2));
  restart();
  open(3);
  level->NextShake();
  frames(2);
  const Obj shakes = world().find("earlierShakes");
  ASSERT_TRUE(shakes);
  const Obj first = shakes->child(0);
  const Obj third = shakes->child(2);
  // The first has two parts of its face, each a picture on five dollops of cream; the third none.
  EXPECT_EQ(first->childCount(), third->childCount() + 2 * 6);
}

// The place of the part whose pictures are open glows until its picture is painted in there, and then goes.
TEST_F(ShakeTest, TheChosenPlaceGlowsUntilItsPictureIsPainted) {
  open(0);
  ShakeDecoration& d = level->decoration;
  d.GridsParent[0]->show();
  pointer().selection = d.DecoButtons[0]->child(0);
  d.ShowGrid();
  run(1);
  const Obj glow = world().find("chosenPlace");
  ASSERT_TRUE(glow);
  EXPECT_TRUE(glow->active());
  // Its tile, and no other, is framed.
  for (int part = 0; part < ShakeDecoration::kParts; ++part) {
    EXPECT_EQ(d.DecoButtons[0]->child(part)->find("chosen")->active(), part == 0) << part;
  }
  pointer().selection = d.GridsParent[0]->child(0)->child(1);
  d.Deco1Click();
  for (const Obj& spot : d.Face1->children()) d.Face1Touch(spot);
  frames(2);
  EXPECT_FALSE(glow->active());
}

// The shake is cheered once its glass is full, not while the pour is only starting.
TEST_F(ShakeTest, TheConfettiComesWhenTheGlassIsFull) {
  open(0);
  level->start(level->fruits.HideMachine());  // the jug pours into the glass
  run(1);
  EXPECT_FALSE(level->FullParti->isEmitting());
  run(2.5F);
  EXPECT_TRUE(level->FullParti->isEmitting());
}

// The cone taken up for the second picture, while it still settles in its crock from the first, goes with the finger
// at once.
TEST_F(ShakeTest, TheConeTakenUpAgainFollowsTheFinger) {
  open(0);
  ShakeDecoration& d = level->decoration;
  d.GridsParent[0]->show();
  pointer().selection = d.GridsParent[0]->child(0)->child(1);
  d.Deco1Click();
  run(1.5F);
  for (const Obj& spot : d.Face1->children()) d.Face1Touch(spot);
  run(1.5F);  // back in its crock
  pointer().selection = d.GridsParent[0]->child(1)->child(1);
  d.Deco2Click();
  frames(2);
  const Obj cone = d.CurrentCone;
  const Vec3 home = cone->position();
  const Vec3 away{1.2F, -1.2F};
  press(home);
  for (int step = 1; step <= 10; ++step) moveTo(home + away * (step / 10.F));
  frames(2);
  EXPECT_TRUE(isNear(cone->position(), home + away, 0.1F));
  release(home + away);
}

}  // namespace
}  // namespace game
