// The jug's ice tray: its water freezes in the fridge beside the tin, and its cubes are packed round the chocolate
// block to set it.
#include <algorithm>
#include <array>
#include <utility>

#include "art/bakery.h"
#include "art/roll_cake.h"
#include "game/levels/roll_cake/roll_cake.h"
#include "scenes/builders.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/sweets/roll_cake/roll_cake.h"

namespace scenes::roll_cake {
namespace {

// The tray of water goes into the fridge to freeze, on the shelf above where the tin will stand, as soon as the
// fridge has come for the tin. When the door opens again after the chill its water has turned to ice cubes, and the
// tray comes out with the tin, to stand beside the baking plate. Once the block of chocolate is turned out onto the
// plate, the cubes are tipped out of the tray and packed round it, an ice bath: while they touch it the chocolate sets,
// its wet shine going dull and a frosty rim coming round its edge. The cubes melt as they work: they sweat and slump
// in the bath, shrink into the pools of their own water as the block is rubbed flat, and the pools soak into the paper.
// The empty tray goes back to the freezer. The chill stays on the sheet they leave: a cool gloss over the chocolate,
// until the cream is piped over it.
class FreezesWithTheTin final : public Component {
 public:
  Obj fridge;
  Obj door;
  const bool* chilling = nullptr;     // while the fridge's button is held
  Obj plate;                          // the baking plate the block is turned out on
  Obj block;                          // the chilled block of chocolate
  Obj shine;                          // its wet shine, while it is soft
  Obj rim;                            // the frost that comes round its edge as it sets
  Obj sheet;                          // the chocolate rubbed flat
  List<Obj> gloss;                    // the cool sheen the ice leaves on it
  const List<Obj>* creams = nullptr;  // the stripes of cream piped on the sheet
  Ref<ParticleSystem> mist;
  Ref<ParticleSystem> chill;  // cold rising off the block in its bath
  List<Obj> cells;
  List<Obj> cubes;
  List<Obj> puddles;

  void onLateFrame() override {
    switch (step_) {
      case Step::filling:
        return goInWhenFull();
      case Step::inside:
        if (*chilling) step_ = Step::chilled;
        return;
      case Step::chilled:
        if (isOpen()) step_ = Step::freezing;
        return;
      case Step::freezing:
        return freezeAndComeOut();
      case Step::out:
        if (block->active() && ++framesOut_ > kBlockLanded) tipOut();
        return;
      case Step::bath:
        return setInTheBath();
      case Step::melting:
        return melt();
      case Step::back:
        return keepTheGloss();
    }
  }

 private:
  enum class Step { filling, inside, chilled, freezing, out, bath, melting, back };
  Step step_ = Step::filling;
  float ice_ = 0;
  float set_ = 0;
  float melted_ = 0;
  float soaked_ = 0;
  int framesOut_ = 0;

  // Beside the baking plate, on the counter's left end.
  static constexpr Vec3 kBesideThePlate{-6.9F, -2.75F, 0};
  static constexpr float kOnTheCounter = 0.6F;
  // The block has dropped out of the tin and settled on the paper.
  static constexpr int kBlockLanded = static_cast<int>(0.25F * kFramesPerSecond);
  static constexpr float kCubeOnThePlate = 1.05F;
  static constexpr float kSweated = 0.35F;  // how far the cubes melt in the bath before the block is rubbed out

  [[nodiscard]] bool isOpen() const { return door->scale().y < 0; }

  void goInWhenFull() {
    constexpr float kCellFull = 0.98F;
    const bool full = std::ranges::all_of(cells, [](Obj cell) { return cell->scale().x > kCellFull; });
    constexpr float kFridgeAt = level3::kFridgePlaces.fridge.x;
    if (!full || std::abs(fridge->position().x - kFridgeAt) > 0.05F) return;
    step_ = Step::inside;
    const Obj tray = object();
    const Vec3 at = tray->position();
    tray->setParent(fridge);
    tray->setPosition(at);
    constexpr int kBehindTheDoor = 58;
    tray->setOrder(kBehindTheDoor);
    // Slowly enough to be followed from the counter onto the shelf.
    constexpr float kCarried = 0.9F;
    constexpr Vec3 kTopShelf{level3::kFridgePlaces.trayInside.x, -0.02F, 0};  // standing on it
    slideInWorld(tray, kTopShelf, kCarried);
    tween::scaleTo(tray, Vec3{0.5F, 0.5F, 1}, kCarried);
  }

