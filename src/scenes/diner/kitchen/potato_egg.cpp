// The potato and egg pieces: four dirty potatoes washed under the tap; an egg cracked into the bowl and five
// seasonings shaken over it; the bowl chilled in the fridge while its button is held, which sets the mixture into two
// portions of pieces; the pieces fried in the pan, stirred and served on two plates, decorated, and eaten.
#include <optional>
#include <string>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "art/pizza.h"
#include "art/potato_egg.h"
#include "scenes/builders.h"
#include "scenes/diner/kitchen/bowl_and_board.h"
#include "scenes/diner/kitchen/kitchen_room.h"
#include "scenes/diner/kitchen/serving_plate.h"
#include "scenes/diner/kitchen/sink.h"
#include "scenes/diner/kitchen/stove_and_pan.h"
#include "scenes/props/appliances.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "sound/fx.h"

namespace scenes {
namespace {

constexpr float kDecorationTiles = 1.08F;  // the diner's grids have room for tiles a finger's width

using game::kitchen::Fridge;
using game::kitchen::Serving;
using props::kParked;

constexpr Vec2 kTreat{-0.2F, -2.2F};  // where the prompt to eat points: at the plates' front, clear of the pieces

constexpr float kBowlX = -0.57F;
constexpr float kBowlScale = 0.72F;
constexpr int kBowlOrder = 38;
constexpr Vec2 kHintInBowl{-0.57F, 0.56F};  // over the bowl where it stands for the egg
constexpr Vec2 kEggPlace{5, 0};
constexpr Vec2 kShakerPlace{4.75F, 0};
constexpr Color kSeasonings[]{rgb(0xffffff), rgb(0xffffff), rgb(0x3a2a22), rgb(0xe0452a), rgb(0x4fb04a)};
// The pieces of each portion as they lie in the bowl, side by side under the mixture.
constexpr Vec2 kPiecesInPortion[]{{-0.5F, 0.1F}, {0, 0.2F}, {0.5F, 0.1F}, {-0.25F, -0.2F}, {0.25F, -0.2F}};
constexpr Vec2 kPortionsInBowl[]{{-0.75F, 0.55F}, {0.75F, 0.55F}};
constexpr float kPieceScale = 1.1F;
// On a plate, the pieces lie in a heap at (0, 0.45), half as big again: one bite takes each, and the last the sauce and
// what lies on it in the middle. The outer ones lean in a little, towards the middle of the plate and away from the
// diners beside it.
constexpr Vec2 kBitesOnPlate[]{{-0.62F, 0.66F}, {0, 0.77F}, {0.62F, 0.66F}, {-0.4F, 0.13F}, {0.4F, 0.13F}, {0, 0.47F}};
constexpr float kBiteSize = 1.75F;
constexpr Vec3 kButtonOnDoor{-2.66F, -2.06F};  // in the door's space: under its window, in the middle
constexpr float kButtonScale = 0.64F;

// A portion of cubes of potato, each with its fried look as its first child, unseen until the stirring fries it, and
// its look once the egg and the seasonings have set on it in the fridge as its second.
Obj portion(Obj bowl, Vec2 at) {
  const Obj made = group(bowl, {.name = "portion", .tag = "circle1", .at = at, .lift = 1});
  for (const Vec2 piece : kPiecesInPortion) {
    const Obj raw = sprite(made, art::potato_egg::potatoCube, {.at = piece, .scale = kPieceScale});
    sprite(raw, art::potato_egg::pieceFried, {.alpha = 0, .lift = 2});
    sprite(raw, art::potato_egg::piece, {.name = "set", .lift = 1, .hidden = true});
  }
  box(made, {2.4F, 1.8F}, {}, Starts::off);  // a fingertip's width, in the small bowl
  return kitchen::kitchenItem(made, {.pulses = false});
}

// When the chill hides the egg and the seasonings, they have set on the cubes.
void setsInTheFridge(Obj bowl, const List<Obj>& portions) {
  props::cue(
      bowl, [egg = bowl->child(0)] { return !egg->shown(); },
      [portions] {
        for (const Obj made : portions) {
          for (const Obj piece : made->children()) piece->find("set")->show();
        }
      });
}

// Once a potato is clean, it hops out of the basin onto a board that lies on the counter beside the sink. The knife
// comes down on it twice: the first chop halves it, and the halves fall apart showing their pale insides; the second
// cuts each half into cubes where it lies, with the knife's edge on the board, and they tumble apart. The cubes ride
// away to the bowl on their board, and the knife goes off to the side.
void washedAndDiced(levelFries& level) {
  constexpr Vec2 kBoard{4.9F, -0.55F};  // from the potato in the basin: on the counter, right of the tap
  constexpr Vec2 kCubes[]{{-0.55F, 0.15F}, {0.25F, 0.25F}, {-0.15F, -0.3F}, {0.65F, -0.2F}, {-0.85F, -0.35F}};
  constexpr Vec2 kOnBoardAt = kBoard + Vec2{0, 0.15F};
  constexpr float kOnBoardSize = 0.72F;  // the potato, well inside its board
  constexpr float kOut = 0.02F;
  constexpr float kOnBoard = 0.3F;
  constexpr float kKnifeIn = 0.3F;
  constexpr float kFirstChop = 0.45F;
  constexpr float kApart = 0.55F;
  constexpr float kKnifeUp = 0.62F;
  constexpr float kCut = 0.78F;
  constexpr float kKnifeOut = 0.95F;
  constexpr float kTumble = 0.3F;
  constexpr float kHalfApart = 0.35F * kOnBoardSize;  // where each half lies, from the board's middle
  constexpr float kHalfUp = kOnBoardAt.y - kBoard.y;
  constexpr Vec2 kKnifeHigh = kBoard + Vec2{-0.3F, 2.4F};
  constexpr Vec2 kKnifeDown = kBoard + Vec2{-0.15F, 0.85F};
  const Ref<AudioSource> knock = audio(level.tableItems, sound::fx::knife);
  for (const Obj potato : level.potatos) {
    const Obj dirt = potato->child(0);
    const Obj board = sprite(potato, art::kitchen::cuttingBoard,
                             {.name = "board", .at = kBoard + Vec2{-0.1F, -0.5F}, .scale = 0.6F, .hidden = true});
    const Obj cubes = group(potato, {.name = "cubes", .at = kBoard, .lift = 2, .hidden = true});
    List<Obj> pieces;
    for (const Vec2 at : kCubes)
      pieces.push_back(sprite(cubes, art::potato_egg::potatoCube, {.at = at, .scale = 0.85F}));
    const Obj washed = sprite(potato, potato->sprite(), {.name = "washed", .lift = 1, .hidden = true});
    const Obj halves =
        group(potato, {.name = "halves", .at = kOnBoardAt, .scale = kOnBoardSize, .lift = 1, .hidden = true});
    const Obj left = sprite(halves, art::potato_egg::potatoHalf, {});
    const Obj right = sprite(halves, art::potato_egg::potatoHalf, {.scale = {-1, 1}});
    const Obj knife =
        sprite(potato, art::kitchen::knife, {.name = "knife", .scale = 0.55F, .angle = 165, .lift = 4, .hidden = true});
    // Held by its handle in a small fist, so that it is seen being used rather than chopping on its own.
    sprite(knife, art::potato_egg::choppingFist, {.at = {0.11F, -1.3F}, .scale = 1.2F, .lift = 1});
    Clip clip("dice");
    // The second chop cuts each half into cubes where it lies; they tumble apart from there, each keeping its skin.
    for (int i = 0; i < pieces.count(); ++i) {
      const Vec2 at = kCubes[i];
      const Vec2 inHalf{(at.x < 0 ? -kHalfApart : kHalfApart) + (at.x * 0.35F), kHalfUp + (at.y * 0.35F)};
      clip.position(pieces[i], {{kCut, inHalf}, {kCut + kTumble, at, Ease::easeOutQuad}});
    }
    animate(potato, clip.event(kOut, [knock] { knock->play(); })
                        .event(kFirstChop, [knock] { knock->play(); })
                        .event(kCut, [knock] { knock->play(); })
                        .rendered(potato, {{0, true}, {kOut, false}})
                        .active(dirt, {{kOut, false}})
                        .active(board, {{0, false}, {kOut, true}})
                        .active(washed, {{0, false}, {kOut, true}, {kFirstChop, false}})
                        .position(washed, {{kOut, {0, 0}},
                                           {(kOut + kOnBoard) / 2, {kBoard.x / 2, 1.6F}, Ease::easeOutQuad},
                                           {kOnBoard, kOnBoardAt, Ease::easeInQuad}})
                        .uniformScale(washed, {{kOut, 1}, {kOnBoard, kOnBoardSize}})
                        .active(halves, {{0, false}, {kFirstChop, true}, {kCut, false}})
                        .position(left, {{kFirstChop, {0, 0}}, {kApart, {-0.35F, 0}, Ease::easeOutQuad}})
                        .position(right, {{kFirstChop, {0, 0}}, {kApart, {0.35F, 0}, Ease::easeOutQuad}})
                        .active(knife, {{0, false}, {kKnifeIn, true}, {kKnifeOut, false}})
                        .position(knife, {{kKnifeIn, kKnifeHigh},
                                          {kFirstChop, kKnifeDown, Ease::easeInQuad},
                                          {kKnifeUp, kKnifeDown + Vec2{0.2F, 0.9F}, Ease::easeOutQuad},
                                          {kCut, kKnifeDown + Vec2{0.3F, -0.1F}, Ease::easeInQuad},
                                          {kCut + 0.06F, kKnifeDown + Vec2{0.3F, -0.1F}},
                                          {kKnifeOut, kKnifeDown + Vec2{2.6F, 0.1F}, Ease::easeInQuad}})
                        .active(cubes, {{0, false}, {kCut, true}})
                        .uniformScale(cubes, {{kCut, 0.75F}, {kCut + 0.2F, 1, Ease::easeOutBack}}));
    props::cue(
        potato, [dirt] { return dirt->shown() && dirt->alpha() < 0.01F; },
        [potato] { potato->get<Animation>()->play("dice"); });
  }
}

// The bowl's children, in the order that the steps count them: the egg, five seasonings, and under them the two
// portions that the chill sets.
void layOutBowl(levelFries& level) {
  level.bowl = kitchen::mixingBowl(kBowlX, kBowlScale, [&level](Obj bowl) {
    // The cracked egg runs out over all the cubes, as it coats them once it has set.
    sprite(bowl, art::potato_egg::eggOverCubes, {.name = "egg", .alpha = 0, .lift = 3});
    for (const Color spice : kSeasonings) kitchen::seasoning(bowl, spice);
    for (const Vec2 at : kPortionsInBowl) level.cutsParent.push_back(portion(bowl, at));
  });
  setsInTheFridge(level.bowl, level.cutsParent);
  // Lower than the other dishes' bowls: once chilled, the portions are ordered to lie over the pan, and they must still
  // lie inside this bowl, over its back and under its front, while they wait beside the stove.
  level.bowl->setOrder(kBowlOrder);
  kitchen::kitchenItem(level.bowl);
  level.bowls.egg = kitchen::crackingEgg(kEggPlace);
  level.bowls.eggCrackSound = audio(level.tableItems, sound::fx::eggCrack);
  animate(level.tableItems, kitchen::cracking("eggMove", level.bowls.egg, level.bowl, level.bowl->child(0)));
  level.pours.saltsM = kitchen::shakers(kShakerPlace, level.bowl);
  props::handClip(level.handIndi, "handIndiBowl", {kHintInBowl});
}

void layOutFridge(levelFries& level) {
  const Vec2 waiting = Fridge::kPlaces.fridgeGone.xy();
  const props::Fridge fridge =
      props::fridge(kStage, {.name = "fridge", .at = waiting}, props::Fridge::Hinge::side, true);
  fridge.cabinet->add<Body>();
  // The button sits on the door under its window, so that it never hides the bowl that chills behind the glass; the
  // hint points at it there.
  fridge.button->setLocalPosition(kButtonOnDoor);
  fridge.button->setScale(Vec3{kButtonScale, kButtonScale, 1});
  kitchen::kitchenItem(fridge.button, {.pulses = false});
  fridge.button->name = "btnFridge";
  props::overruleClip(level.handIndi, [button = fridge.button]() -> std::optional<Vec2> {
    if (!button->get<Shape>()->enabled()) return std::nullopt;
    return button->position().xy();
  });
  game::FridgeStage& stage = level.fridgeSteps.stage;
  stage.fridge = fridge.cabinet;
  stage.fridgeDoor = fridge.door;
  stage.btnFridge = fridge.button;
  level.machines.fridge = fridge.cabinet;
  level.machines.btnFridge = fridge.button;
  level.machines.fridgeParticle = fridge.frost;
}

// The places of a plate's four decorations, one for each category.
Obj decorationsOn(Obj plate) {
  const Obj decorations = group(plate, {.name = "decorations", .at = {0, 0.6F}, .scale = 1.3F, .lift = 6});
  sprite(decorations, {}, {.name = "sauce", .scale = 0.9F, .hidden = true});
  sprite(decorations, {}, {.name = "topping", .at = {-0.7F, 0.3F}, .scale = 1.2F, .lift = 1, .hidden = true});
  sprite(decorations, {}, {.name = "flag", .at = {0.8F, 0.1F}, .lift = 2, .hidden = true});
  sprite(decorations, {}, {.name = "herbs", .at = {0, 0.4F}, .lift = 1, .hidden = true});
  // They are eaten with the pieces that they lie on.
  for (const Obj decoration : decorations->children()) decoration->get<SpriteRenderer>()->masking = Masking::outside;
  return decorations;
}

// Each bite takes the whole piece that it is on, with what lies on that piece alone, so that no rim of it is left
// standing; its mask still takes a round bite out of the pieces beside it. The last bite, in the middle, takes what is
// left of the sauce and the herbs that lie over all of them.
void eatenPieceByPiece(Obj plate) {
  const Obj pieces = plate->child(0);
  const Obj decorations = plate->child(1);
  const Obj bites = plate->find("bites");
  const List<List<Obj>> eaten{{pieces->child(0), decorations->find("topping")},
                              {pieces->child(1)},
                              {pieces->child(2), decorations->find("flag")},
                              {pieces->child(3)},
                              {pieces->child(4)},
                              {decorations->find("sauce"), decorations->find("herbs")}};
  for (int i = 0; i < eaten.count(); ++i) {
    const Obj bite = bites->child(i);
    props::cue(
        plate, [bite] { return bite->get<SpriteMask>()->enabled(); },
        [gone = eaten[i]] {
          for (const Obj part : gone) part->hide();
        });
  }
  // The sauce runs over the back pieces to their outer ends: once both ends are bitten off, no curl of it is left.
  const auto taken = [bites](int i) { return bites->child(i)->get<SpriteMask>()->enabled(); };
  props::cue(
      plate, [taken] { return taken(0) && taken(2); }, [sauce = decorations->find("sauce")] { sauce->hide(); });
}

// Child 0 of each plate is the pieces served on it, child 1 the places of its decorations; the bites take the pieces
// away.
Obj servingPlate(levelFries& level, float x) {
  const Obj plate = kitchen::servingPlate(
      x, {.tag = "block", .count = 0, .first = {}, .apart = 0, .places = kBitesOnPlate, .size = kBiteSize},
      [&level](Obj plate) {
        const Obj food = group(plate, {.name = "pieces", .at = {0, 0.45F}, .scale = 1.6F, .lift = 2, .hidden = true});
        for (const Vec2 at : kPiecesInPortion) {
          const Obj piece = sprite(food, art::potato_egg::pieceFried, {.at = at, .scale = kPieceScale});
          piece->get<SpriteRenderer>()->masking = Masking::outside;
        }
        level.decoParents.push_back(decorationsOn(plate));
      });
  eatenPieceByPiece(plate);
  return plate;
}

void layOutPan(levelFries& level) {
  const kitchen::StoveAndPan stove = kitchen::stoveAndPan(level, Fridge::kPlaces.bowlAside.xy());
  for (const Vec2 at : kPiecesInPortion) sprite(stove.spoonLoad, art::potato_egg::pieceFried, {.at = at * 0.6F});
  for (const Vec3 place : Serving::kPotatoEgg.whileServing) level.cones.push_back(servingPlate(level, place.x));
}

void layOutDecoration(Ref<levelFries> level) {
  using game::kitchen::Decoration;
  const List<Sprite> toppings{art::pizza::tomatoSlice, art::pizza::olive, art::pizza::mushroomSlice,
                              art::pizza::pepperRing};
  props::decoration(
      level->decoration.stage,
      {.toppings = {art::potato_egg::sauce, toppings, art::potato_egg::flag},
       .stamps = art::potato_egg::herb,
       .tileScale = kDecorationTiles},
      {.openGrid = props::onDecoration<&Decoration::decgridIn1>(level),
       .choose = {props::onDecoration<&Decoration::decApply>(level), props::onDecoration<&Decoration::decApply>(level),
                  props::onDecoration<&Decoration::decApply>(level), props::onDecoration<&Decoration::decApply>(level)},
       .tick = props::onDecoration<&Decoration::tickPress>(level)});
  level->tickBtn = level->decoration.stage.tickBtnDec;
  level->decoration.decoParent = level->decoParents[0];
}

}  // namespace

void buildPotatoEgg() {
  const kitchen::Room room = kitchen::kitchenRoom();
  levelFries& level = *room.level;
  kitchen::washingSink(level, Fridge::kPotatoes);
  washedAndDiced(level);
  layOutBowl(level);
  layOutFridge(level);
  layOutPan(level);
  layOutDecoration(room.level);
  level.eating.eatText = props::eatPrompt(kStage, kTreat);
  kitchen::seatDiners(level, room.frame.sounds);
}

}  // namespace scenes
