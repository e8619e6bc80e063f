// How a tray cake is seen to leave its tin: the walkthroughs of every tray cake watch it with this.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics.h"
#include "play/player.h"
#include "play/walkthroughs/cake_steps.h"

namespace play::tray {

// Watches the cake, frame by frame, as it is lifted out of its tin: while it is over the tin its foot only rises, and
// it goes sideways only once its foot is clear over the rim, so that it never passes through the tin's walls or floor;
// it keeps its size; and it comes down on a board that was seen waiting for it, its foot meeting the board's top, and
// stays on that board.
class OutOfTheTin {
 public:
  void watch(Player& child, float seconds) {
    for (long frame = 0; frame < std::lround(seconds * engine::kFramesPerSecond); ++frame) {
      child.wait(1.F / engine::kFramesPerSecond);
      look();
    }
  }

  void expectLiftedOut(Player& child) const {
    child.expect(faults_.empty(), "the cake is lifted out of its tin onto its board" + faults_);
    child.expect(landed_, "the cake is set down on a board");
  }

 private:
  // In the pictures' own units: the sponge's foot under its middle and its half-width; the tin's rim and its
  // half-width; the board's top, from its front edge to its back one.
  static constexpr float kSpongeFoot = -0.2F;
  static constexpr float kSpongeHalf = 2.2F;
  static constexpr float kRim = 0.6F;
  static constexpr float kTinHalf = 1.8F;
  static constexpr float kBoardFront = -0.44F;
  static constexpr float kBoardBack = 0.04F;
  static constexpr long kWaits =
      engine::kFramesPerSecond / 4;  // how long a board is seen at rest before the cake comes
  static constexpr long kSettled = engine::kFramesPerSecond / 6;

  struct Board {
    engine::Obj it;
    engine::Vec2 at;
    long still = 0;  // frames it has stood where it is
  };

  void fault(const std::string& what) {
    if (faults_.empty()) faults_ = ", not " + what;
  }

  void lookAtTheBoards() {
    std::vector<Board> seen;
    std::function<void(const engine::Obj&)> gather = [&](const engine::Obj& it) {
      if (!it->shown()) return;
      if (it->get<engine::SpriteRenderer>() && cake::looksOf(it) == "bakery/cake_board") {
        const engine::Vec2 at = it->toWorld().origin;
        const auto was = std::ranges::find_if(boards_, [&](const Board& b) { return b.it == it; });
        const bool still = was != boards_.end() && (was->at - at).length() < 1e-4F;
        seen.push_back({it, at, still ? was->still + 1 : 0});
      }
      for (const engine::Obj& inside : it->children()) gather(inside);
    };
    for (const engine::Obj& root : engine::world().roots()) gather(root);
    boards_ = std::move(seen);
  }

  void look() {
    ++frame_;
    lookAtTheBoards();
    const engine::Obj tin = engine::world().find("tray");
    const engine::Obj cake = engine::world().find("cupCake");
    if (!tin->shown() || !cake->shown() || std::abs(cake->position().y) > 6) return;
    const engine::Affine& sponge = cake->find("sponge")->toWorld();
    const engine::Vec2 foot = sponge(engine::Vec2{0, kSpongeFoot});
    const float half = kSpongeHalf * sponge.xAxis.length();
    const engine::Affine& steel = tin->toWorld();
    const float rim = steel(engine::Vec2{0, kRim}).y;
    const bool over =
        std::abs(tin->position().x) < 9 && std::abs(foot.x - steel.origin.x) < half + (kTinHalf * steel.xAxis.length());
    if (seen_) {
      if (std::abs(half - half_) > 1e-3F) fault("resized from " + std::to_string(half_ * 2));
      const bool belowTheRim = foot.y < rim || foot_.y < rim_;
      if (over && belowTheRim && std::abs(foot.x - foot_.x) > 1e-4F) fault("moved sideways with its foot in the tin");
      if (over && belowTheRim && foot.y < foot_.y - 1e-4F) fault("let down into the tin");
      // It is moved on only some frames: it has come down once it has not gone lower for a little while.
      const bool descending = !over && foot.y < foot_.y - 1e-4F;
      if (descending) {
        if (frame_ - lastDown_ > kSettled) downFrom_ = frame_;
        lastDown_ = frame_;
        coming_ = true;
      }
      if (coming_ && frame_ - lastDown_ >= kSettled) {
        coming_ = false;
        land(foot, half);
      }
      // Once it is on a board, it stays on that board, or on one just where that one stood.
      if (landed_ && !coming_) {
        const engine::Obj under = cake->find("board");
        if (under->shown() && (under->toWorld().origin - (onto_ + (foot - landedAt_))).length() > 1e-3F)
          fault("set on its own board elsewhere than the one it came down on");
      }
    }
    seen_ = true;
    foot_ = foot;
    half_ = half;
    rim_ = rim;
  }

  // The cake has come down: onto a board's top, which stood still for a while before it came and all the while it did.
  void land(engine::Vec2 foot, float half) {
    for (const Board& board : boards_) {
      const engine::Affine& at = board.it->toWorld();
      const float front = at(engine::Vec2{0, kBoardFront}).y;
      const float back = at(engine::Vec2{0, kBoardBack}).y;
      if (std::abs(at.origin.x - foot.x) > half || foot.y < front - 1e-3F || foot.y > back + 1e-3F) continue;
      if (board.still < frame_ - downFrom_ + kWaits) {
        fault("brought down onto a board that was not waiting for it");
      } else {
        landed_ = true;
        onto_ = at.origin;
        landedAt_ = foot;
      }
      return;
    }
    fault("set down at " + std::to_string(foot.y) + " with no board's top under its foot");
  }

  bool seen_ = false;
  bool landed_ = false;
  long frame_ = 0;
  long lastDown_ = -100;
  long downFrom_ = 0;
  bool coming_ = false;
  engine::Vec2 foot_;
  float half_ = 0;
  float rim_ = 0;
  engine::Vec2 onto_;
  engine::Vec2 landedAt_;
  std::vector<Board> boards_;
  std::string faults_;
};

}  // namespace play::tray
