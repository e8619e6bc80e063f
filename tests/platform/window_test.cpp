/*
 * Checks windowPlace against a table of screens, each with its usable area, the borders of the
 * window's frame and the expected place of the picture within them.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowPlace, IsTheLargestSixteenByNineThatFitsTheScreenWithItsFrameCentred) {
  struct Case {
    const char* screen;
    SDL_Rect usable;
    WindowFrame frame;
    SDL_Rect place;
  };
  // With the title bar, 1053 - 37 leaves 1016 rows; these allow a width of 1806, whose height is
  // cut to 1015. Half the spare width, 57, goes to the left.
  const Case cases[] = {
      {"4:3", {0, 0, 1024, 768}, {}, {0, 96, 1024, 576}},
      {"16:9", {0, 0, 1920, 1080}, {}, {0, 0, 1920, 1080}},
      {"a panel on top and a title bar", {0, 27, 1920, 1053}, {37, 0, 0, 0}, {57, 64, 1806, 1015}},
      {"frames all round", {0, 0, 1280, 800}, {30, 4, 4, 4}, {4, 55, 1272, 715}},
      {"the second of two screens", {1920, 0, 1024, 768}, {}, {1920, 96, 1024, 576}},
      {"a tall one", {0, 0, 768, 1024}, {}, {0, 296, 768, 432}},
      {"one too small for any game", {0, 0, 100, 60}, {}, {-30, -15, 160, 90}},
  };
  for (const Case& c : cases) {
    const SDL_Rect place = windowPlace(c.usable, c.frame);
    EXPECT_EQ(place.x, c.place.x) << c.screen;
    EXPECT_EQ(place.y, c.place.y) << c.screen;
    EXPECT_EQ(place.w, c.place.w) << c.screen;
    EXPECT_EQ(place.h, c.place.h) << c.screen;
  }
}

}  // namespace
}  // namespace platform
