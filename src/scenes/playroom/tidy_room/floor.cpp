// The tidy room's floor and sill, once the toys are away: the paper goes in the dustbin, whose lid opens as it comes
// near; the little vacuum picks up the crumbs; the brush sweeps the fluff off the windowsill.
#include "art/house.h"
#include "art/tidy.h"
#include "game/frame/extension_methods.h"
#include "game/kits/rubbing.h"
#include "scenes/builders.h"
#include "scenes/frame/persistent.h"
#include "scenes/playroom/tidy_room/tidy_room.h"

namespace scenes::tidy_room {
namespace {

using namespace scenes::kits;
using game::kits::CleanToolBase;
using game::kits::CleanToolControl;
using game::kits::CleanToolSetup;
using game::kits::DustbinCleanup;
using game::kits::FallingBody;
namespace pictures = art::tidy;
namespace ext = ExtensionMethods;

// In px of the pictures; (0, 0) is the middle of the stage.
constexpr Vec2 kBinIn{-465, -330};
constexpr Vec2 kBinOut{-1320, -330};
constexpr Vec2 kLidAt{90, 100};  // on the bin, where it hinges
constexpr float kRollTime = 0.9F;
constexpr Vec2 kPapers[] = {{30, -405}, {-290, -235}, {190, -235}};
constexpr Vec2 kCrumbs[] = {{270, -320}, {-290, -405}, {190, -405}, {510, -405}};
// Right of the laundry basket, so that what is swept off the sill falls to the floor.
constexpr Vec2 kFluff[] = {{-545, 100}, {-480, 110}, {-415, 98}, {-350, 108}, {-285, 100}};
constexpr float kPaperScale = 1.4F;
constexpr float kCrumbScale = 1.5F;
// The vacuum stands on the floor where the dustbin stood, clear of the room's edges and of the toy box.
constexpr Vec2 kVacuumSpot{-460, -400};  // its nozzle on the floor

template <class Tool>
Ref<Tool> cleaningTool(const Room& made, Sprite picture, std::string name, float scale, Vec2 spot = kToolSpot) {
  const Obj holder = group(made.room.screen, {.name = name + "Holder", .at = spot});
  // Hidden by alpha, so that its kit starts with the scene and shows it when its turn comes.
  const Obj tool = piece(holder, picture, {.name = std::move(name), .scale = scale, .lift = 25});
  ext::VisibleObj(tool, false);
  grip(tool, scale);
  const auto kit = tool->template add<Tool>();
  kit->hand = made.room.hand;
  kit->loader = made.loader;
  kit->bar = made.bar;
  return kit;
}

}  // namespace

Ref<DustbinCleanup> throwAway(const Room& made) {
  const Obj screen = made.room.screen;
  const Obj holder = kitHolder(made, "dustbinCleanup", true);
  const auto kit = holder->add<DustbinCleanup>();
  kit->DragObjectParent = group(screen, {.name = "papers"});
  for (int paper = 0; paper < 3; ++paper) {
    const Thing thing{pictures::paper[paper], kPapers[paper], kPaperScale};
    const Obj scrap = looseThing(kit->DragObjectParent, thing, {});
    grip(scrap, kPaperScale);
    dragItem(scrap, kit, &DustbinCleanup::beginDragItems, &DustbinCleanup::onDragItems, &DustbinCleanup::EndDragItems);
  }
  kit->DragEndObjectParent = group(screen, {.name = "thrownAway"});
  kit->EndObjectVisible = false;
  // The bin stands in its place from the start, so that the hint hand leads to it there; only its picture rolls in
  // from the side as the step begins.
  const Obj dustbin = group(holder, {.name = std::string(DustbinCleanup::kDustbinName), .at = kBinIn, .lift = 20});
  const Obj body = piece(dustbin, pictures::dustbin, {.name = "bin"});
  const Obj lid =
      sprite(dustbin, pictures::lid, {.name = std::string(DustbinCleanup::kLidName), .at = kLidAt, .scale = 100});
  const Vec2 away = kBinOut - kBinIn;
  animateOnShow(dustbin, Clip("rollIn")
                             .position(body, {{0, away}, {kRollTime, Vec2{}, Ease::easeOutCubic}})
                             .position(lid, {{0, away + kLidAt}, {kRollTime, kLidAt, Ease::easeOutCubic}}));
  mark(holder, std::string(DustbinCleanup::kOutName), kBinOut);
  mark(holder, std::string(DustbinCleanup::kInName), kBinIn);
  kit->isStartMove = false;
  kit->isEndMove = true;
  kit->isSelfOff = true;
  kit->CanLidAnimMode = true;
  kit->HandArrow = made.room.hand;
  kit->StarParticle = made.room.burst;
  kit->OuterParent = made.room.held;
  // The bin's face says enough: its count is kept, unseen, for the kit.
  kit->dragCountText = label(group(dustbin, {.name = "count", .hidden = true}), "", 40, {});
  return kit;
}

Ref<CleanToolControl> vacuumCrumbs(const Room& made) {
  const auto kit = cleaningTool<CleanToolControl>(made, pictures::vacuum, "vacuum", 1.05F, kVacuumSpot);
  for (int crumb = 0; crumb < 4; ++crumb) {
    kit->dust.push_back(amountOf(made.room.screen, pictures::crumb, kCrumbs[crumb], 1, kCrumbScale));
    kit->dust.back()->name = "crumb" + std::to_string(crumb);
  }
  kit->cleanId = CleanToolBase::kZoom;
  kit->isLastHide = true;
  kit->hitValue = 1;
  kit->rewP = made.room.burst;
  const Obj tool = kit->object();
  const Ref<DragEvents> events = dragEvents(tool);
  events->began.add(kit, &CleanToolBase::BeginDrag);
  events->dragged.add(kit, &CleanToolBase::onDrag);
  // It picks up what lies under it before it goes back.
  events->ended.add(kit, &CleanToolBase::EndDragZoom);
  events->ended.add(kit, &CleanToolBase::EndDrag);
  return kit;
}

Ref<CleanToolSetup> sweepSill(const Room& made) {
  const auto kit = cleaningTool<CleanToolSetup>(made, art::house::brush, "brush", 0.85F);
  for (int piece = 0; piece < 5; ++piece) {
    const Obj fluff = amountOf(made.room.screen, pictures::fluff, kFluff[piece], 1);
    fluff->name = "fluff" + std::to_string(piece);
    fluff->add<FallingBody>();
    kit->dust.push_back(fluff);
  }
  kit->isRigBodyMode = true;
  kit->fadeValue = 0.08F;
  kit->hitValue = 0.8F;
  kit->soundIndex = kRubSound;
  kit->rotZ = 30;
  kit->isLastHide = true;
  kit->nextBtn = made.room.nextBtn;
  kit->moreBtn = made.room.moreBtn;
  dragTool(kit->object(), kit, &CleanToolBase::BeginDrag, &CleanToolBase::onDrag, &CleanToolBase::EndDrag);
  return kit;
}

}  // namespace scenes::tidy_room