  // The water clouds over into white cubes on the shelf, and the tray is lifted out with the tin.
  void freezeAndComeOut() {
    constexpr float kFreezeTime = 0.4F;
    ice_ = std::min(1.0F, ice_ + 1 / (kFreezeTime * kFramesPerSecond));
    for (const Obj cube : cubes) cube->get<SpriteRenderer>()->color.a = ice_;
    constexpr int kTakenOut = static_cast<int>(0.5F * kFramesPerSecond);
    if (++framesOut_ < kTakenOut) return;
    step_ = Step::out;
    framesOut_ = 0;
    const Obj tray = object();
    const Vec3 at = tray->position();
    tray->setParent(kStage);
    tray->setPosition(at);
    tray->setOrder(props::kToolOrder - 4);
    slideInWorld(tray, kBesideThePlate, 0.7F);
    tween::scaleTo(tray, Vec3{kOnTheCounter, kOnTheCounter, 1}, 0.7F);
    mist->play();
  }

  // The tray tips towards the plate and its cubes slide out onto the paper, three down each side of the block and two
  // along its front, touching it.
  void tipOut() {
    step_ = Step::bath;
    static constexpr std::array<Vec3, 8> kRound{{{-1.7F, 0.75F},
                                                 {-1.8F, 0.1F},
                                                 {-1.7F, -0.55F},
                                                 {1.7F, 0.75F},
                                                 {1.8F, 0.1F},
                                                 {1.7F, -0.55F},
                                                 {-0.6F, -0.95F},
                                                 {0.6F, -0.95F}}};
    for (int i = 0; i < std::ssize(cubes); ++i) {
      const Obj cube = cubes[i];
      const Vec3 at = cube->position();
      cube->setParent(plate);
      cube->setPosition(at);
      cube->setOrder(block->order() + 2);
      const Vec3 to = kRound.at(static_cast<std::size_t>(i) % kRound.size());
      slide(cube, to, 0.35F + 0.04F * static_cast<float>(i));
      tween::scaleTo(cube, Vec3{kCubeOnThePlate, kCubeOnThePlate, 1}, 0.35F);
      const Obj puddle = puddles[i];
      puddle->setLocalPosition(to + Vec3{0, -0.2F});
      puddle->setOrder(block->order() + 1);  // on the paper round the block, and on the sheet as it spreads to them
    }
    const Obj tray = object();
    tray->setAngle(-25);
    mist->stop();
    chill->play();
    slideInWorld(tray, kBesideThePlate + Vec3{-0.3F, -0.1F}, 0.3F);
  }

  // The block sets while the ice touches it: its shine goes, its brown turns matte, and frost creeps round its edge.
  void setInTheBath() {
    constexpr float kSetTime = 0.8F;
    set_ = std::min(1.0F, set_ + 1 / (kSetTime * kFramesPerSecond));
    showSetting();
    const float matte = 1 - 0.14F * set_;
    for (const Obj part : {block, block->find("round")}) {
      if (!part) continue;
      auto& colour = part->get<SpriteRenderer>()->color;
      colour.r = matte;
      colour.g = matte;
      colour.b = matte + 0.04F * set_;
    }
    constexpr int kEmptied = kBlockLanded + static_cast<int>(0.4F * kFramesPerSecond);
    if (framesOut_ == kEmptied) {
      object()->setAngle(0);
      slideInWorld(object(), kBesideThePlate + Vec3{0, -9}, 0.6F);  // the empty tray goes back to the freezer
    }
    ++framesOut_;
    // Fresh from the freezer the cubes only sweat at first.
    constexpr float kSweatTime = 5.0F;
    if (melted_ < kSweated) meltBy(1 / (kSweatTime * kFramesPerSecond));
    // The ice has done its work once the block is rubbed half flat.
    const Obj round = block->find("round");
    const bool halfFlat = round && round->get<SpriteRenderer>()->color.a < 1;
    if (halfFlat || sheet->active()) {
      step_ = Step::melting;
      chill->stop();
    }
  }

  // The shine and the frost belong to the block as a block: they go as it is rubbed into a sheet.
  void showSetting() {
    const Obj round = block->find("round");
    const float asABlock = round ? round->get<SpriteRenderer>()->color.a : 1;
    shine->setAlpha((1 - set_) * asABlock);
    constexpr float kFrosted = 0.85F;
    rim->setAlpha(kFrosted * set_ * asABlock);
  }

  // How far the block has been rubbed out into a sheet, from 0 (a block) to 1 (flat).
  [[nodiscard]] float rubbedOut() const {
    const Obj round = block->find("round");
    return block->active() && round ? 1 - round->get<SpriteRenderer>()->color.a : 1;
  }

