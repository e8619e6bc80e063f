// Turns the hub's pages. They lie side by side on a strip, which slides until the open one fills the stage; the arrow
// that would lead past either end is hidden. A child who comes back from a scene finds the page that was left open.
#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

class PageTurner final : public Component {
 public:
  Obj strip;
  float pageWidth = 0;
  int pageCount = 1;
  Obj backArrow;
  Obj nextArrow;
  // A hub opened at a book's page shows that page first, whichever was left open.
  std::optional<int> startAt;

  void turn(int by);

  void onWake() override;

 private:
  // Outlives the scene, but not the run.
  struct Bookmark final : Component {
    int page = 0;
  };

  float stripPlace() const { return -pageWidth * static_cast<float>(bookmark_->page); }
  void showArrows() const;

  inline static Ref<Bookmark> bookmark_;
};

}  // namespace game
