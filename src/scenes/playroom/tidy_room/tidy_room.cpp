// A messy playroom, tidied and cleaned. The clothes go into the laundry and the shoes onto the mat while a counter
// counts them; the duster and the mop come in turn under the wall clock, which tells the real time, and then the
// child picks the spray and the cloth on the tool board to wash the window; the toys go into the toy box and onto the
// shelf; the truck carries the blocks to their box; the paper goes in the dustbin, whose lid opens as it comes near;
// the little vacuum picks up the crumbs; the brush sweeps the fluff off the windowsill. Every step is a kit, and each
// kit's completion opens the next.
#include "scenes/playroom/tidy_room/tidy_room.h"
#include "art/bath.h"
#include "art/dressup.h"
#include "art/effects.h"
#include "art/house.h"
#include "art/shop.h"
#include "art/tidy.h"
#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/kits/clean_tool.h"
#include "game/kits/cleaning_manager.h"
#include "game/kits/dustbin.h"
#include "game/kits/rubbing.h"
#include "game/kits/sorting.h"
#include "scenes/builders.h"
#include "scenes/frame/persistent.h"
#include "scenes/playroom/kits/kit_room.h"
#include "scenes/playroom/kits/tally.h"

namespace scenes::tidy_room {

using namespace scenes::kits;
using game::kits::CleaningManager;
using game::kits::CleanToolBase;
using game::kits::CleanToolControl;
using game::kits::CleanToolSetup;
using game::kits::DragAndDropManager;
using game::kits::DragAndDropWithToolManager;
using game::kits::DustbinCleanup;
using game::kits::FallingBody;
namespace pictures = art::tidy;
namespace ext = ExtensionMethods;

// Something lying about that can be dragged once its turn comes.
Obj looseThing(Obj parent, const Thing& thing, std::string name) {
  const Obj made = piece(parent, thing.picture, {.name = std::move(name), .at = thing.at, .scale = thing.scale});
  ext::EnableDrag(made, false);
  return made;
}

// Room for a small finger round a thing, however small it is drawn.
void grip(Obj thing, float scale) {
  constexpr float kGrip = 70;
  circle(thing, kGrip / scale);
}

Obj amountOf(Obj parent, Sprite picture, Vec2 at, float alpha, float scale) {
  const Obj made = piece(parent, picture, {.at = at, .scale = scale});
  ext::EnableDrag(made, false);
  ext::setAlpha(made, alpha);
  return made;
}

Obj kitHolder(const Room& room, std::string name, bool waits) {
  return group(room.room.screen, {.name = std::move(name), .hidden = waits});
}

namespace {

// In px of the pictures; (0, 0) is the middle of the stage.
constexpr Vec2 kClock{120, 330};
constexpr Vec2 kTopBar{630, 440};
constexpr Vec2 kToolBoard{600, 290};
constexpr Vec2 kLaundry{-720, -110};
constexpr Vec2 kShoeMat{-700, -400};
constexpr Vec2 kToyBox{600, -130};
constexpr Vec2 kShelf{520, 170};
constexpr Vec2 kBlockBox{-330, -116};  // standing on the floor, under the window
constexpr Vec2 kTruck{330, -150};
constexpr Vec2 kTruckTurns{430, -380};
constexpr Vec2 kTruckGone{1150, -390};

// The clothes first, then the shoes.
// What lies about is spread over the floor in three loose rows, each thing with room round it, so that a small child
// can see every one and pick it out; drawn large enough for a small hand to take; put away, it is drawn at the size
// of its place.
const Thing kClothes[] = {{art::dressup::top[0], {-450, -235}, 0.58F},
                          {art::dressup::top[2], {350, -235}, 0.58F},
                          {art::dressup::shoes[0], {750, -320}, 0.9F},
                          {art::dressup::boots[0], {-370, -320}, 0.85F}};
const Vec2 kClothesTidy[] = {{-750, -70}, {-690, -90}, {-765, -380}, {-640, -380}};
// Folded in the basket the tops are small; the shoes on the mat keep most of their size on the floor.
constexpr float kClothesTidyScale[] = {0.36F, 0.36F, 0.68F, 0.64F};
// The toys for the box first, then those for the shelf. The duck, the drum and the train stand on their feet.
const Thing kToys[] = {{art::dressup::toy[0], {430, -320}, 0.55F},
                       {art::dressup::toy[1], {-50, -320}, 0.66F},
                       {art::shop::duck, {-450, -455}, 0.56F},
                       {art::shop::drum, {-130, -290}, 0.56F},
                       {art::shop::train, {-130, -460}, 0.56F}};
// Those in the toy box sit low, so that its front hides their lower halves; put away, each keeps most of the size
// it had on the floor.
const Vec2 kToysTidy[] = {{530, -70}, {615, -60}, {695, -105}, {440, 140}, {600, 140}};
constexpr float kToyTidyScale = 0.5F;
constexpr Vec2 kBlocks[] = {{350, -405}, {30, -235}, {590, -320}};
constexpr Vec2 kBlockSlots[] = {{-420, -126}, {-330, -126}, {-240, -126}};
constexpr Vec2 kShelfDust[] = {{420, 150}, {520, 152}, {620, 150}};
// Far enough apart that the spray and the cloth are seen going from one to the other; the nearer to the tools first.
constexpr Vec2 kWindowSpots[] = {{-250, 230}, {-590, 270}};
constexpr Vec2 kPuddles[] = {{-210, -330}, {110, -330}};

Room layOutRoom() {
  Room made{.room = kitRoom({.backdrop = pictures::playroom, .next = "playroom/workshop"})};
  const Obj screen = made.room.screen;
  made.loader = piece(screen, art::bath::barFrame, {.name = "loader", .at = kTopBar, .lift = 30, .hidden = true});
  made.bar = piece(made.loader, art::bath::barFill, {.name = "bar", .at = {-200, 0}});
  made.bar->setScale({game::kits::kEmptyBar, 1, 1});
  piece(screen, pictures::laundry, {.name = "laundry", .at = kLaundry});
  piece(screen, pictures::shoeMat, {.name = "shoeMat", .at = kShoeMat, .lift = -1});
  // In front of what is put in it.
  piece(screen, pictures::toyBox, {.name = "toyBox", .at = kToyBox, .lift = 4});
  return made;
}

// The four cleaning tools, by number: the duster, the spray, the cloth and the mop. Each waits at the tool spot.
void cleaningTools(const Room& made, CleaningManager& kit) {
  const Obj screen = made.room.screen;
  const Sprite tools[] = {art::house::duster, art::house::spray, art::house::sponge[0], art::house::mop};
  const Sprite puffs[] = {art::effects::puff, art::effects::drop, art::effects::bubble, art::effects::bubble};
  const char* names[] = {"duster", "spray", "cloth", "mop"};
  // Small puffs, so that the tool stays in sight at its work: the duster's dust smallest, as its head is small.
  const Range puffSizes[] = {{0.12F, 0.25F}, {0.3F, 0.5F}, {0.25F, 0.4F}, {0.25F, 0.4F}};
  for (int n = 0; n < 4; ++n) {
    // The holder sizes the tool, which pops up to its own full size.
    const Obj holder = group(screen, {.name = std::string(names[n]) + "Holder", .at = kToolSpot, .scale = 0.7F});
    const Obj tool = piece(holder, tools[n], {.name = names[n], .lift = 25});
    grip(tool, 0.7F);
    // Each tool swings in from the side while it pops up.
    const Obj coming = group(screen, {.name = std::string(names[n]) + "Coming", .hidden = true});
    animateOnShow(
        coming, Clip("swing").position(holder, {{0, kToolSpot + Vec2{240, 0}}, {0.75F, kToolSpot, Ease::easeOutBack}}));
    kit.CleanPopup.push_back(coming);
    kit.CleanObjects.push_back(tool);
    kit.CleanParticle.push_back(
        particles(tool,
                  {.sprites = {puffs[n]},
                   // The spray's drops are water.
                   .colors = n == 1 ? List<Color>{rgb(0x6fc3ff), rgb(0xa8dcff)} : List<Color>{Color{}},
                   .life = {0.4F, 0.8F},
                   .speed = {0.6F, 1.2F},
                   .size = puffSizes[n]},
                  {.hidden = true}));
  }
  kit.isPopupAvailable = true;
  kit.soundStartIndex = kRubSound;
  kit.loader = made.loader;
  kit.bar = made.bar;
}

Ref<CleaningManager> tidyAndClean(const Room& made) {
  const Obj screen = made.room.screen;
  const auto kit = kitHolder(made, "roomCleaning", false)->add<CleaningManager>();
  // The count: a star fills a hollow for each thing put away.
  kit->popup = piece(screen, pictures::tally, {.name = "counter", .at = kTopBar, .lift = 30});
  kit->dragCountText = tally(kit->popup, {.hollow = pictures::starHollow, .fill = art::ui::star, .fillScale = 0.5F});
  // Their kit names them by their kind.
  const Obj clothes = group(screen, {.name = "clothes"});
  for (int item = 0; item < 4; ++item) {
    const Obj thing = looseThing(clothes, kClothes[item], {});
    grip(thing, kClothes[item].scale);
    dragItem(thing, kit, &CleaningManager::beginDragItems, &CleaningManager::onDragItems,
             &CleaningManager::EndDragItems);
    kit->DragObjects.push_back(thing);
    kit->DragEndObjs.push_back(piece(screen, kClothes[item].picture,
                                     {.at = kClothesTidy[item], .scale = kClothesTidyScale[item], .hidden = true}));
  }
  kit->dragItemsSeperator = {"2", "2"};
  kit->DragHit = {mark(screen, "laundryDrop", kLaundry), mark(screen, "shoeDrop", kShoeMat)};
  kit->StarParticle = made.room.burst;
  kit->handArrow = made.room.hand;

  kit->cleaningOrder = "03";
  cleaningTools(made, *kit);
  for (const int n : {0, 3}) {
    dragItem(kit->CleanObjects[n], kit, &CleaningManager::BeginClean, &CleaningManager::onDrag,
             &CleaningManager::EndClean);
  }
  kit->dragItemPopup = kit->popup;
  for (const Vec2 at : kShelfDust) kit->dust1.push_back(amountOf(screen, art::house::dust, at, 1, 0.45F));
  for (const Vec2 at : kPuddles) kit->floorWater.push_back(amountOf(screen, art::house::puddle, at, 1, 0.6F));
  const Obj clock = group(screen, {.name = "clock", .at = kClock});
  kit->HourStick = sprite(clock, pictures::handHour, {.name = "hours", .scale = 100});
  kit->MinuteStick = sprite(clock, pictures::handMinute, {.name = "minutes", .scale = 100});
  kit->secondStick = sprite(clock, pictures::handSecond, {.name = "seconds", .scale = 100});
  return kit;
}

// The window: the child picks the spray on the tool board, sprays the window, then picks the cloth and wipes it clean.
Ref<CleaningManager> cleanWindow(const Room& made, const CleaningManager& room) {
  const Obj screen = made.room.screen;
  const auto kit = kitHolder(made, "windowCleaning", false)->add<CleaningManager>();
  kit->isSelfStart = false;
  kit->cleaningOrder = "12";
  kit->CleanObjects = room.CleanObjects;
  kit->CleanPopup = room.CleanPopup;
  kit->CleanParticle = room.CleanParticle;
  kit->isPopupAvailable = true;
  kit->soundStartIndex = kRubSound;
  for (const Vec2 at : kWindowSpots) {
    kit->dirtyMud.push_back(amountOf(screen, pictures::windowSmudge, at, 1, 0.7F));
    kit->sprayWater.push_back(amountOf(screen, pictures::water, at, 0));
    kit->sprayWater.back()->name = "wet" + std::to_string(kit->sprayWater.count() - 1);
  }
  kit->loader = made.loader;
  kit->bar = made.bar;
  kit->HourStick = room.HourStick;
  kit->MinuteStick = room.MinuteStick;
  kit->secondStick = room.secondStick;
  kit->isIconClean = true;
  kit->cleanObjPanel = group(screen, {.name = "toolBoard", .at = kToolBoard, .lift = 30});
  // The tiles hang on a board on the wall.
  piece(kit->cleanObjPanel, pictures::toolBoard, {.name = "board", .at = {0, -6}});
  // The board has no duster: its number keeps an empty place.
  kit->cleanIconBtn.push_back(mark(kit->cleanObjPanel, "noTool", {}));
  const Sprite faces[] = {art::house::spray, art::house::sponge[0]};
  const char* names[] = {"sprayButton", "clothButton"};
  for (int n = 1; n <= 2; ++n) {
    const Obj tile = piece(kit->cleanObjPanel, art::ui::tile, {.name = names[n - 1], .at = {(n - 1.5F) * 180, 0}});
    piece(tile, faces[n - 1], {.at = {0, -6}, .scale = 0.4F});
    tile->add<Button>()->onClick.add(kit, &CleaningManager::EnableObj, n);
    kit->cleanIconBtn.push_back(tile);
  }
  for (const Obj tool : {kit->CleanObjects[1], kit->CleanObjects[2]}) {
    dragItem(tool, kit, &CleaningManager::BeginClean, &CleaningManager::onDrag, &CleaningManager::EndClean);
  }
  // The board goes once the window shines.
  kit->onCompleteCleaning.add(hiding(kit->cleanObjPanel));
  return kit;
}

Ref<DragAndDropManager> sortToys(const Room& made) {
  const Obj screen = made.room.screen;
  const auto kit = kitHolder(made, "toySorting", true)->add<DragAndDropManager>();
  const Obj toys = group(screen, {.name = "toys"});
  for (int toy = 0; toy < 5; ++toy) {
    const Obj thing = looseThing(toys, kToys[toy], {});
    grip(thing, kToys[toy].scale);
    dragItem(thing, kit, &DragAndDropManager::beginDragItems, &DragAndDropManager::onDragItems,
             &DragAndDropManager::EndDragItems);
    kit->DragObjects.push_back(thing);
    kit->DragEndObjects.push_back(
        piece(screen, kToys[toy].picture, {.at = kToysTidy[toy], .scale = kToyTidyScale, .hidden = true}));
  }
  kit->ItemSeparator = {"3", "2"};
  kit->DragHit = {mark(screen, "toyBoxDrop", kToyBox), mark(screen, "shelfDrop", kShelf)};
  kit->HandArrow = made.room.hand;
  kit->StarParticle = made.room.burst;
  kit->OuterParent = made.room.held;
  return kit;
}

Ref<DragAndDropWithToolManager> carryBlocks(const Room& made) {
  const Obj screen = made.room.screen;
  const auto kit = kitHolder(made, "blockCarrying", true)->add<DragAndDropWithToolManager>();
  const Obj blocks = group(screen, {.name = "blocks"});
  for (int block = 0; block < 3; ++block) {
    const Thing thing{pictures::block[block], kBlocks[block], 1};
    kit->DragObjects.push_back(looseThing(blocks, thing, {}));
    kit->DragEndObjects.push_back(piece(screen, pictures::block[block], {.at = kBlockSlots[block], .hidden = true}));
  }
  kit->ItemSeparator = {"3"};
  // The box stays; what pops in and out as the blocks come is only the place they are dropped.
  piece(screen, pictures::blockBox, {.name = "blockBox", .at = kBlockBox, .lift = -1});
  const Obj box = mark(screen, "blockDrop", kBlockBox);
  kit->DragHit = {box};
  kit->DragTool = piece(screen, pictures::truck, {.name = "truck", .at = kTruck, .lift = 25, .hidden = true});
  kit->hitObjOnTool = piece(kit->DragTool, {}, {.name = "load", .at = {-46, 12}, .hidden = true});
  kit->HandArrow = made.room.hand;
  kit->StarParticle = made.room.burst;
  dragItem(kit->DragTool, kit, &DragAndDropWithToolManager::beginDragTool, &DragAndDropWithToolManager::onDragTool,
           &DragAndDropWithToolManager::EndDragTool);
  // Its work done, the truck drives off along the floor, in front of the toy box, and out of the room.
  const Obj leaving =
      piece(screen, pictures::truck, {.name = "truckLeaving", .at = kTruck, .lift = 25, .hidden = true});
  animateOnShow(leaving, Clip("driveOff")
                             .position(leaving, {{0, kTruck},
                                                 {0.6F, kTruckTurns, Ease::easeInOutSine},
                                                 {1.8F, kTruckGone, Ease::easeInQuad}})
                             .angle(leaving, {{0, 0}, {0.3F, -8}, {0.6F, 0}, {0.9F, 3}, {1.2F, 0}}));
  kit->onCompleteDrag.add(showing(leaving));
  return kit;
}

}  // namespace
}  // namespace scenes::tidy_room

