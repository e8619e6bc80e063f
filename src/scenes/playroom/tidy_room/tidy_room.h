// What the tidy room's two files share: the room's own pieces and the helpers that lay things about in it.
#pragma once

#include <string>

#include "game/kits/clean_tool.h"
#include "game/kits/dustbin.h"
#include "scenes/playroom/kits/kit_room.h"

namespace scenes::tidy_room {

// In px of the pictures; (0, 0) is the middle of the stage.
inline constexpr Vec2 kToolSpot{770, -320};

struct Thing {
  Picture picture;
  Vec2 at;
  float scale;
};

struct Room {
  kits::KitRoom room;
  Obj loader;
  Obj bar;
};

Obj looseThing(Obj parent, const Thing& thing, std::string name);
// Room for a small finger round a thing, however small it is drawn.
void grip(Obj thing, float scale);
Obj amountOf(Obj parent, Sprite picture, Vec2 at, float alpha, float scale = 1);
Obj kitHolder(const Room& room, std::string name, bool waits);

// The floor and the sill, after the toys: the paper into the dustbin, the crumbs into the vacuum, the fluff off the
// sill.
Ref<game::kits::DustbinCleanup> throwAway(const Room& made);
Ref<game::kits::CleanToolControl> vacuumCrumbs(const Room& made);
Ref<game::kits::CleanToolSetup> sweepSill(const Room& made);

}  // namespace scenes::tidy_room
