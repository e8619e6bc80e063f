// What a prop is to the layout of a screen. Some things must stay clear: a character's face, the top buttons, the coin
// counter and the banner. Some may go over anything: the hint hand, particles, the children who come to eat, and a
// pour's stream. A vessel that pours and what it pours into are things like any other, but a pour is judged by them:
// while its bar fills, the vessel's stream runs from its spout (where the stream is born) into the target. The props
// that make them say which they are, so that every screen built from them is laid out by the same rules.
#pragma once

#include <cstdint>
#include <optional>

#include "scenes/stage.h"

namespace scenes::props {

enum class StagingKind : std::uint8_t {
  face,
  topButton,
  counter,
  banner,
  hintHand,
  particles,
  eaters,
  stream,      // what a vessel pours, born at its spout
  pourer,      // a vessel with a stream
  pourTarget,  // what a stream lands in
};

class Staging final : public Component {
 public:
  StagingKind kind = StagingKind::face;
  // In the object's own space; without one, whatever the object and what it holds show.
  std::optional<Rect> area;
};

void declare(Obj object, StagingKind kind, std::optional<Rect> area = {});
// Adds a kind to what the object is declared as, for a thing that is more than one: a bowl that pours and is poured
// into. The first declaration stays what the object is to the layout.
void declareAlso(Obj object, StagingKind kind);
bool isDeclared(Obj object, StagingKind kind);

// The kinds that nothing which comes, goes or can be touched may cover.
constexpr bool staysClear(StagingKind kind) {
  return kind == StagingKind::face || kind == StagingKind::topButton || kind == StagingKind::counter ||
         kind == StagingKind::banner;
}

// The kinds that may go over anything.
constexpr bool goesAnywhere(StagingKind kind) {
  return kind == StagingKind::hintHand || kind == StagingKind::particles || kind == StagingKind::eaters ||
         kind == StagingKind::stream;
}

const char* nameOf(StagingKind kind);

}  // namespace scenes::props
