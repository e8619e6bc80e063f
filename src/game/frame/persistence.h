// How an object that should exist once, for the whole run, gets rid of its copies.
#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

// Keeps the object over scene changes, but destroys it if two or more shown objects carry the tag.
inline void persistIfOnlyOne(Obj object, std::string_view tag) {
  object->persist();
  if (world().findTagged(tag).count() >= 2) object->destroy();
}

}  // namespace game
