#include "scenes/diner/kitchen/bowl_and_board.h"

#include <string>

#include "art/kitchen.h"
#include "art/pizza.h"
#include "art/roll_cake.h"
#include "scenes/props/counter.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/lying_tool.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"

namespace scenes::kitchen {

using props::kParked;

namespace {

// Once a vegetable falls into its pieces and is lifted to the back of the board, its pieces draw together into a small
// row of their own, left, middle or right by the vegetable's turn, so that all nine lie inside the board's rim and none
// hides another.
class SlicesToTheBack final : public Component {
 public:
  int turn = 0;

  void onLateFrame() override {
    constexpr float kRowApart = 1.6F;
    constexpr float kPieceApart = 0.45F;
    constexpr float kBelowTheLift = -0.52F;  // the lift raises them a whole unit, which is over the back rim
    constexpr float kPieceScale = 0.8F;
    const Obj veg = object();
    if (!veg->child(1)->get<SpriteRenderer>()->enabled()) return;
    for (int piece = 1; piece <= 3; ++piece) {
      const Obj slice = veg->child(piece);
      const Vec3 spot{kRowApart * static_cast<float>(turn - 1) + kPieceApart * static_cast<float>(piece - 2),
                      kBelowTheLift + 0.06F * static_cast<float>(piece % 2)};
      tween::moveTo(slice, {.position = spot, .time = 0.4F, .ease = Ease::easeOutQuad, .local = true});
      slice->setScale(Vec3{kPieceScale, kPieceScale, 1});
    }
    remove();
  }
};

// While the finger holds the hand mixer against its vessel, the mixer is drawn between the vessel's back and its front,
// so that its blade turns inside, behind the near wall, among what it mixes.
class SinksInto final : public Component {
 public:
  Obj vessel;
  int resting = props::kToolOrder;

