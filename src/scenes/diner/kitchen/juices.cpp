// The juices: an apple on its board with its peel in patches and a line to cut along, the juicer with its lidded jug,
// the water and the sugar, two glasses that are decorated and drunk, and the orange's board with its four strokes.
#include <algorithm>
#include <string>

#include "art/drink.h"
#include "art/fruit.h"
#include "art/juices.h"
#include "art/kitchen.h"
#include "art/pizza.h"
#include "game/recipe/juicer.h"
#include "scenes/builders.h"
#include "scenes/diner/kitchen/kitchen_room.h"
#include "scenes/props/appliances.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/drinks.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/fruits.h"
#include "scenes/props/pourers.h"
#include "scenes/props/streams.h"
#include "scenes/props/utensils.h"
#include "sound/juices.h"
#include "sound/voice.h"

namespace scenes {
namespace {

constexpr float kDecorationTiles = 1.08F;  // the diner's grids have room for tiles a finger's width

using kitchen::kitchenItem;
using props::kParked;
using Juices = game::kitchen::Juices;
constexpr const Juices::Places& kPlaces = Juices::kPlaces;

constexpr Vec2 kLidHinge = game::Juicing::kLidRest.xy();
constexpr float kMouth = props::TallGlass::kMouth;
constexpr float kFoot = props::TallGlass::kFoot;
constexpr int kFruitOrder = 40;                 // on a board
constexpr int kJugOrder = props::kVesselOrder;  // under the fruit that is carried to it
constexpr Color kAppleJuice = rgb(0xf0d35c);    // the pale gold of the apple juice in the jug and the glass
constexpr Color kOrangeJuice = rgb(0xffa726);
// The apple's patches of peel, in its own space, and how far each reaches.
constexpr Vec2 kPatches[] = {{-0.62F, 0.45F}, {0, 0.55F},      {0.62F, 0.45F},   {-0.72F, -0.25F},
                             {0, -0.12F},     {0.72F, -0.25F}, {-0.38F, -0.85F}, {0.38F, -0.85F}};
constexpr float kPatchReach = 0.42F;
constexpr float kAppleScale = 1;
// The line along which the apple is first cut, in its own space; the knife moves it half a unit left for the second.
constexpr Vec2 kFirstCut{0.28F, -0.05F};
// The pieces of the cut apple, from the right: where the middle of each lies, and how wide it is.
struct ApplePiece {
  float middle;
  float width;
};
constexpr float kPieceGrip = 1.8F;
constexpr ApplePiece kApplePieceShapes[] = {{0.84F, 1.12F}, {0.03F, 0.5F}, {-0.81F, 1.18F}};
// The three pieces as they lie on the jug's floor, and how small.
constexpr Vec2 kInJug[] = {{0.5F, -0.72F}, {-0.02F, -0.62F}, {-0.52F, -0.74F}};
constexpr float kInJugScale = 0.45F;
// Where each sip's band lies on a glass, from the top down.
constexpr float kSips[] = {1.2F, 0.05F, -1.1F};
constexpr float kSipReach = 0.6F;

// The apple, its skin drawn only where no patch has been peeled, and its three pieces once it is cut.
void layOutApple(levelFries& level, Obj board) {
  const Obj apple = sprite(board, art::juices::appleFlesh,
                           {.name = "apple", .at = kPlaces.apple, .scale = kAppleScale, .order = kFruitOrder});
  const Obj skin = sprite(apple, art::juices::appleSkin, {.name = "skin", .lift = 2});
  skin->get<SpriteRenderer>()->masking = Masking::outside;
  const Obj patches = group(apple, {.name = "patches"});
  const auto curls = props::peelCurls(kStage, rgb(0xe8352a));
  for (const Vec2 at : kPatches) {
    const Obj patch = group(patches, {.name = "patch", .tag = "circle3", .at = at, .hidden = true});
    const auto mask = patch->add<SpriteMask>();
    mask->sprite = art::juices::peelPatch;
    mask->scope = skin;
    patch->disable<SpriteMask>();
    circle(patch, kPatchReach, {}, Starts::off);
    kitchen::curlsWhenPeeled(apple, patch, curls);
  }
  level.peeling.appleP = {apple};

  // The knife sets the cut apple back to the middle of its holder after each cut.
  const Obj holder = group(board, {.name = "cutApple", .at = kPlaces.apple, .scale = kAppleScale});
  const Obj cut = group(holder, {.name = "AppleCut", .order = kFruitOrder, .hidden = true});
  for (int i = 0; i < Juices::kApplePieces; ++i) {
    const ApplePiece& shape = kApplePieceShapes[i];
    const Obj piece = group(cut, {.name = std::to_string(i), .tag = Juices::kApplePieceTag, .at = {shape.middle, 0}});
    sprite(piece, art::juices::applePiece[i], {.at = {-shape.middle, 0}});
    // Wider than the piece, for a finger: only one piece can be picked up at a time.
    box(piece, {std::max(shape.width, kPieceGrip), 2.8F}, {0, -0.1F}, Starts::off);
    kitchenItem(piece);
  }
  level.knife.AppleCut = cut;

  level.arrow = sprite(cut, art::pizza::cutLine, {.name = "arrow", .at = kFirstCut, .lift = 3, .hidden = true});
  sprite(level.arrow, art::pizza::cutDone, {.name = "line", .alpha = 0, .lift = 1});
  box(level.arrow, {0.5F, 2.4F}, {}, Starts::off);
}

// A board whose middle is a little above its place, so that the fruit lies on it.
Obj boardOf(const char* name) {
  const Obj board = group(kStage, {.name = name, .at = {kPlaces.board.x, kParked}, .order = props::kApplianceOrder});
  sprite(board, art::kitchen::cuttingBoard, {.at = {0.2F, 0.3F}});
  return board;
}

void layOutTools(levelFries& level) {
  const Obj peeler = kitchenItem(
      sprite(kStage, art::juices::peeler, {.name = "peeler", .at = {kPlaces.peeler.x, kParked}, .order = 60}));
  box(peeler, {1.6F, 3.4F}, {0, 0.75F}, Starts::off);
  const Obj edge = group(peeler, {.name = "peelCollider"});
  box(edge, {1.1F, 0.5F}, {}, Starts::off);
  kitchenItem(edge, {.pulses = false});
  level.peeling.peeler = peeler;

  level.knife.knife = kitchenItem(props::knife(kStage, {.name = "knife", .at = {kPlaces.peeler.x, kParked}}));
}

// The juicer, and on it the jug: its lid, the slots that fruit drops into, the water, sugar and juice, the stream that
// pours from it, and its front.
void layOutJuicer(levelFries& level) {
  const Obj juicer = sprite(kStage, art::kitchen::juicerBase,
                            {.name = "juicer", .at = {kPlaces.juicer.x, kParked}, .order = props::kApplianceOrder});
  box(juicer, {3, 2}, {0, -0.25F}, Starts::off);
  kitchenItem(juicer, {.pulses = false});
  level.juices.juicerBtn = sprite(juicer, art::kitchen::juicerButton, {.name = "button", .at = {0, -0.12F}});
  level.machines.juicer = juicer;

  const Obj jug = sprite(juicer, art::kitchen::jugBack,
                         {.name = "jugJuicer", .at = game::kitchen::Pours::kPlaces.juiceJugRest, .order = kJugOrder});
  sprite(jug, art::kitchen::jugLid, {.name = "lid", .at = kLidHinge, .lift = props::kVesselDepth + 1});
  const Obj slots = group(jug, {.name = "slots", .lift = 1});
  for (int i = 0; i < Juices::kApplePieces; ++i) {
    // Each slot's picture has the whole apple's pivot, as the orange's has its own.
    const Vec2 at = kInJug[i] + Vec2{-kApplePieceShapes[i].middle * kInJugScale, Juices::kDrop};
    sprite(slots, art::juices::applePiece[i], {.at = at, .scale = kInJugScale, .hidden = true});
  }
  sprite(jug, art::kitchen::jugWater, {.name = "water", .alpha = 0});
  sprite(jug, art::kitchen::jugSugar, {.name = "sugar", .alpha = 0, .lift = 1});
  sprite(jug, art::juices::jugJuiceApple, {.name = "juice", .alpha = 0, .lift = 1});
  props::stream(jug, {-1.15F, 1.02F}, {props::Flow::liquid, kAppleJuice, 1.2F});
  sprite(jug, art::kitchen::jugFront, {.name = "front", .lift = props::kVesselDepth});
  box(jug, {2.6F, 3.6F}, {0, 0.3F}, Starts::off);
  level.jugJuicer = kitchenItem(jug);
  level.machines.mixParticleJuicer = props::bubbles(jug);
  level.juices.juiceSprite = art::juices::jugJuiceOrange;

  const props::Landing intoJug = {.targets = {jug}, .at = {0, -0.1F}, .width = 0.3F, .clearance = 1.2F};
  const auto pourer = [&](const props::Ingredient& ingredient, const char* name) {
    return kitchenItem(props::pourer(kStage, ingredient.tippedRight(), intoJug,
                                     {.name = name, .at = {kPlaces.pourer.x, kParked}, .order = kJugOrder + 8}));
  };
  level.pours.jug = pourer(props::kWater, "jug");
  level.pours.sugar = pourer(props::kSugar, "sugar");
}

// A glass: its juice, drawn only where no sip has been taken; the places of its four decorations; its front; and
// three sips, from the top down, each a band that a press takes away.
Obj glassOf(levelFries& level, Sprite juice, float x) {
  const Obj glass =
      sprite(kStage, art::drink::glassBack, {.name = "glass", .at = {x, kParked}, .order = props::kVesselOrder - 14});
  const Obj drink = sprite(glass, juice, {.name = "juice", .alpha = 0, .lift = 1});
  drink->get<SpriteRenderer>()->masking = Masking::outside;
  const Obj decorations = group(glass, {.name = "decorations"});
  sprite(decorations, {}, {.name = "rim", .at = {0, kMouth}, .lift = props::kVesselDepth + 3, .hidden = true});
  // The straw reaches down into the juice, nearly to the glass's floor, and stands out over its rim.
  sprite(decorations, {},
         {.name = "straw", .at = {0.45F, kMouth - 1.15F}, .scale = 1.25F, .angle = -12, .lift = 1, .hidden = true});
  sprite(decorations, {},
         {.name = "garnish", .at = {-0.98F, kMouth}, .angle = 12, .lift = props::kVesselDepth + 4, .hidden = true});
  sprite(decorations, {},
         {.name = "sticker", .at = {0, -0.6F}, .scale = 0.8F, .lift = props::kVesselDepth + 3, .hidden = true});
  sprite(glass, art::drink::glassFront, {.name = "front", .lift = props::kVesselDepth + 2});
  const Obj sips = group(glass, {.name = "sips"});
  for (const float y : kSips) {
    const Obj sip = group(sips, {.name = "sip", .tag = "pot", .at = {0, y}});
    const auto mask = sip->add<SpriteMask>();
    mask->sprite = art::juices::sip;
    mask->scope = drink;
    sip->disable<SpriteMask>();
    circle(sip, kSipReach, {}, Starts::off);
    kitchenItem(sip, {.pulses = false});
  }
  // Cream and foam lie on the juice, and go with its first sip; a rim of sugar, chocolate or stars stays on the glass.
  props::cue(
      glass,
      [top = sips->child(0), rim = decorations->child(0)] {
        const Sprite look = rim->get<SpriteRenderer>()->sprite;
        const bool onTheJuice = look == art::drink::rim[0] || look == art::drink::rim[2] || look == art::drink::rim[5];
        return rim->shown() && onTheJuice && top->get<SpriteMask>()->enabled();
      },
      [rim = decorations->child(0)] { rim->hide(); });
  props::shadow(glass, kFoot, 2.4F);
  box(glass, {2.6F, 4.4F}, {}, Starts::off);
  level.glasses.push_back(glass);
  level.decoParents.push_back(decorations);
  return glass;
}

// The orange's board: the orange with the four marks of where the peeler is drawn, the peeler that rests on it, and
// the place across the board that each stroke reaches.
void layOutOrange(levelFries& level) {
  Juices& juices = level.juices;
  const Obj board = boardOf("cuttingBoard2");
  juices.cuttingBoard2 = board;
  const Obj orange =
      sprite(board, art::fruit::orange, {.name = "orangeP", .at = kPlaces.orange, .scale = 0.9F, .order = kFruitOrder});
  // Each stroke of the peeler throws off curls of orange peel where its mark was.
  const auto curls = props::peelCurls(kStage, rgb(0xff8f1f));
  for (int i = 0; i < Juices::kOrangeStrokes; ++i) {
    const Obj mark =
        sprite(orange, art::juices::strokeMark, {.at = {0.3F, 0.55F - (0.35F * i)}, .lift = 4, .hidden = true});
    props::cue(
        orange, [orange, i] { return orange->get<SpriteRenderer>()->sprite == art::juices::orangePeeled[i]; },
        [mark, curls] {
          curls->object()->setPosition(mark->position());
          curls->play();
        });
  }
  boxAround(orange, Starts::off);
  juices.orangeP = kitchenItem(orange);
  juices.orangeSprites = art::juices::orangePeeled;

  const Obj peeler = sprite(board, art::juices::peeler,
                            {.name = "orangeCollider", .at = kPlaces.strokeHand, .angle = -60, .order = 60});
  box(peeler, {1.4F, 1}, {}, Starts::off);
  juices.orangeCollider = kitchenItem(peeler, {.pulses = false});
  juices.boardCollider = group(board, {.name = "boardCollider", .at = kPlaces.strokeEnd});
  box(juices.boardCollider, {1.2F, 2.6F}, {}, Starts::off);
}

void layOutDecoration(Ref<levelFries> level) {
  DecorationStage& stage = level->decoration.stage;
  props::decoration(stage,
                    {.toppings = {art::drink::rim, art::drink::straw, art::drink::garnish},
                     .stamps = art::drink::stamp,
                     .tileScale = kDecorationTiles},
                    {.openGrid = props::onDecoration<&game::kitchen::Decoration::decgridIn1>(level),
                     .choose = {props::onDecoration<&game::kitchen::Decoration::decApplyJuice>(level),
                                props::onDecoration<&game::kitchen::Decoration::decApplyJuice>(level),
                                props::onDecoration<&game::kitchen::Decoration::decApplyJuice>(level),
                                props::onDecoration<&game::kitchen::Decoration::decApplyJuice>(level)},
                     .tick = props::onDecoration<&game::kitchen::Decoration::tickPress>(level)});
  level->tickBtn = stage.tickBtnDec;
  level->decoration.decoParent = level->decoParents[0];
}

// The voice says what to do at the moments when something new is to be done.
void addCues(const levelFries& level, Obj sounds) {
  const auto armed = [](Obj thing) { return [thing] { return thing->shown() && thing->get<Shape>()->enabled(); }; };
  const Juices& juices = level.juices;
  props::soundCue(sounds, armed(level.peeling.peeler), sound::juices::peelTheApple);
  props::soundCue(sounds, armed(level.knife.knife), sound::voice::cutTheFruit);
  props::soundCue(sounds, armed(level.knife.AppleCut->child(0)), sound::juices::fruitInTheJug);
  props::soundCue(sounds, armed(level.machines.juicer), sound::voice::blendTheFruit);
  props::soundCue(sounds, armed(level.jugJuicer), sound::voice::fillTheGlass);
  props::soundCue(sounds, armed(juices.orangeCollider), sound::juices::peelTheOrange);
  const DecorationStage& decoration = level.decoration.stage;
  props::soundCue(
      sounds,
      [row = decoration.gridBtns, mark = decoration.gridPos1] {
        return row->shown() && (row->position() - mark->position()).xy().length() < 0.1F;
      },
      sound::voice::decorate);
  props::soundCue(
      sounds, [text = level.eating.eatText] { return text->shown(); }, sound::juices::timeToDrink);
}

}  // namespace

void buildKitchenJuices() {
  const kitchen::Room room = kitchen::kitchenRoom();
  levelFries& level = *room.level;
  const Obj board = boardOf("cuttingBoard");
  level.cuttingBoard = board;
  layOutApple(level, board);
  layOutTools(level);
  layOutJuicer(level);
  level.glass = glassOf(level, art::juices::glassJuiceApple, kPlaces.glass.x);
  glassOf(level, art::drink::juice, kPlaces.glass.x);
  layOutOrange(level);
  // The jug pours into whichever glass it is held over, in the colour of the juice it holds.
  const Ref<ParticleSystem> stream = streamOf(level.jugJuicer, Juices::kJuiceStream);
  props::aim(stream, {.targets = level.glasses, .at = {0, -0.6F}, .width = 0.6F});
  props::cue(
      room.frame.sounds, [&juices = level.juices] { return juices.isOrangeTurn; },
      [stream] { props::recolour(stream, kOrangeJuice); });
  layOutDecoration(room.level);
  level.eating.eatText = props::eatPrompt(kStage, kPlaces.glassDecorated.xy(), "Drink!");
  // The glasses are tall: the bubble stands further aside, so that the hand at the first sip leaves its word clear.
  const Obj bubble = level.eating.eatText->child(0);
  bubble->setLocalPosition(bubble->localPosition() + Vec3{1.3F, 0});
  addCues(level, room.frame.sounds);
}

}  // namespace scenes
