// The buttons that every screen has in the same corner, so that a child always knows where to find them.
#pragma once

#include "game/frame/sound_switch.h"
#include "scenes/stage.h"

namespace scenes::props {

// On a canvas: the top corners, and the step to the next button in that row.
inline constexpr Vec2 kTopLeft{-576, 299};
inline constexpr Vec2 kTopRight{576, 299};
inline constexpr Vec2 kButtonStep{116, 0};

// A button in one of the top corners, which nothing that can be touched may cover.
Ref<Button> topButton(Obj canvas, Sprite picture, const Pose& pose);

Ref<Button> homeButton(Obj canvas, Callback goHome);

Ref<Button> soundButton(Obj canvas, SoundSwitcher& switcher, Callback onClick, Vec2 at = kTopLeft + kButtonStep);
// For a screen with a `soundSwitcher` and a `SoundSwitch()`.
template <class Screen>
Ref<Button> soundButton(Obj canvas, Ref<Screen> screen, Vec2 at = kTopLeft + kButtonStep) {
  return soundButton(canvas, screen->soundSwitcher, callback(screen, &Screen::SoundSwitch), at);
}
// For a screen whose controller has no switch of its own.
Ref<Button> soundButton(Obj canvas);

// Makes a button click, through the scene's settings panel.
Ref<Button> clicking(Ref<Button> control);

}  // namespace scenes::props
