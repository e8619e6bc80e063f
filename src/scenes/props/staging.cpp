#include "scenes/props/staging.h"

namespace scenes::props {

void declare(Obj object, StagingKind kind, std::optional<Rect> area) {
  const Ref<Staging> staging = object->get<Staging>() ? object->get<Staging>() : object->add<Staging>();
  staging->kind = kind;
  staging->area = area;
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
  }
  return "?";
}

}  // namespace scenes::props
