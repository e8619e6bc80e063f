// The one pointer that all fingers and the mouse come down to, and the components that it presses.
//
// While a finger holds something the others are ignored; while none does, the newest finger is the pointer, so a
// resting palm blocks nothing. A finger lands on what the screen showed when it came down, not on what an earlier
// touch of the same frame has uncovered since.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/math.h"

namespace engine {

// A pointer handler. Its object takes presses on its enabled shapes and on its widgets.
class Touchable : public Component {
 public:
  bool interactable = true;

  // False for one that is only for show, which lets presses through.
  virtual bool listens() const { return true; }

  virtual void onPress() {}
  // On every frame of the hold, moved or not.
  virtual void onDrag() {}
  // Wherever it happens, even if the shape has been switched off since. A hidden object gets none.
  virtual void onRelease() {}
  // After a release on or near the object, while it still takes presses.
  virtual void onTap() {}
};

class Pointer {
 public:
  // The front-most thing at a point that takes or blocks presses.
  struct Hit {
    Obj object;
    bool reacts = false;  // false for a backdrop, and for a control that is switched off
  };
  static Hit hitAt(Vec2 worldPoint);

  // In the world, and never outside the stage.
  Vec2 position() const;
  // In window pixels from the bottom left corner.
  Vec2 screenPosition() const;
  bool isDown() const { return finger_.has_value(); }
  bool wentDown() const { return wentDown_; }
  bool wentUp() const { return wentUp_; }
  // Whether the finger has left the spot where it came down.
  bool hasMoved() const { return moved_; }
  bool backPressed() const { return backPressed_; }
  Obj held() const { return held_; }
  // Every finger on the glass, the ignored ones too: more than one is a hand that mashes.
  int fingersDown() const { return static_cast<int>(fingersDown_.size()); }

  // The control that was used last. It is set before the control's handlers run.
  Obj selection;

 private:
  friend class Object;
  friend class World;

  void deliver(const std::vector<InputEvent>& events);
  void countFingers(const InputEvent& event);
  void press(const InputEvent& event, const Hit& seen);
  void move(Vec2 to);
  void drag();
  void release(bool mayTap);
  void offerToScrollList();
  void forgetHeld() { held_ = {}; }
  void tell(void (Touchable::*hook)()) const;

  std::optional<std::int64_t> finger_;
  std::vector<std::int64_t> fingersDown_;
  Vec2 pixel_;
  Vec2 pressedAt_;
  Obj held_;
  bool moved_ = false;
  bool dragDue_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool backPressed_ = false;
};

}  // namespace engine