  void onLateFrame() override {
    const Obj tool = object();
    const Ref<Shape> inside = vessel->get<Shape>();
    const bool dipped =
        pointer().held() == tool && inside->enabled() && inside->outline().overlaps(tool->get<Shape>()->outline());
    tool->setOrder(dipped ? vessel->find("front")->order() - 1 : resting);
  }
};

}  // namespace

Obj handMixerFor(Obj mixer, Obj vessel) {
  // The mixer is held by its working end: with it this far over the vessel's middle, the blade's head is under the
  // near rim and over the bottom.
  constexpr Rect kBladeInside = Rect::around({0, 0.15F}, {1.8F, 0.3F});
  props::dipInto(mixer, vessel, kBladeInside);
  const auto sinks = mixer->add<SinksInto>();
  sinks->vessel = vessel;
  sinks->resting = mixer->order();
  // Between uses it lies on its side on the counter, blade to the left, rather than standing on its blade.
  props::liesFlatAtRest(mixer, {.angle = -84, .shadeAt = {1, -0.45F}, .shadeLength = 3.6F, .held = mixer->angle()});
  return mixer;
}

void vegetableBoard(levelFries& level, std::span<const props::Vegetable> kinds) {
  VegetableBoardStage& board = level.knife.vegetables;
  constexpr VegetableBoardStage::Places kPlaces = VegetableBoardStage::kPlaces;
  board.cuttingBoard =
      props::cuttingBoard(kStage, {.name = "cuttingBoard3", .at = {kPlaces.board.x, kParked}, .order = 12});
  board.knife = kitchenItem(props::knife(kStage, {.name = "knife3", .at = {kPlaces.knife.x, kParked}}));
  board.vegetables = props::vegetablesOnBoard(board.cuttingBoard, kinds, {art::pizza::cutLine, art::pizza::cutDone}, 30,
                                              [](Obj arrow) { arrow->add<Body>(); });
  for (std::size_t turn = 0; turn < board.vegetables.size(); ++turn) {
    board.vegetables[turn]->add<SlicesToTheBack>()->turn = static_cast<int>(turn);
  }
}

Obj threePieces(Obj parent, Sprite piece, Pose pose) {
  pose.scale = Scale(pose.scale.x * 0.8F);
  const Obj heap = sprite(parent, piece, pose);
  for (const Vec2 at : {Vec2{0.52F, 0.06F}, Vec2{1.04F, 0}}) sprite(heap, piece, {.at = at, .angle = at.x * 30});
  return heap;
}

Obj mixingBowl(float x, float scale, const std::function<void(Obj bowl)>& fill) {
  const Obj bowl = sprite(kStage, art::kitchen::bowlBack,
                          {.name = "bowl", .at = {x, kParked}, .scale = scale, .order = props::kVesselOrder});
  fill(bowl);
  sprite(bowl, art::kitchen::bowlFront, {.name = "front", .lift = props::kVesselDepth});
  props::shadow(bowl, -1.46F, 3.5F);
  box(bowl, {4.2F, 3.7F}, {0, 0.4F}, Starts::off);
  bowl->add<Body>();
  return bowl;
}

Obj seasoning(Obj bowl, Color color) {
  return sprite(bowl, art::kitchen::bowlSpecks, {.name = "seasoning", .color = color, .alpha = 0, .lift = 2});
}

List<Obj> shakers(Vec2 place, Obj bowl) {
  constexpr Color kSpices[]{rgb(0xffffff), rgb(0xffffff), rgb(0x3a2a22), rgb(0xe0452a), rgb(0x4fb04a)};
  // Each shaker's body is the colour of what it shakes: salt, salt, pepper, paprika and herbs.
  constexpr int kBodies[]{1, 1, 2, 3, 4};
  List<Obj> made;
  for (int i = 0; i < 5; ++i) {
    const Obj tool = group(kStage, {.name = "saltM", .at = {place.x, kParked}, .order = props::kToolOrder});
    const auto stream = props::stream(tool, {0, 1.0F}, {props::Flow::grains, kSpices[i], 0.7F});
    props::aim(stream, {.targets = {bowl}, .at = {0, 0.7F}, .width = 2.4F, .clearance = 1.2F, .needsContact = true});
    sprite(tool, art::roll_cake::cocoaShaker[kBodies[i]], {.scale = 0.8F});
    box(tool, {1.4F, 2.1F}, {}, Starts::off);
    made.push_back(kitchenItem(tool));
  }
  return made;
}

Obj crackingEgg(Vec2 place) {
  const Obj egg =
      sprite(kStage, art::kitchen::egg, {.name = "egg", .at = {place.x, kParked}, .order = props::kToolOrder});
  sprite(egg, art::kitchen::eggTop, {.name = "top"})->disable<SpriteRenderer>();
  sprite(egg, art::kitchen::eggBottom, {.name = "bottom"})->disable<SpriteRenderer>();
  sprite(egg, art::kitchen::eggYolk, {.name = "yolk"})->disable<SpriteRenderer>();
  box(egg, {1.8F, 2}, {}, Starts::off);
  return kitchenItem(egg);
}

Clip cracking(std::string name, Obj egg, Obj bowl, Obj yolkInBowl) {
  // The egg comes to rest over the back rim, is knocked down onto it and opens there, over the middle of the bowl.
  constexpr float kHeight = 2.3F;  // of the egg over the bowl, before the knock
  constexpr float kOnTheRim = 1.85F;
  constexpr float kKnock = 0.75F;
  constexpr float kOpens = 1.05F;
  constexpr float kLands = 1.6F;
  const Obj top = egg->find("top");
  const Obj bottom = egg->find("bottom");
  const Obj yolk = egg->find("yolk");
  Clip clip(std::move(name));
  // A tween, not a key: the egg starts from wherever it met the bowl.
  clip.event(0.01F,
             [egg, bowl] {
               tween::moveTo(
                   egg, {.position = bowl->position() + Vec3{0.1F, kHeight}, .time = 0.5F, .ease = Ease::easeOutSine});
             })
      .event(kKnock,
             [egg, bowl] {
               tween::moveTo(egg, {.position = bowl->position() + Vec3{0.1F, kOnTheRim},
                                   .time = kOpens - kKnock - 0.1F,
                                   .ease = Ease::easeInQuad});
             })
      .rendered(egg, {{0, true}, {kOpens, false}})
      .rendered(yolk, {{0, false}, {kOpens, true}, {kLands, false}})
      .position(yolk, {{kOpens, {}}, {kLands, {0, 0.6F - kOnTheRim}, Ease::easeInQuad}})
      // The yolk lands beside any that is in the bowl already: a second egg adds its own and takes none away.
      .event(kLands, [yolkInBowl] {
        if (yolkInBowl->alpha() >= 1 && yolkInBowl->childCount() > 0) {
          yolkInBowl->child(0)->show();
        } else {
          yolkInBowl->setAlpha(1);
        }
      });
  for (const auto& [half, side] : {std::pair{top, -1.0F}, std::pair{bottom, 1.0F}}) {
    clip.rendered(half, {{0, false}, {kOpens, true}})
        .position(half, {{kOpens, {}}, {1.5F, {0.5F * side, -0.1F}, Ease::easeOutQuad}})
        .angle(half, {{kOpens, 0}, {1.5F, 40 * side, Ease::easeOutQuad}})
        .alpha(half, {{0, 1}, {1.7F, 1}, {2.1F, 0}});
  }
  return clip;
}

void mealTable(levelFries& level, Vec2 treat) {
  level.characters = props::audience();
  props::leaveForTheCard(level.characters, level.levelUp);
  level.table1 = group(kStage, {.name = "table1"});
  level.table2 = group(kStage, {.name = "table2", .hidden = true});
  // The crumbs of a bite are the room's own, which stay close to the plate and off the diners' faces.
  level.eating.eatText = props::eatPrompt(kStage, treat);
}

}  // namespace scenes::kitchen
