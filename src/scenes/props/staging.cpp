/*
 * Records on an object what it is to the screen's layout, as one or more Staging components.
 * declare writes to the first of them and declareAlso appends more, while isDeclared looks through
 * them all.
 */
#include "scenes/props/staging.h"

#include <algorithm>

namespace scenes::props {

// A second call replaces the kind and the area of the first component; leaving the area out clears
// an earlier one.
void declare(Obj object, StagingKind kind, std::optional<Rect> area) {
  const Ref<Staging> staging = object->get<Staging>() ? object->get<Staging>() : object->add<Staging>();
  staging->kind = kind;
  staging->area = area;
}

// A kind that is already there is not added twice. On an object with no declaration yet, this one
// becomes the first, which a later declare would overwrite.
void declareAlso(Obj object, StagingKind kind) {
  if (isDeclared(object, kind)) return;
  object->add<Staging>()->kind = kind;
}

bool isDeclared(Obj object, StagingKind kind) {
  return std::ranges::any_of(object->getAll<Staging>(),
                             [kind](const Ref<Staging>& staging) { return staging->kind == kind; });
}

const char* nameOf(StagingKind kind) {
  switch (kind) {
    case StagingKind::face:
      return "face";
    case StagingKind::topButton:
      return "top button";
    case StagingKind::counter:
      return "coin counter";
    case StagingKind::banner:
      return "banner";
    case StagingKind::hintHand:
      return "hint hand";
    case StagingKind::particles:
      return "particles";
    case StagingKind::eaters:
      return "eaters";
    case StagingKind::stream:
      return "stream";
    case StagingKind::pourer:
      return "pourer";
    case StagingKind::pourTarget:
      return "pour target";
  }
  // Reached only by a value outside the enum. With no default case, a compiler can warn when a new
  // kind has no name here.
  return "?";
}

}  // namespace scenes::props
