/*
 * Checks how SDL events become the game's input, and how many frames a clock hands out. The event
 * tests build an SDL_Event by hand and pass it to translate, which answers with an input or with
 * nothing. The clock test passes made-up times, so ten seconds of play need no waiting.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include "platform/frame_clock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using Kind = engine::InputEvent::Kind;

constexpr WindowSize kDense{.points = {400, 300}, .pixels = {800, 600}};

TEST(Input, MouseAndFingersArriveInPixelsAndApart) {
  const auto mouse =
      translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}}, kDense);
  const auto touch = translate({.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 0.5F, .y = 0.25F}}, kDense);
  ASSERT_TRUE(mouse && touch);
  // The mouse comes in points, so (10, 20) doubles to (20, 40); a finger comes as a fraction of
  // the window, 0.5 of 800 and 0.25 of 600.
  EXPECT_EQ(std::pair(mouse->kind, mouse->at), std::pair(Kind::down, Vec2{20, 40}));
  EXPECT_EQ(std::pair(touch->kind, touch->at), std::pair(Kind::up, Vec2{400, 150}));
  EXPECT_NE(mouse->finger, touch->finger);
}

TEST(Input, EchoesRepeatsAndHoveringMeanNothing) {
  // SDL can report a touch as a mouse event too, and the mouse as a touch; without the last two
  // cases one tap would count twice.
  const std::pair<SDL_Event, std::optional<Kind>> cases[] = {
      {{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}, Kind::back},
      {{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}}, Kind::back},
      {{.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}}, {}},
      {{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, Kind::focusLost},
      {{.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK}}, Kind::move},
      {{.motion = {.type = SDL_MOUSEMOTION}}, {}},
      {{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}, {}},
      {{.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}}, {}},
      {{.tfinger = {.type = SDL_FINGERDOWN, .touchId = SDL_MOUSE_TOUCHID}}, {}},
  };
  for (const auto& [event, kind] : cases) {
    const auto input = translate(event, kDense);
    EXPECT_EQ(input ? std::optional(input->kind) : std::nullopt, kind) << "event type " << event.type;
  }
}

TEST(FrameClock, RunsSixtyFramesASecondOnAnyDisplayAndDoesNotRaceAfterAStall) {
  for (const auto refresh : {4ms, 7ms, 20ms, 50ms}) {
    FrameClock clock;
    Clock::time_point now;
    int frames = 0;
    for (; now < Clock::time_point(10s); now += refresh) frames += clock.takeDue(now);
    EXPECT_NEAR(frames, 600, 2);
    // A stall of 5s owes about 300 frames. The rest is dropped, not saved up, so asking again at
    // the same moment gives 0.
    EXPECT_EQ(clock.takeDue(now + 5s), FrameClock::kMostFramesAtOnce);
    EXPECT_EQ(clock.takeDue(now + 5s), 0);
  }
}

}  // namespace
}  // namespace platform