void scenes::buildTidyRoom() {
  using namespace tidy_room;
  const Room made = layOutRoom();
  const auto cleaning = tidyAndClean(made);
  const auto window = cleanWindow(made, *cleaning);
  const auto toys = sortToys(made);
  const auto blocks = carryBlocks(made);
  const auto papers = throwAway(made);
  const auto vacuum = vacuumCrumbs(made);
  const auto brush = sweepSill(made);
  // The chain of the room, in the order it is played. A kit that starts by itself waits, hidden, until its turn.
  cleaning->onCompleteCleaning.add(window, &CleaningManager::startCleaningProcess);
  for (const Obj button : window->cleanIconBtn) cleaning->onCompleteCleaning.add([button] { riseIn(button); });
  window->onCompleteCleaning.add(showing(toys->object()));
  toys->onCompleteDrag.add(showing(blocks->object()));
  blocks->onCompleteDrag.add(showing(papers->object()));
  papers->onCompleteDrag.add(vacuum, &CleanToolBase::StartCleanTool);
  vacuum->OnComplete.add(brush, &CleanToolBase::StartCleanTool);
  brush->OnComplete.add(brush, &CleanToolBase::LevelFinished1);
  brush->OnComplete.add(showing(made.room.confetti));
  // The finish card stands in the middle of the tidied room, between the blocks' box and the toy box and under the
  // clock and the shelf.
  placeFinish(made.room, {100, -150});
}