  // A cube melts from a firm block to a low sliver that sinks into its own pool, which spreads round it on the paper.
  // It shrinks rather than fades, so the child sees the ice turn to water.
  void meltBy(float step) {
    melted_ = std::min(1.0F, melted_ + step);
    const float m = melted_;
    const float gone = std::clamp((m - 0.75F) / 0.25F, 0.0F, 1.0F);
    for (int i = 0; i < std::ssize(cubes); ++i) {
      const float size = kCubeOnThePlate * (1 - 0.55F * m) * (1 - gone);
      cubes[i]->setScale(Vec3{size, size * (1 - 0.3F * m), 1});
      cubes[i]->get<SpriteRenderer>()->color = Color{1, 1, 1, 1 - 0.2F * m};
      const float wet = std::min(1.0F, 0.25F + m * 2);
      // As the water soaks in, each pool draws in to a clear drop and is gone, rather than fading to a grey stain.
      const float spread = (0.35F + 0.6F * m) * (1 - 0.8F * soaked_);
      puddles[i]->setScale(Vec3{spread, spread, 1});
      puddles[i]->setAlpha(wet * (1 - soaked_ * soaked_));
    }
  }

  // The chilled sheet keeps its gloss until the first cream is piped over it, and then it fades under the cream.
  void keepTheGloss() {
    const bool creamed = std::ranges::any_of(*creams, [](Obj zone) {
      const Obj piped = zone->find("piped");
      return (piped && piped->active()) || zone->child(0)->alpha() > 0;
    });
    if (!creamed) return;
    constexpr float kFades = 1 / (0.6F * kFramesPerSecond);
    for (const Obj streak : gloss) streak->setAlpha(std::max(0.0F, streak->alpha() - kFades));
  }

  // The cubes go on melting as the block is rubbed out, and for a while after; then their water soaks into the paper.
  void melt() {
    showSetting();
    constexpr float kWhileRubbed = 0.5F;  // how far they have gone when the sheet lies flat
    constexpr float kAfter = 1 / (2.2F * kFramesPerSecond);
    const float rubbed = kSweated + (kWhileRubbed - kSweated) * rubbedOut();
    meltBy(block->active() ? std::max(0.0F, rubbed - melted_) : kAfter);
    constexpr float kGlossy = 0.9F;
    for (const Obj streak : gloss) streak->setAlpha(kGlossy * melted_ * (sheet->active() ? 1.0F : rubbedOut()));
    if (melted_ < 1) return;
    constexpr float kSoakTime = 1.2F;
    soaked_ = std::min(1.0F, soaked_ + 1 / (kSoakTime * kFramesPerSecond));
    meltBy(0);
    if (soaked_ >= 1) {
      step_ = Step::back;
      shine->setAlpha(0);
      rim->setAlpha(0);
    }
  }
};

}  // namespace

void iceBathForTheTin(Ref<level3> level) {
  const auto freezes = level->secondSet.trayIce->add<FreezesWithTheTin>();
  freezes->fridge = level->fridgeStage.fridge;
  freezes->cells = level->secondSet.trayIce->children();
  freezes->door = level->fridgeStage.fridgeDoor;
  freezes->chilling = &level->fridgeStage.isfridgeWorking;
  freezes->sheet = level->choclateLayer;
  freezes->plate = level->machine3;
  freezes->block = level->ball;
  // The soft block's wet shine along its top, and the frost that rims it as it sets.
  freezes->shine = sprite(level->ball, art::bakery::batterShine, {.name = "wetShine", .at = {0, 1.05F}, .scale = 0.8F});
  freezes->rim = sprite(level->ball, art::roll_cake::chocFrostRim, {.name = "frostRim", .alpha = 0, .lift = 1});
  // A long cool streak of light across the sheet's top and a shorter one below it: chilled chocolate is glossy.
  for (const auto& [at, width] : {std::pair{Vec2{-0.1F, 0.6F}, 1.5F}, std::pair{Vec2{0.55F, -0.4F}, 1.0F}}) {
    const Obj streak =
        sprite(level->choclateLayer, art::bakery::batterShine, {.name = "chillGloss", .at = at, .lift = 1});
    streak->setScale(Vec3{width, 1.6F, 1});
    streak->get<SpriteRenderer>()->color = Color{1, 1, 1, 0};
    freezes->gloss.push_back(streak);
  }
  freezes->creams = &level->toppings.creamLayers;
  freezes->chill = props::frost(level->ball, {3.2F, 2.2F}, {.name = "setting"});
  freezes->chill->stop();
  // The mist rises from the middle of the tray. It is a cell's, as every child of the tray is taken for a cell.
  freezes->mist = props::frost(freezes->cells[1], {3.2F, 0.8F}, {.name = "coldMist", .at = {0.49F, 0.45F}});
  freezes->mist->stop();
  for (const Obj cell : freezes->cells) {
    freezes->cubes.push_back(
        sprite(cell, art::roll_cake::bathIceCube, {.name = "ice", .scale = 0.85F, .alpha = 0, .lift = 1}));
    freezes->puddles.push_back(
        sprite(level->machine3, art::roll_cake::meltPuddle, {.scale = 0.35F, .alpha = 0, .lift = 2}));
  }
}

}  // namespace scenes::roll_cake
