// Buttons, toggles, sliders, scrolling lists and drag events. Each sits on an object with a widget or a shape.
#pragma once

#include "engine/callback.h"
#include "engine/graphics.h"
#include "engine/pointer.h"

namespace engine {

// Looks pressed at once, and acts on release.
class Button : public Touchable {
 public:
  Event onClick;

  void onPress() override;
  void onRelease() override;
  void onTap() override;
  void onDisable() override;
};

class Toggle final : public Button {
 public:
  Obj mark;  // shown while the toggle is on
  Event onChange;

  bool isOn() const { return on_; }
  // Raises onChange if that is a change.
  void setOn(bool on);

  void onTap() override;

 private:
  bool on_ = true;
};

// A value from 0 to 1, shown by a fill, a handle or both. It keeps its value while hidden.
class Slider : public Touchable {
 public:
  Ref<Image> fill;
  Obj handle;
  float travel = 0;  // the length of the handle's way, centred on the slider's object
  bool vertical = false;
  bool displayOnly = false;  // a progress bar
  Event onChange;

  float value() const { return value_; }
  // Clamps, and raises onChange if that is a change.
  void setValue(float value);

  bool listens() const override { return !displayOnly; }
  void onEnable() override { showValue(); }
  void onPress() override;
  void onDrag() override;

 private:
  void showValue();

  float value_ = 0;
};

// Follows, and moves, the scrolling list that names it: 0 at the left or the bottom.
class Scrollbar final : public Slider {};

// Slides its content under a finger; its own widget is the window, and should clip its children. The content rests at
// local 0 and scrolls up to y = range, or left to x = -range. A drag that starts on a button inside scrolls too.
class ScrollList final : public Touchable {
 public:
  Obj content;
  float range = 0;
  bool vertical = true;
  Ref<Scrollbar> bar;

  void onPress() override;
  void onDrag() override;
  void onRelease() override { held_ = false; }
  void onDisable() override { held_ = false; }
  void onLateFrame() override;

 private:
  float scrolled() const;
  void scrollTo(float distance);
  float fingerDistance() const;

  float finger_ = 0;
  float velocity_ = 0;
  bool held_ = false;
  std::optional<float> barValue_;
};

// Lets scene data bind the pointer's doings on an object. A drag begins once the finger has moved.
class DragEvents final : public Touchable {
 public:
  Event pressed;
  Event began;
  Event dragged;
  Event ended;
  Event released;

  void onPress() override;
  void onDrag() override;
  void onRelease() override;

 private:
  bool dragging_ = false;
};

}  // namespace engine
