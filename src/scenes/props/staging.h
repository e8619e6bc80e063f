// What a prop is to the layout of a screen. Some things must stay clear: a character's face, the top buttons, the coin
// counter and the banner. Some may go over anything: the hint hand, particles, and the children who come to eat. The
// props that make them say which they are, so that every screen built from them is laid out by the same rules.
#pragma once

#include <cstdint>
#include <optional>

#include "scenes/stage.h"

namespace scenes::props {

enum class StagingKind : std::uint8_t { face, topButton, counter, banner, hintHand, particles, eaters };

class Staging final : public Component {
 public:
  StagingKind kind = StagingKind::face;
  // In the object's own space; without one, whatever the object and what it holds show.
  std::optional<Rect> area;
};

void declare(Obj object, StagingKind kind, std::optional<Rect> area = {});

// The kinds that nothing which comes, goes or can be touched may cover.
constexpr bool staysClear(StagingKind kind) {
  return kind == StagingKind::face || kind == StagingKind::topButton || kind == StagingKind::counter ||
         kind == StagingKind::banner;
}

const char* nameOf(StagingKind kind);

}  // namespace scenes::props
