/*
 * Assembles the tray, adding lining and contents before the wells so that they stay children 0 and
 * 1, while their lifts still draw them over the wells.
 */
#include "scenes/props/baking_tray.h"

#include "art/oven.h"
#include "scenes/props/oven.h"

namespace scenes::props {

Obj bakingTray(Obj parent, Sprite lining, Vec2 at) {
  const Obj tray = sprite(parent, art::oven::tray, {.name = "tray", .at = at, .order = kOvenOrder + 10});
  sprite(tray, lining, {.name = "lining", .lift = 1, .hidden = true});
  group(tray, {.name = "contents", .lift = 2});
  for (const Vec2 well : kWells) sprite(tray, art::oven::trayWell, {.at = well});
  box(tray, {6, 3.4F}, {0, -0.45F}, Starts::off);
  return tray;
}

}  // namespace scenes::props
