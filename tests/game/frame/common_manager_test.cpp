/*
 * Calls the static helpers of CommonManager and reads back what they leave in stored values,
 * buttons and copied objects. The layout tests work through static fields: panel3, resize,
 * parentStartY and Btns have to be filled before checkHeight settles the size and places of the
 * buttons. The expected sizes are worked out by hand from the height of the panel, and kTall,
 * twice as high as wide, serves as the usual picture.
 */
#include "game/frame/common_manager.h"

#include <gmock/gmock.h>

#include "game/frame/obj_manager.h"
#include "game/frame/stored_values.h"
#include "scenes/stage.h"
#include "support/world_test.h"

namespace scenes {
namespace {

using testing::ElementsAre;

class CommonManagerTest : public WorldTest {
 protected:
  // Four buttons of 130 x 260 in a panel of that height.
  static void layOutButtons(float panelHeight) {
    CommonManager::panel3 = image(kStage, {}, {.size = {200, panelHeight}});
    CommonManager::resize = group(CommonManager::panel3);
    CommonManager::parentStartY = 100;
    // The list is static and would still hold the buttons of the layout before, which checkHeight
    // would then count as well.
    CommonManager::Btns.clear();
    for (int i = 0; i < 4; ++i) {
      CommonManager::Btns.push_back(CommonManager::SetSpriteG(image(CommonManager::resize, {}), kTall, {}, {}, {}));
    }
    CommonManager::checkHeight();
  }
  static Vec3 buttonSize() { return CommonManager::Btns[3]->get<Image>()->size; }
};

TEST_F(CommonManagerTest, OpensAndAppendsProgress) {
  // Level 1, counted from 0, becomes 1, and the other characters stay as they are, even the x.
  EXPECT_EQ(CommonManager::UpdateLevels("10x0", 1), "11x0");
  CommonManager::AddLevels("new", 3);
  prefs().setString("old", "11");
  CommonManager::AddLevels("old", 1);
  EXPECT_EQ(prefs().getString("new"), "000");
  EXPECT_EQ(prefs().getString("old"), "110");
}

TEST_F(CommonManagerTest, CountsCoinsApartFromTheTotal) {
  CommonManager::AddCoins(2);
  CommonManager::RemoveCoins(5);
  // The count may fall below zero: 2 - 5 = -3.
  EXPECT_EQ(prefs().getInt("CoinCount"), -3);
  EXPECT_FALSE(prefs().has("TotalCoins"));
}

TEST_F(CommonManagerTest, StoredValuesThatDoNotFitReadAsTheDefault) {
  // With four grades 0 to 3 are read as stored, and -1 and 4 give the default 2.
  for (const auto& [stored, read] : {std::pair{-1, 2}, {0, 0}, {3, 3}, {4, 2}}) {
    prefs().setInt("Grade", stored);
    EXPECT_EQ(storedGrade(4, 2), read) << stored;
  }
  EXPECT_EQ(storedProgress("level", "1000", 4), "1000");
  // Once a value is stored the default no longer plays a part, even if the value is empty: it is
  // filled up with zeros or cut to four characters.
  for (const auto& [stored, read] : {std::pair{"", "0000"}, {"11", "1100"}, {"101011", "1010"}}) {
    prefs().setString("level", stored);
    EXPECT_EQ(storedProgress("level", "1000", 4), read);
  }
}

TEST_F(CommonManagerTest, PropButtonsAreAllAsWideAndKeepTheirShapeRoundedDown) {
  static constexpr Picture kWide{"test/wide", 300, 100, 150, 50};
  // The wide picture is 3 to 1, so 130 across gives 43.3, rounded down to 43.
  for (const auto& [picture, size] : {std::pair{kTall, Vec3(130, 260)}, {kWide, Vec3(130, 43)}}) {
    const Obj button = image(kStage, kSquare);
    EXPECT_EQ(Vec3(CommonManager::SetSpriteG(button, picture, {}, {}, {})->get<Image>()->size), size);
    EXPECT_EQ(button->sprite(), Sprite(picture));
  }
}

TEST_F(CommonManagerTest, CopiesStandUprightUnderTheirParentAtTheTemplatesScale) {
  const Obj model = image(kStage, kSquare, {.scale = 2, .angle = 30, .hidden = true});
  const Obj holder = group(kStage, {.at = {3, 3}, .scale = 0.5F, .angle = 45});
  const Vec3 modelSize = model->get<Image>()->size;
  const Obj plain = CommonManager::CreateGameObject(model, {1, 2}, holder, 40);
  // Only the copy with a picture takes the width of 40, and its height of 80 from the picture's
  // shape; the plain one keeps the template's size.
  const Obj pictured = CommonManager::CreateGameObject(model, kTall, {1, 2}, holder, 40);
  for (const Obj copy : {plain, pictured}) {
    EXPECT_TRUE(copy->shown() && copy->parent() == holder);
    EXPECT_TRUE(isNear(copy->position(), {1, 2}));
    EXPECT_NEAR(copy->angle(), 0, 0.01F);
    EXPECT_EQ(copy->scale(), Vec3::all(2));
  }
  EXPECT_EQ(Vec3(plain->get<Image>()->size), modelSize);
  EXPECT_EQ(pictured->sprite(), Sprite(kTall));
  EXPECT_EQ(Vec3(pictured->get<Image>()->size), Vec3(40, 80));
}

TEST_F(CommonManagerTest, CentresButtonsThatFit) {
  // Without the 77 there are 1090 left, of which the buttons need 1040, so five gaps of 10 remain.
  // The centres then lie 270 apart, the first 130 down.
  layOutButtons(77 + 4 * 260 + 5 * 10);
  EXPECT_EQ(buttonSize(), Vec3(130, 260));
  EXPECT_EQ(CommonManager::Btns[0]->localPosition(), Vec3(0, -130));
  EXPECT_EQ(CommonManager::Btns[3]->localPosition(), Vec3(0, -130 - 3 * 270));
  EXPECT_EQ(CommonManager::resize->localPosition(), Vec3(0, 90));
}

TEST_F(CommonManagerTest, ShrinksButtonsJustEnoughAndGivesUpWithoutRoom) {
  // Without 77 and 15 there are 400 left, 100 for each of the four buttons, which makes them 50
  // wide.
  layOutButtons(77 + 15 + 4 * 100);
  EXPECT_EQ(buttonSize(), Vec3(50, 100));
  // One unit for four buttons still leaves them 1 by 2 and not empty. The panel of 60 after it is
  // lower than 77, so the buttons there keep their full size.
  layOutButtons(77 + 15 + 1);
  EXPECT_EQ(buttonSize(), Vec3(1, 2));
  layOutButtons(60);
  EXPECT_EQ(buttonSize(), Vec3(130, 260));
}

TEST_F(CommonManagerTest, AnUnusedButtonDoesNotKeepTheOthersFromShrinking) {
  layOutButtons(2000);
  // A button of no size takes no share: the 300 go to three buttons at 100 each, not to four at
  // 75.
  CommonManager::Btns[0]->get<Image>()->size = {};
  CommonManager::panel3->get<Image>()->size.y = 77 + 15 + 3 * 100;
  CommonManager::checkHeight();
  EXPECT_EQ(buttonSize(), Vec3(50, 100));
}

TEST_F(CommonManagerTest, PaysLargestFirstAndSkipsWorthlessCoins) {
  const Obj coin = image(kStage, {}, {.scale = 2, .angle = 30, .hidden = true});
  coin->add<ObjManager>();
  const Obj purse = group(kStage, {.at = {3, 3}, .scale = 0.5F});
  // 13 is paid as 5 + 5 + 2, and the last 1 stays unpaid. The coin worth 0 has to be skipped
  // because taking it would never lower the sum. myGroup is the index of the value in the list.
  const List<Obj> pieces = CommonManager::GenerateMoney(13, coin, {kSquare, kSquare, kTall}, {0, 2, 5}, purse, 40);

  std::vector<std::pair<std::string, int>> paid;
  for (const Obj piece : pieces) {
    paid.emplace_back(piece->name, piece->get<ObjManager>()->myGroup);
    EXPECT_TRUE(piece->shown() && piece->parent() == purse);
    EXPECT_EQ(piece->scale().x, 2);
    EXPECT_EQ(piece->angle(), 0);
    // 0.71 is just over half the diagonal of a unit square, so a piece may lie up to half a unit
    // from the middle along both axes.
    EXPECT_TRUE(isNear(piece->position(), {2.5F, 2.5F}, 0.71F));
  }
  EXPECT_THAT(paid, ElementsAre(std::pair{"5", 2}, std::pair{"5", 2}, std::pair{"2", 1}));
  EXPECT_EQ(Vec3(pieces[0]->get<Image>()->size), Vec3(40, 80));
}

TEST_F(CommonManagerTest, ShufflesOnlyTheFirstEntries) {
  List<int> numbers(6, -1);
  // The count of 5 writes 0 to 4 into the first five places in some order; the sixth entry keeps
  // its -1.
  EXPECT_THAT(CommonManager::GenerateRandArray1(numbers, 5), testing::UnorderedElementsAre(0, 1, 2, 3, 4, -1));
  EXPECT_EQ(numbers[5], -1);
}

TEST_F(CommonManagerTest, DoesNotRestartAStateThatPlays) {
  const Obj eye = group(kStage);
  const auto animator = eye->add<Animator>();
  animator->add(Clip("look").position(eye, {{0, {0, 0}}, {0.5F, {1, 0}}}));
  // 40 frames outlast the half-second clip. If each call started it afresh, the eye would stay
  // near 0 and not arrive at 1.
  for (int i = 0; i < 40; ++i) {
    CommonManager::EyeControl(animator, "look");
    frames();
  }
  EXPECT_EQ(eye->position().x, 1);
}

}  // namespace
}  // namespace scenes
