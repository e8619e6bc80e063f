// The house's rooms, which its scenes share: each stage of the road is laid out by a function of its own, so that a
// scene which joins the road part of the way along has the rest of it.
#pragma once

#include <algorithm>

#include "game/levels/house/house.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/streams.h"

namespace scenes::house {

// Something to carry to a target, or a tool whose tip does the work.
inline Obj item(Obj object, props::Handling handling = {}) {
  return props::draggable<level2kDragTool, level2kCollider>(object, handling);
}
// Something that is only pressed, or whose contacts its tip reports.
inline Obj pressable(Obj object, props::Handling handling = {.pulses = false}) {
  return props::draggable<level2kDragTool>(object, handling);
}

// A box over the thing's picture, off, that a small finger can find however small the thing is.
Ref<BoxShape> grabbable(Obj thing);

// The wicker basket that the house's things are dropped into: its loops stand at the ends of the rim, so that what
// falls in over the middle is never seen resting on a handle. Named as the pose says, its box shape off.
Obj basket(Obj parent, const Pose& pose);

// Where the copy of a dropped thing appears in its basket: it hops, falls 0.35 units and comes to rest in the basket,
// half hidden by its front, the copies side by side.
Vec2 inBasket(int index, int count);
// How far up a toy stands in its basket: the teddy, the first, sits in front of the others, so that what falls in after
// it never covers its face.
inline int toyLift(int index) {
  return index == 0 ? 2 + Tidying::kToys : 2 + index;
}

// The close-ups of the rooms that a scene of their own starts are drawn from this order on, over the room.
inline constexpr int kCloseUpOrder = 60;
// A close-up's own backdrop, the room, so that it fills the stage wherever the close-up stands.
void backdrop(Obj view, Vec3 viewAt);

// Where things wait out of sight, below the stage.
inline constexpr float kParked = -11;

// The algae on the glass fade as the film over it does, so that the glass clears little by little as it is wiped. At
// most they are `most` opaque.
class FadesWith final : public Component {
 public:
  Obj source;
  float most = 1;

  void onLateFrame() override { object()->setAlpha(source->alpha() * most); }
};

// The brush cleans as it paints: `mess` on the old door is scrubbed away, with a puff of suds, as soon as the brush
// paints `spot`, the patch it lies under, so that the new paint goes on a clean door.
void scrubbedAsPainted(Obj mess, Obj spot);

// Scenery that follows the road: `what` is shown, or hidden, in the frame in which `cue` is first seen, and stays so.
void showWhenSeen(Obj what, Obj cue);
void hideWhenSeen(Obj what, Obj cue);
// The same, from the frame in which `cue` is gone.
void showWhenGone(Obj what, Obj cue);
void hideWhenGone(Obj what, Obj cue);

// Scenery that comes with a thing that waits under the stage until it is wanted: `what` is shown once `cue` has come
// up into view, and stays.
void showWhenInView(Obj what, Obj cue);
// While the floor's puddles and heaps are being cleaned, the bar stands on the floor on the left, clear of them and of
// the tools that clean them.
void barBesideTheSpots(level2k& level);

// A tool that its step puts away below the stage is seen put back where it is kept: `what`, its copy there, shows
// once `tool` has gone down out of view, and stays.
void showWhenPutAway(Obj what, Obj tool);

// Something that its step sends in or out faster than the eye can follow is seen to travel: its children, which are
// its pictures, trail it by at most `speed` world units a second while no finger holds it.
void seenTravelling(Obj what, float speed = 18);

// Something that a step shows in place, hidden or out of view until then, grows quickly to its size as it is first
// seen.
void growsWhenSeen(Obj what);
// Something that a close-up hid: it is hidden until `cue` has been seen and is gone again, and then slides in from
// `from` away from its place.
void slidesInAfter(Obj what, Obj cue, Vec3 from);

// A picture that always shows what another does.
void showTheSame(Obj what, Obj source);

// A puff that lasts a moment after each report, so that it dies down once the rubbing stops.
Ref<ParticleSystem> puffs(Obj parent, Color color, Vec2 at, float width);

// Where the room's end card stands: on the right wall, or lower, below a fridge that stands there.
enum class RoomCard { onTheWall, belowTheFridge };

// The level in the room, with its sounds.
Ref<level2k> houseLevel(RoomCard place = RoomCard::onTheWall);

// Where a small end card stands, in canvas units from the middle of the screen, and how large it is.
struct WallCard {
  Vec2 at;
  float scale;
};

// For a room whose stage leads nowhere: a small card on the wall opens a while after `cue` is seen (or is gone),
// leaving the room's work in view, with the way home and the way to play the room again.
void endsOnCard(Ref<level2k> level, Obj cue, bool whenSeen, float after, WallCard place);

// The road, in its order. Each may be laid out without those before it.
void layOutTidying(level2k& level);
void layOutFloor(level2k& level);
void layOutFridge(level2k& level);
// Only what the fridge's closing acts on, for a scene that joins the road there: the room's fridge and, unseen, the
// rest, with no pictures.
void layOutFridgeClosing(level2k& level);
void layOutTable(level2k& level);
void layOutSink(level2k& level);
void layOutDecoration(Ref<level2k> level);
// The road from the table on. In a room whose wall on the left is bare, the washed plates go into a rack on it.
void layOutRoadFromTable(Ref<level2k> level, bool platesOnTheWall = false);
// What the room shows once it is being decorated: the work of the stages that the scene has, put away in it.
void showTidiedToys(level2k& level);
void showTableAndPlates(level2k& level, bool platesOnTheWall);
void showPaintedDoor(level2k& level);
// The stove that stands on the room's floor, by the wall on the left: it is there from the start.
inline constexpr Vec2 kRoomStove{-6.2F, -0.9F};
Obj roomStove();

}  // namespace scenes::house

