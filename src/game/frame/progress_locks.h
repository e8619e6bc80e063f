// What the level menu and the target sets share: a row of buttons, each under a lock that a progress string opens.
#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

// The stored progress, fitted to `count` choices. One with nothing open could never advance, so it reads as `fallback`.
std::string playableProgress(std::string_view key, std::string fallback, int count);

// Decodes the progress, and covers and switches off every choice that is not open.
List<bool> applyLocks(std::string_view progress, const List<Obj>& locks, const List<Obj>& buttons);

}  // namespace game
