/*
 * Builds single kitchen props on the bare stage, moves them as a hand or a level would, and checks
 * what is then seen. A prop can be drawn away from where it logically stands: its position and
 * angle stay as set, while its flourish adds a drawn offset or tilt on top. The tests therefore
 * read the draw list, or add the flourish themselves, and turn pixels back into stage units
 * through the camera. Time has to run between a change and its check where streams, tilts and gaps
 * develop over frames.
 */
#include <algorithm>

#include "art/effects.h"
#include "scenes/props/appliances.h"
#include "scenes/props/bowls.h"
#include "scenes/props/counter.h"
#include "scenes/props/fruits.h"
#include "scenes/props/mixer.h"
#include "scenes/props/pourers.h"
#include "support/world_test.h"

namespace scenes {
namespace {

using Props = WorldTest;

// The lowest particle that is drawn with this picture.
Vec2 lowestDrawn(Sprite picture) {
  std::vector<Vec2> pixels;
  for (const DrawItem& item : world().draw().items) {
    if (item.quad.sprite == picture) pixels.push_back(Rect::enclosing(item.quad.corners).centre());
  }
  // Pixel y grows downwards, so the largest y is the lowest particle. With nothing drawn the
  // result is (99, 99), far outside the bowl, so a missing stream fails the check instead of
  // passing it.
  return pixels.empty() ? Vec2{99, 99} : world().camera().toPixels().undo(std::ranges::max(pixels, {}, &Vec2::y));
}

TEST_F(Props, AStreamEndsInTheBowlWhereverThePourerIsHeldAgainstIt) {
  const Obj bowl = props::mixingBowl(kStage, {}, {}, {});
  const Obj flour = props::pourer(kStage, props::kFlour, props::intoBowl(bowl), {.angle = 65});
  for (const Obj thing : {bowl, flour}) thing->enable<Shape>();
  const auto stream = flour->child(0)->get<ParticleSystem>();

  for (const Vec2 held : {Vec2{0, 0}, Vec2{3, -1.5F}, Vec2{-3, 0}, Vec2{1, 3}}) {
    flour->setPosition(held);
    stream->play();
    run(1.5F);
    EXPECT_TRUE(Rect::around({0, 0.78F}, {3, 0.8F}).contains(lowestDrawn(art::effects::grain))) << held.x;
    EXPECT_EQ(flour->position(), Vec3{held});
  }

  flour->setPosition({7, 0});
  run(1);
  EXPECT_EQ(stream->particleCount(), 0);
  EXPECT_EQ(flour->flourish.position, Vec3{});
}

TEST_F(Props, ABottleHeldAtASlantPoursMouthDownWithItsCapOffAndEmpties) {
  const Obj bowl = props::mixingBowl(kStage, {}, {}, {});
  const Obj milk = props::pourer(kStage, props::kMilk, props::intoBowl(bowl), {.at = {1, 2}, .angle = 65});
  for (const Obj thing : {bowl, milk}) thing->enable<Shape>();
  const auto stream = milk->child(0)->get<ParticleSystem>();
  const Obj contents = milk->find("contents");

  stream->play();
  run(1);
  // Held at 65 degrees, the bottle must gain more than 45 from its flourish to pass 110.
  EXPECT_GT(milk->angle() + milk->flourish.rotation.z, 110) << "drawn with its mouth below its bottom";
  EXPECT_EQ(milk->angle(), 65) << "as the hand holds it";
  EXPECT_FALSE(milk->find("cap")->active());
  const float half = contents->scale().y;
  EXPECT_LT(half, 1);
  run(1);
  EXPECT_LT(contents->scale().y, half);

  stream->stop();
  run(1);
  EXPECT_EQ(milk->flourish.rotation, Vec3{}) << "upright again in the hand once it stops";
  stream->play();
  run(3);
  EXPECT_FALSE(contents->active()) << "empty";
}

TEST_F(Props, ACutFruitThatIsSetAsideLiesAtItsDestination) {
  const game::CuttingStage::Aside aside{.place = {0.26F, 0.6F}, .scale = {0.56F, 0.6F}};
  const Obj fruit = props::fruitToCut(props::cuttingBoard(kStage, {}), props::kKiwi, {0.4F, 0.54F}, aside, {-6, -1});
  const Obj piece = fruit->child(0)->child(1);
  EXPECT_TRUE(isNear(piece->position(), props::kCuttingPlace));

  fruit->child(1)->setLocalPosition(piece->localPosition());
  EXPECT_TRUE(isNear(fruit->child(1)->position(), props::kCuttingPlace, 0.5F));

  // The aside values go to the whole fruit, not to the piece; applied as local position and scale
  // they carry the piece to (-6, -1), the destination passed in above.
  fruit->setLocalPosition(aside.place);
  fruit->setScale(aside.scale);
  EXPECT_TRUE(isNear(piece->position(), {-6, -1}));
}

// Where the drawn picture of an object lies, from the draw list.
Rect drawnRect(Obj thing) {
  for (const DrawItem& item : world().draw().items) {
    // Objects are matched by picture alone, so with two of the same picture the first in the draw
    // list wins; a picture that is not drawn gives an empty rectangle.
    if (item.quad.sprite != thing->sprite()) continue;
    const Rect pixels = Rect::enclosing(item.quad.corners);
    const Vec2 a = world().camera().toPixels().undo(pixels.min);
    const Vec2 b = world().camera().toPixels().undo(pixels.max);
    // Undoing the camera flips y, so the pixel minimum becomes the upper edge; the corners are
    // sorted again to keep min below max.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  return {};
}

TEST_F(Props, ATopDoorStandsOpenOverTheFridgeAndShutsOverItsFront) {
  const props::Fridge fridge = props::fridge(kStage, {.at = {4, -1.5F}}, props::Fridge::Hinge::top);
  run(0.1F);
  const Rect cabinet = drawnRect(fridge.cabinet);
  EXPECT_TRUE(cabinet.contains(drawnRect(fridge.door).centre()));

  // The negative y scale mirrors the door about its top hinge, so it stands above the cabinet at
  // 0.7 of its height.
  fridge.door->setScale({1, -0.7F, 0});
  run(0.1F);
  const Rect open = drawnRect(fridge.door);
  EXPECT_GT(open.centre().y, cabinet.max.y);
  EXPECT_LT(open.min.y, cabinet.max.y + 0.2F);
}

TEST_F(Props, TheMixturePouredIntoTheMixerFillsItsBowl) {
  const props::Mixer mixer = props::mixer(kStage, {.buttons = 3}, {.at = {0.7F, -1}});
  const Obj mixture = mixer.machine->child(props::Mixer::mixture);
  mixture->setScale(props::Mixer::kFilled);
  run(0.1F);
  const Rect bowl = drawnRect(mixer.bowl);
  const Rect poured = drawnRect(mixture);
  EXPECT_TRUE(bowl.contains(poured.centre()));
  EXPECT_LT(poured.size().x, bowl.size().x);
  EXPECT_GT(poured.size().x, bowl.size().x * 0.8F);
  EXPECT_EQ(mixer.machine->child(props::Mixer::pourSpot)->name, "powderCollider");
  // The buttons stand on the base, clear of the bowl.
  for (const Obj button : mixer.buttons) EXPECT_FALSE(bowl.contains(Vec2{button->position().x, button->position().y}));
}

TEST_F(Props, EvenTheShortestCutLeavesAGap) {
  const Obj body = props::fruitToCut(props::cuttingBoard(kStage, {}), props::kKiwi, {}, {}, {})->child(0);
  const auto drawnX = [&](int piece) {
    return (body->child(piece)->position() + body->child(piece)->flourish.position).x;
  };
  run(0.5F);
  EXPECT_EQ(drawnX(0), drawnX(1));

  // The first cut moves its piece only downwards, with no sideways step at all, and the piece must
  // still be drawn more than 0.5 apart from its neighbour.
  for (const auto& [piece, step] : {std::pair{0, 0.0F}, std::pair{1, 0.7F}}) {
    body->child(piece)->setPosition(body->child(piece)->position() + Vec3{step, -0.2F});
    run(0.5F);
    EXPECT_GT(drawnX(0) - drawnX(1), 0.5F);
  }
  EXPECT_GT(drawnX(1) - drawnX(2), 0.5F);
}

TEST_F(Props, SceneryComesUpOnlyAfterItsPatienceAndLeavesAtOnce) {
  const Obj board = group(kStage, {.at = {0, props::kParked}});
  const Obj scenery = group(kStage, {.at = {-7, -3}});
  props::comesUpWhile(
      scenery, [board] { return !props::isOnStage(board); }, 1);
  // The patience is 1 second: nothing at 0.9, in place by 2.4, and gone within 0.5 once the board
  // is back on stage.
  run(0.9F);
  EXPECT_FALSE(props::isOnStage(scenery));
  run(1.5F);
  EXPECT_EQ(scenery->position(), Vec3(-7, -3));
  board->setPosition({});
  run(0.5F);
  EXPECT_FALSE(props::isOnStage(scenery));
}

}  // namespace
}  // namespace scenes
