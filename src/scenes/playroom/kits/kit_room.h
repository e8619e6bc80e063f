// What every playroom scene made of activity kits stands on: the room's picture, the screen that holds the kits'
// things, the hint hand and the drag copy that the kits share, a burst for each good drop, the sound facade that the
// kits reach through "SettingPanel", the top buttons, and the finish panel's next and more buttons, hidden until a
// kit's `LevelFinished1` shows them. Next leads to the next kit scene, more to the hub.
//
// A scene declares its kits on `screen`, sets their fields and binds their handlers to the drag events of its things
// and to each other's completion lists; no code calls a kit.
#pragma once

#include <string>

#include "game/kits/kit_drag.h"
#include "scenes/stage.h"

namespace scenes::kits {

struct KitRoomPlan {
  Sprite backdrop;   // 1778 x 1000 px, the whole stage
  std::string next;  // the id of the next kit scene
};

struct KitRoom {
  Obj screen;  // a unit is a px of the pictures; (0, 0) is the middle of the stage
  Obj hand;    // hidden; its fingertip is at its position
  Obj runObj;  // hidden; in front of everything on the screen
  Obj held;    // in front of everything on the screen: a tool's parent while it is dragged
  Ref<ParticleSystem> burst;
  Obj nextBtn;     // hidden
  Obj moreBtn;     // hidden
  Obj finishCard;  // hidden; the card that the next and more buttons stand on, shown with them
  Obj confetti;    // hidden; rains when shown
  Ref<SettingsManager> settings;
};

KitRoom kitRoom(const KitRoomPlan& plan);
// Moves the finish card, with its two buttons on it, to stand at a place of the screen (px of a 1280 x 720 window,
// (0, 0) in the middle) where it covers nothing that was made or anyone's face.
void placeFinish(const KitRoom& room, Vec2 at);

// An image of its picture's size, with a canvas group: a thing a kit moves, shows or hides.
Obj piece(Obj parent, Sprite picture, const Pose& pose = {});
// Its drag events. A small thing takes presses a little way round its picture.
Ref<DragEvents> dragEvents(Obj piece);

// Binds a thing's drags to a kit: begin with the thing itself, then the kit's drag and end handlers.
template <class Kit, class Begin, class Drag, class End>
void dragItem(Obj item, Ref<Kit> kit, Begin begin, Drag drag, End end) {
  const Ref<DragEvents> events = dragEvents(item);
  events->began.add(kit, begin, item);
  events->dragged.add(kit, drag);
  events->ended.add(kit, end);
}
// The same for a tool whose begin handler takes nothing.
template <class Kit, class Begin, class Drag, class End>
void dragTool(Obj tool, Ref<Kit> kit, Begin begin, Drag drag, End end) {
  const Ref<DragEvents> events = dragEvents(tool);
  events->began.add(kit, begin);
  events->dragged.add(kit, drag);
  events->ended.add(kit, end);
}

// Rises into its place as it shows: for a thing that pops in, so that it is seen to arrive.
void riseIn(Obj thing);

// A place on the screen that shows nothing: where a tool slides from, where a carried thing is dropped.
Obj mark(Obj parent, std::string name, Vec2 at);

}  // namespace scenes::kits