namespace scenes::house {

// The stages that a scene starts (side.cpp), each laid out with what it needs of the road.
void layOutMatGrid(Ref<level2k> level);
void layOutStoveCleaning(level2k& level);
void layOutAquarium(level2k& level);
void layOutDoor(Ref<level2k> level);
void layOutChair(level2k& level);
// The breakfast (breakfast.cpp): the egg and the toast, then the juice and the girl's plates.
void layOutBreakfast(level2k& level);
void layOutJuiceAndPlates(level2k& level);
// The breakfast's bottles (bottles.cpp): what a bottle pours, as its first child, a stream that runs from its neck
// into `into`, at `landing` in its space, while its mouth is down; a clip that tips it over `over`, its mouth down, and
// stands it `beside` again; and where a tipped bottle stands so that its mouth, `neck` above its middle, is right above
// `target`.
Ref<ParticleSystem> pouring(Obj bottle, const props::Flow& flow, Vec2 neck, Obj into, Vec2 landing);
Clip tipping(std::string name, Obj bottle, Vec3 over, Vec3 beside);
Vec3 tippedOver(Vec3 target, float neck);
// How the girl eats `food` (eating.cpp), brought to `mouth` in the space of its plate from `met`, where the child's
// hand gives it to her, in the world from her mouth; and how she opens her mouth for it and lowers her waving arm.
Clip eating(std::string name, Obj food, Vec3 mouth, Vec3 met, bool drink, float biteSize = 1);
// The girl herself, in `seat`: her waving arm, her mouth and how it chews, and where food meets her, `given` from her
// mouth at `mouthAt`.
void seatTheGirl(level2k& level, Obj seat, int order, Vec2 mouthAt, Vec2 given);
// Keeps the steps' bursts small and low in the room, off the coin counter and the corners (bursts.cpp).
void keepBurstsInTheRoom(level2k& level);
// What the jug holds (jug.cpp), which rises as the milk and the sugar are poured and turns to juice as it is pressed.
void fillTheJug(level2k& level, Obj jug, Clip& milkPour, Clip& sugarPour);

}  // namespace scenes::house
