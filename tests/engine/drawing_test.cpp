/*
 * Checks the draw list that the world makes from its pictures: their order, colours, place on the
 * screen, cut and masks. Tests place pictures, call world().draw() and read the items back. Where
 * order matters, each picture's red is its expected rank.
 */
#include "engine/probe.h"

namespace engine {
namespace {

class DrawingTest : public ProbeTest {
 protected:
  // Each picture is told apart by its red.
  static Obj picture(float red, Vec3 at = {}, Obj parent = {}) {
    const auto renderer = placed("picture", at, parent)->add<SpriteRenderer>();
    renderer->sprite = kSquare;
    renderer->color.r = red;
    return renderer->object();
  }

  static std::vector<float> drawn(float Color::*channel) {
    std::vector<float> values;
    for (const DrawItem& item : world().draw().items) values.push_back(item.color.*channel);
    return values;
  }
};

TEST_F(DrawingTest, SortsByLayerOrderDepthAndTree) {
  picture(0.7F)->setLayer(Layer::ui);
  const Obj bowl = picture(0.3F);
  bowl->setOrder(45);
  // A lift counts from the parent's order: 45 + 4 = 49 comes after the 47 below. The next child
  // has no lift and follows its parent at 45.
  picture(0.6F, {}, bowl)->setLift(4);
  picture(0.4F, {}, bowl);
  picture(0.5F)->setOrder(47);
  picture(0.2F);
  picture(0.1F, {0, 0, 1});
  // At x = 12 this lies outside the view, which ends near 8.9, so it gets no item.
  picture(0.9F, {12, 0});
  EXPECT_EQ(drawn(&Color::r), (std::vector{0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F}));
}

TEST_F(DrawingTest, OnlyAGroupsAlphaIsInheritedAndColoursAreClampedLast) {
  const Obj parent = picture(1);
  const Obj child = picture(1, {}, parent);
  parent->setAlpha(-2);
  child->setAlpha(255);
  // The parent's own -2 does not reach the child. The child's 255 counts as 1 before the group
  // halves it; clamping the product instead would give 1.
  parent->add<CanvasGroup>()->alpha = 0.5F;
  EXPECT_EQ(drawn(&Color::a), std::vector{0.5F});
  EXPECT_EQ(child->alpha(), 255);
}

TEST_F(DrawingTest, AnotherWindowShapeGetsABorderNotMoreWorld) {
  world().screenSize = {2000, 720};
  picture(1, {0, 4.5F});
  const DrawList& list = world().draw();
  EXPECT_EQ(list.viewport, (Rect{{360, 0}, {1640, 720}}));
  // The view stays 10 units high at 72 pixels a unit, centred on x = 1000: the left edge is 1000 -
  // 36 and the top edge, at y = 5, is pixel 0.
  EXPECT_TRUE(isNear(list.items.at(0).quad.corners[0], {964, 0}));
}

TEST_F(DrawingTest, AFillCutsThePictureInsteadOfSquashingIt) {
  const auto image = panel({2, 4});
  image->sprite = kTall;
  image->fillFrom = Image::FillFrom::bottom;
  image->fill = 0.25F;
  const Quad quad = world().draw().items.at(0).quad;
  EXPECT_EQ(quad.part, (Rect{{0, 0.75F}, {1, 1}}));
  EXPECT_TRUE(isNear(quad.corners[0], {568, 432}));
}

TEST_F(DrawingTest, AMaskedPictureGetsOnlyItsOwnEnabledMasks) {
  const Obj lips = picture(1);
  lips->get<SpriteRenderer>()->masking = Masking::inside;
  const auto spot = [](Obj scope) {
    const auto mask = placed("spot")->add<SpriteMask>();
    mask->sprite = kSquare;
    mask->scope = scope;
    return mask;
  };
  // A mask with another object's scope and a disabled one both count for nothing, and a picture
  // drawn inside masks vanishes when it has none.
  spot(placed("cheeks"));
  spot(lips)->setEnabled(false);
  EXPECT_TRUE(world().draw().items.empty());
  spot(lips);
  spot({});
  EXPECT_EQ(world().draw().items.at(0).maskCount, 2);
}

}  // namespace
}  // namespace engine
