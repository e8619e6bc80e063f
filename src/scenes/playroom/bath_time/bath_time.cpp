// Bath time for Teddy. The sponge, which stays in the tub, wipes the mud off; the shampoo bottle lays three blobs on
// his head, which the finger rubs in; the brush whips them into foam; the shower, called by its button, rinses it
// away; the towel dries him, his eyes shut tight; the powder puff makes him rosy and sparkly. Every step is a kit, and
// each kit's completion starts the next.
#include "art/bath.h"
#include "art/effects.h"
#include "art/house.h"
#include "art/picnic.h"
#include "art/ui.h"
#include "game/frame/dream_control.h"
#include "game/frame/extension_methods.h"
#include "game/frame/eyes.h"
#include "game/kits/clean_control.h"
#include "game/kits/clean_tool.h"
#include "game/kits/drag_limit.h"
#include "game/kits/rubbing.h"
#include "scenes/builders.h"
#include "scenes/frame/persistent.h"
#include "scenes/playroom/kits/kit_room.h"

namespace scenes::bath_time {
namespace {

using namespace scenes::kits;
using game::kits::CleanControl;
using game::kits::CleanToolBase;
using game::kits::CleanToolControl;
using game::kits::CleanToolSetup;
using game::kits::DragLimitControl;
namespace pictures = art::bath;
namespace ext = ExtensionMethods;

// In px of the pictures; (0, 0) is the middle of the stage.
constexpr Vec2 kTeddy{0, 150};
constexpr Vec2 kTubFront{0, -70};
constexpr Vec2 kBar{0, 372};  // under the ad strip, with a gap
constexpr Vec2 kLeftRest{-620, 10};
constexpr Vec2 kRightRest{600, 150};  // the shampoo bottle's foot, on the shelf
constexpr Vec2 kFloorRest{650, -310};
constexpr Vec2 kBrushRest{-620, -330};  // on the bath mat, clear of the towel on its rail
// Small enough that, carried to the top of Teddy's head, it stays clear of the banner.
constexpr float kBottleScale = 0.8F;
constexpr Vec2 kSpongeRest{-330, 40};
constexpr Vec2 kHead{0, 230};
constexpr Vec2 kThought{330, 340};
// The hand shower hangs on the wall beside the tub until its hook is tapped.
constexpr Vec2 kShowerHook{660, -10};
// The sponge stays within the tub and the air above it, in world units.
constexpr float kTubLeft = -4.3F;
constexpr float kTubRight = 4.3F;
constexpr float kTubBottom = -1;
constexpr float kTubTop = 3.5F;

// On Teddy, from his middle.
constexpr Vec2 kMudAt[] = {{-118, -40}, {48, 90}, {-96, 96}, {30, -118}};
constexpr Vec2 kBlobAt[] = {{-64, 0}, {0, 26}, {64, 0}};
// The shower's water sits on his ears, the top of his head and his shoulders, so that the towel dries him round his
// face.
constexpr Vec2 kDropAt[] = {{-96, 84}, {96, 80}, {0, 78}, {-132, -80}, {132, -84}, {64, -112}};
constexpr Vec2 kSparkleAt[] = {{-62, -28}, {62, -28}, {-110, 110}, {104, 100}, {0, -130}};

struct Bath {
  KitRoom room;
  Obj teddy;
  Obj bar;
  Obj loader;
  List<Ref<EyeBlinkControl>> eyes;
  Ref<DreamControl> thought;
};

Obj amountOf(Obj parent, Sprite picture, Vec2 at, float alpha, float scale = 1, Color tint = {}) {
  const Obj made = piece(parent, picture, {.at = at, .scale = scale, .color = tint});
  ext::EnableDrag(made, false);
  ext::setAlpha(made, alpha);
  return made;
}

// Room for a small finger round a tool, however thin it is drawn.
void grip(Obj tool, float scale) {
  constexpr float kGrip = 70;
  circle(tool, kGrip / scale);
}

// A tool that waits, unseen, beside the tub.
Obj toolAt(const Bath& bath, Sprite picture, std::string name, Vec2 at, float scale = 1) {
  const Obj holder = group(bath.room.screen, {.name = name + "Holder", .at = at});
  // Hidden by alpha, so that its kit starts with the scene and shows it when its turn comes.
  const Obj tool = piece(holder, picture, {.name = std::move(name), .scale = scale, .lift = 25});
  ext::VisibleObj(tool, false);
  grip(tool, scale);
  return tool;
}

// The parts of the cleaning tools that every step shares.
template <class Tool>
void share(const Bath& bath, Tool& tool) {
  tool.hand = bath.room.hand;
  tool.loader = bath.loader;
  tool.bar = bath.bar;
}

Bath layOutBath() {
  Bath bath{.room = kitRoom({.backdrop = pictures::bathroom, .next = "playroom/tidy-room"})};
  const Obj screen = bath.room.screen;
  bath.teddy = group(screen, {.name = "teddy", .at = kTeddy});
  sprite(bath.teddy, art::picnic::teddy, {.name = "bear", .scale = 100});
  const auto lids = sprite(bath.teddy, art::picnic::teddyLids, {.name = "lids", .scale = 100})->add<EyeBlinkControl>();
  lids->isScriptControl = true;
  lids->sprs0 = {art::picnic::teddyLids, art::picnic::teddyLids, art::picnic::teddyLids};
  bath.eyes = {lids};
  sprite(screen, pictures::tubFront, {.name = "tubFront", .at = kTubFront, .scale = 100, .lift = 20});

  bath.loader = piece(screen, pictures::barFrame, {.name = "loader", .at = kBar, .lift = 30, .hidden = true});
  bath.bar = piece(bath.loader, pictures::barFill, {.name = "bar", .at = {-200, 0}});
  bath.bar->setScale({game::kits::kEmptyBar, 1, 1});

  bath.thought = bath.teddy->add<DreamControl>();
  bath.thought->dream = piece(screen, art::picnic::thought, {.name = "thought", .at = kThought, .lift = 30});
  bath.thought->dreamTxt = label(bath.thought->dream, "", 46, {.at = {0, -26}, .color = rgb(0xc2366d)});
  bath.thought->words = {"Cosy!", "Soft!", "Yay!"};
  return bath;
}

Ref<DragLimitControl> wipeMud(const Bath& bath) {
  const Obj sponge =
      piece(bath.room.screen, art::house::sponge[0], {.name = "sponge", .at = kSpongeRest, .scale = 1.5F, .lift = 25});
  const auto kit = sponge->add<DragLimitControl>();
  share(bath, *kit);
  kit->defaultStart = true;
  kit->leftL = kTubLeft;
  kit->rightL = kTubRight;
  kit->downL = kTubBottom;
  kit->upL = kTubTop;
  for (int spot = 0; spot < 4; ++spot) {
    kit->dust.push_back(amountOf(bath.teddy, pictures::mud, kMudAt[spot], 1));
    kit->dust.back()->name = "mud" + std::to_string(spot);
  }
  kit->hitValue = 0.9F;
  kit->fadeValue = 0.035F;
  kit->soundIndex = kRubSound;
  kit->eyes = bath.eyes;
  kit->cleanParticle = particles(sponge, {.sprites = {art::effects::bubble}, .life = {0.5F, 0.9F}, .speed = {0.4F, 1}});
  kit->isParticleOnType = false;
  kit->particleEmitRate = 1;
  kit->isResetPosition = true;
  dragItem(sponge, kit, &DragLimitControl::BeginDragObj, &DragLimitControl::DragObj, &DragLimitControl::EndDragObj);
  return kit;
}

Ref<CleanToolControl> shampoo(const Bath& bath) {
  const Obj bottle = toolAt(bath, pictures::shampoo, "shampoo", kRightRest, kBottleScale);
  const auto kit = bottle->add<CleanToolControl>();
  share(bath, *kit);
  kit->cleanId = CleanToolBase::kShampooBottle;
  kit->hitValue = 2.4F;
  kit->fadeValue = 0.03F;
  kit->soundIndex = kRubSound;
  const Obj screen = bath.room.screen;
  kit->shamppastParent = group(screen, {.name = "shampooBlobs", .at = kHead, .lift = 5});
  // The drips come with the bottle.
  kit->bloodParent = group(screen, {.name = "drips", .at = kHead, .lift = 4, .hidden = true});
  for (const Vec2 at : kBlobAt) {
    amountOf(kit->shamppastParent, pictures::blob, at, 1)->setScale(0);
    amountOf(kit->bloodParent, art::effects::bubble, at + Vec2{0, -36}, 1);
  }
  ext::EnableDrag(kit->shamppastParent, false);
  box(kit->shamppastParent, {320, 200});
  // The finger rubs anywhere over the blobs.
  const Ref<DragEvents> finger = kit->shamppastParent->add<DragEvents>();
  finger->began.add(kit, &CleanToolBase::BeginDragfinger);
  finger->dragged.add(kit, &CleanToolBase::onDragFinger);
  finger->ended.add(kit, &CleanToolBase::EndDragFinger);
  // The bottle tips from above and to the side, so Teddy's face stays in sight, and squeezes a stream onto the spot.
  kit->animShamp = group(screen, {.name = "pouring", .lift = 30, .hidden = true});
  sprite(kit->animShamp, pictures::stream, {.scale = {100, 90}, .angle = -41});
  // Turned about its foot: its middle stays up and to the side.
  sprite(kit->animShamp, pictures::shampoo, {.at = {183, 193}, .scale = 75, .angle = 135});
  kit->arrow = group(screen, {.name = "rubHere", .lift = 30, .hidden = true});
  const Obj tip = sprite(kit->arrow, art::ui::arrow, {.at = {0, 90}, .scale = 85, .angle = -90});
  animateOnShow(tip, Clip("bob").position(tip, {{0, {0, 90}}, {0.4F, {0, 60}}, {0.8F, {0, 90}}}).looping());
  kit->runObj = group(screen, {.name = "fingertip", .hidden = true});
  dragItem(bottle, kit, &CleanToolBase::BeginDragShamp, &CleanToolBase::onDragShamp, &CleanToolBase::EndDragShamp);
  return kit;
}

constexpr int kTools = 5;
constexpr int kBrush = 3;
constexpr int kShower = 4;

// A kit of the tools by number, with room for every number up to the shower's.
Ref<CleanControl> toolKit(const Bath& bath, std::string name) {
  const auto kit = group(bath.room.screen, {.name = std::move(name)})->add<CleanControl>();
  share(bath, *kit);
  kit->cleanObjs.resize(kTools);
  kit->hitValues.resize(kTools);
  kit->fadeValues.resize(kTools);
  kit->isParticleOnTypes.resize(kTools);
  kit->cleanParticles.resize(kTools);
  kit->isPopupAvailable = true;
  kit->popups.resize(kTools);
  return kit;
}

// The tool swings in from its side while it pops up.
void swingIn(const Bath& bath, CleanControl& kit, int n, Obj holder, Vec2 from, Vec2 to) {
  kit.popups[n] = group(bath.room.screen, {.name = "coming", .hidden = true});
  animateOnShow(kit.popups[n], Clip("swing").position(holder, {{0, from}, {0.75F, to, Ease::easeOutBack}}));
}

// The brush whips the shampoo into foam.
Ref<CleanControl> foam(const Bath& bath, const Ref<CleanToolControl>& shampooKit, List<Obj>& foamOnHead) {
  const Obj screen = bath.room.screen;
  const auto kit = toolKit(bath, "foaming");
  kit->cleaningOrder = "3";
  kit->soundIds = {kRubSound};
  // The holder sizes the tool, which pops up to its own full size.
  const Obj brushHolder = group(screen, {.name = "brushHolder", .at = kBrushRest, .scale = 0.7F});
  const Obj brush = piece(brushHolder, pictures::brush, {.name = "3", .angle = 135, .lift = 25, .hidden = true});
  kit->cleanObjs[kBrush] = brush;
  grip(brush, 0.7F);
  kit->hitValues[kBrush] = 1.1F;
  // Slow enough that the brush is seen scrubbing while the lather grows.
  kit->fadeValues[kBrush] = 0.011F;
  kit->cleanParticles[kBrush] =
      particles(brush, {.sprites = {art::effects::bubble}, .life = {0.4F, 0.7F}, .size = {0.35F, 0.6F}});
  swingIn(bath, *kit, kBrush, brushHolder, kBrushRest - Vec2{240, 0}, kBrushRest);
  dragItem(brush, kit, &CleanControl::BeginDrag, &CleanControl::onDrag, &CleanControl::EndDrag);
  for (int blob = 0; blob < 3; ++blob) {
    foamOnHead.push_back(amountOf(screen, art::house::foam, kHead + kBlobAt[blob], 0, 0.6F));
    foamOnHead.back()->setLift(6);
    kit->shampMinus.push_back(shampooKit->shamppastParent->child(blob));
  }
  kit->dustPlus = foamOnHead;
  return kit;
}

// The shower comes when the child taps its button, and rinses the foam away.
Ref<CleanControl> rinse(const Bath& bath, const List<Obj>& foamOnHead) {
  const Obj screen = bath.room.screen;
  const auto kit = toolKit(bath, "rinsing");
  kit->cleaningOrder = "4";
  kit->soundIds = {kFizzSound};
  const Obj showerHolder = group(screen, {.name = "showerHolder", .at = kShowerHook + Vec2{0, 40}, .scale = 0.8F});
  const Obj shower = piece(showerHolder, pictures::shower, {.name = "4", .lift = 25, .hidden = true});
  kit->cleanObjs[kShower] = shower;
  grip(shower, 0.8F);
  // It lifts off its hook.
  swingIn(bath, *kit, kShower, showerHolder, kShowerHook, kShowerHook + Vec2{0, 40});
  kit->hitValues[kShower] = 1.3F;
  kit->fadeValues[kShower] = 0.011F;
  kit->isParticleOnTypes[kShower] = true;
  kit->cleanParticles[kShower] = particles(shower,
                                           {.sprites = {art::effects::drop},
                                            .colors = {rgb(0x6fc3ff), rgb(0xa8dcff)},
                                            .rate = 30,
                                            .loop = true,
                                            .area = {1, 0},
                                            .direction = 270,
                                            .spread = 20,
                                            .life = {0.5F, 0.7F},
                                            .speed = {3, 4},
                                            .gravity = 6,
                                            .size = {0.5F, 0.8F}},
                                           {.at = {0, -10}, .hidden = true});
  kit->cleanParticles[kShower]->playOnShow = true;
  dragItem(shower, kit, &CleanControl::BeginDrag, &CleanControl::onDrag, &CleanControl::EndDrag);
  kit->dustPlus = foamOnHead;
  kit->shampMinus = foamOnHead;
  kit->isIconClean = true;
  kit->panel = group(screen, {.name = "showerButtons", .at = kShowerHook, .lift = 22, .hidden = true});
  // Only the shower has a button; the other numbers hold empty places.
  for (int n = 0; n < kShower; ++n) kit->cleanIconBtn.push_back(mark(kit->panel, "noTool", {}));
  const Obj tile = piece(kit->panel, pictures::showerHook, {.name = "showerButton"});
  // The shower in its bracket nods, so that a child sees it is to be taken; tapped, it leaves the hook.
  // It stands in the bracket by its handle, which meets the hose below, its rose on top.
  const Obj face = piece(tile, pictures::shower, {.at = {-29, 100}, .scale = 0.8F, .angle = -148});
  animateOnShow(face, Clip("nod").uniformScale(face, {{0, 0.8F}, {0.5F, 0.88F}, {1, 0.8F}}).looping());
  const Ref<Button> take = tile->add<Button>();
  take->onClick.add(kit, &CleanControl::EnableObj, kShower);
  take->onClick.add(hiding(face));
  kit->cleanIconBtn.push_back(tile);
  // Once Teddy is rinsed the shower hangs back in its bracket on the wall.
  const Obj hungUp = group(screen, {.name = "showerHungUp", .at = kShowerHook, .lift = 22, .hidden = true});
  sprite(hungUp, pictures::showerHook, {.scale = 100});
  sprite(hungUp, pictures::shower, {.at = {-29, 100}, .scale = 80, .angle = -148});
  kit->OnComplete.add(showing(hungUp));
  return kit;
}

Ref<CleanToolSetup> dry(const Bath& bath) {
  const Obj towel = toolAt(bath, pictures::towel, "towel", kLeftRest);
  const auto kit = towel->add<CleanToolSetup>();
  share(bath, *kit);
  for (int drop = 0; drop < 6; ++drop) {
    // The shower leaves them.
    kit->dust.push_back(amountOf(bath.teddy, art::effects::drop, kDropAt[drop], 1, 1.6F, rgb(0x8fd3ff)));
    kit->dust.back()->hide();
    kit->dust.back()->name = "drop" + std::to_string(drop);
  }
  kit->hitValue = 0.9F;
  kit->fadeValue = 0.04F;
  kit->soundIndex = kRubSound;
  kit->eyes = bath.eyes;
  kit->dreamCtrl = bath.thought;
  kit->isLastHide = true;
  kit->rotZ = 12;
  dragTool(towel, kit, &CleanToolBase::BeginDrag, &CleanToolBase::onDrag, &CleanToolBase::EndDrag);
  return kit;
}

Ref<CleanToolControl> powder(const Bath& bath) {
  const Obj puff = toolAt(bath, pictures::puff, "puff", kFloorRest);
  const auto kit = puff->add<CleanToolControl>();
  share(bath, *kit);
  for (int spot = 0; spot < 5; ++spot) {
    // His cheeks take a soft blush of powder; the sparkles twinkle on his ears and chin.
    kit->dust.push_back(spot < 2
                            ? amountOf(bath.teddy, pictures::blush, kSparkleAt[spot], 0)
                            : amountOf(bath.teddy, art::effects::sparkle, kSparkleAt[spot], 0, 1.2F, rgb(0xffd54a)));
    kit->dust.back()->name = "sparkle" + std::to_string(spot);
  }
  kit->isPlusMode = true;
  kit->hitValue = 0.9F;
  kit->fadeValue = 0.04F;
  kit->soundIndex = kSparkleSound;
  kit->isVibrate = true;
  // Small twinkles, so that Teddy's eyes and smile stay in sight while he is powdered.
  kit->cleanParticle = particles(
      puff, {.sprites = {art::effects::twinkle}, .life = {0.4F, 0.7F}, .speed = {0.8F, 1.4F}, .size = {0.25F, 0.45F}});
  kit->isParticleOnType = false;
  kit->particleEmitRate = 1;
  kit->eyes = bath.eyes;
  kit->isLastHide = true;
  kit->nextBtn = bath.room.nextBtn;
  kit->moreBtn = bath.room.moreBtn;
  dragTool(puff, kit, &CleanToolBase::BeginDrag, &CleanToolBase::onDrag, &CleanToolBase::EndDrag);
  return kit;
}

}  // namespace
}  // namespace scenes::bath_time

void scenes::buildBathTime() {
  using namespace bath_time;
  const Bath bath = layOutBath();
  const auto sponge = wipeMud(bath);
  const auto bottle = shampoo(bath);
  List<Obj> foamOnHead;
  const auto foaming = foam(bath, bottle, foamOnHead);
  const auto rinsing = rinse(bath, foamOnHead);
  const auto towel = dry(bath);
  const auto puff = powder(bath);
  // The chain of the bath, in the order it is played.
  sponge->activities.emplace_back().add(bottle, &CleanToolBase::StartCleanTool);
  sponge->activities.back().add(showing(bottle->bloodParent));
  bottle->OnComplete.add(foaming, &CleanControl::StartClean);
  foaming->OnComplete.add(rinsing, &CleanControl::StartClean);
  foaming->OnComplete.add([board = rinsing->panel] { riseIn(board); });
  for (const Obj drop : towel->dust) rinsing->OnComplete.add(showing(drop));
  rinsing->OnComplete.add(towel, &CleanToolBase::StartCleanTool);
  towel->OnComplete.add(puff, &CleanToolBase::StartCleanTool);
  puff->OnComplete.add(puff, &CleanToolBase::LevelFinished1);
  puff->OnComplete.add(showing(bath.room.confetti));
}
