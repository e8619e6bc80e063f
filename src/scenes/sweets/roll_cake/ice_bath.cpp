// The jug's ice tray: its water freezes in the fridge beside the tin, and its cubes are tipped into a basin round the
// tin, an ice bath that keeps the chocolate cold.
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
// fridge has come for the tin. When the door opens again after the chill its water has turned to ice cubes. The tray
// comes out with the tin, and a glass basin is brought to the tin as it is set down on the counter: the tray tips its
// cubes into the basin round the tin, an ice bath that keeps the chocolate cold from outside, steaming with cold, and
// goes back to the freezer. Once the tin is lifted out of its bath, the cubes melt in the basin, shrinking as the
// water they leave rises round them, and the basin is carried away. The chocolate turned out of the cold tin is set:
// its wet shine goes dull, a frosty rim comes round its edge, and the sheet it is rubbed into keeps a cool gloss until
// the cream is piped over it.
class FreezesWithTheTin final : public Component {
 public:
  Obj fridge;
  Obj door;
  const bool* chilling = nullptr;    // while the fridge's button is held
  const bool* tinOffered = nullptr;  // the tin waits to be carried to the plate
  Obj tin;
  Obj basin;                          // the ice bath
  Obj water;                          // what the cubes leave in it as they melt
  Obj block;                          // the chilled block of chocolate
  Obj shine;                          // its wet shine, while it is soft
  Obj rim;                            // the frost that comes round its edge as it sets
  Obj sheet;                          // the chocolate rubbed flat
  List<Obj> gloss;                    // the cool sheen the cold leaves on it
  const List<Obj>* creams = nullptr;  // the stripes of cream piped on the sheet
  Ref<ParticleSystem> mist;
  Ref<ParticleSystem> cold;   // cold rising off the ice bath
  Ref<ParticleSystem> chill;  // and off the block as it sets
  List<Obj> cells;
  List<Obj> cubes;

  // Where the basin stands under the tin, so that the tin's foot rests on its floor.
  static constexpr Vec3 kUnderTheTin{0, -0.1F, 0};

  void onLateFrame() override {
    if (step_ >= Step::tipping && step_ <= Step::bath) followTheTin();
    if (block->active()) setTheBlock();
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
      case Step::tipping:
        if (++frames_ == kTrayThere) tipIn();
        if (frames_ == kTrayThere + kEmptied) {
          object()->setAngle(0);
          slideInWorld(object(), object()->position() + Vec3{0, -9}, 0.6F);  // the empty tray goes back to the freezer
          step_ = Step::bath;
        }
        return;
      case Step::bath:
        if (lifted()) {
          step_ = Step::melting;
          cold->stop();
          behindThePlate();
        }
        return;
      case Step::melting:
        return melt();
      case Step::back:
        return keepTheGloss();
    }
  }

 private:
  enum class Step { filling, inside, chilled, freezing, tipping, bath, melting, back };
  Step step_ = Step::filling;
  float ice_ = 0;
  float set_ = 0;
  float melted_ = 0;
  float arrived_ = 0;  // how far the basin has come in under the tin
  int frames_ = 0;
  bool parked_ = false;  // the tin has been set down where it waits, and the basin with it
  Vec3 parkedAt_;

  static constexpr float kOnTheCounter = 0.6F;
  static constexpr int kBehindThePlate = 18;  // the baking plate is drawn at 24
  static constexpr int kTrayThere = static_cast<int>(0.7F * kFramesPerSecond);
  static constexpr int kEmptied = static_cast<int>(0.7F * kFramesPerSecond);
  static constexpr float kCubeInTheBath = 0.8F;
  // The tray tips from above the basin's right end.
  static constexpr Vec3 kTipsFrom{3.3F, 1.3F, 0};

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

  // Where the tin will stand once it is out of the fridge, in the world.
  [[nodiscard]] Vec3 tinOut() const {
    const Vec2 out = tin->parent()->toWorld()(level3::kFridgePlaces.trayOut.xy());
    return Vec3{out.x, out.y, 0};
  }

  // The water clouds over into white cubes on the shelf; the tray is lifted out with the tin, and the basin comes.
  void freezeAndComeOut() {
    constexpr float kFreezeTime = 0.4F;
    ice_ = std::min(1.0F, ice_ + 1 / (kFreezeTime * kFramesPerSecond));
    for (const Obj cube : cubes) cube->get<SpriteRenderer>()->color.a = ice_;
    constexpr int kTakenOut = static_cast<int>(0.5F * kFramesPerSecond);
    if (++frames_ < kTakenOut) return;
    step_ = Step::tipping;
    frames_ = 0;
    const Obj tray = object();
    const Vec3 at = tray->position();
    tray->setParent(kStage);
    tray->setPosition(at);
    tray->setOrder(props::kToolOrder - 4);
    slideInWorld(tray, tinOut() + kTipsFrom, 0.7F);
    tween::scaleTo(tray, Vec3{kOnTheCounter, kOnTheCounter, 1}, 0.7F);
    basin->show();
    mist->play();
  }

  // The basin comes in from the left under the tin as the tin is set down.
  void followTheTin() {
    if (parked_) return;
    if (basin->parent() != tin->parent()) basin->setParent(tin->parent());
    const Vec3 under = tin->localPosition() + kUnderTheTin;
    constexpr float kArrives = 1 / (0.7F * kFramesPerSecond);
    arrived_ = std::min(1.0F, arrived_ + kArrives);
    const float eased = 1 - (1 - arrived_) * (1 - arrived_);
    constexpr Vec3 kFromTheLeft{-8, 0, 0};
    basin->setLocalPosition(under + kFromTheLeft * (1 - eased));
    // Once the tray is emptied the basin stays where it stands, and the tin is lifted out of it.
    if (step_ == Step::bath) {
      parked_ = true;
      parkedAt_ = tin->localPosition();
    }
  }

  // With the tin out of it, the basin and all in it stand behind the baking plate that comes to the tin.
  void behindThePlate() {
    basin->setOrder(kBehindThePlate);
    water->setOrder(kBehindThePlate + 1);
    for (const Obj cube : cubes) cube->setOrder(kBehindThePlate + 2);
    basin->find("glass")->setOrder(kBehindThePlate + 3);
  }

  // The tin has been lifted out of its bath.
  [[nodiscard]] bool lifted() const {
    constexpr float kOut = 0.4F;
    return block->active() || (parked_ && (tin->localPosition() - parkedAt_).length() > kOut);
  }

  // The tray tips towards the basin and its cubes slide out into it: three down each side of the tin, two along its
  // front.
  void tipIn() {
    static constexpr std::array<Vec3, 8> kRound{{{-2.0F, 0.15F},
                                                 {-1.95F, -0.35F},
                                                 {-1.2F, -0.4F},
                                                 {2.0F, 0.15F},
                                                 {1.95F, -0.35F},
                                                 {1.2F, -0.4F},
                                                 {-0.45F, -0.5F},
                                                 {0.45F, -0.5F}}};
    for (int i = 0; i < std::ssize(cubes); ++i) {
      const Obj cube = cubes[i];
      const Vec3 at = cube->position();
      cube->setParent(basin);
      cube->setPosition(at);
      const Vec3 to = kRound.at(static_cast<std::size_t>(i) % kRound.size());
      // The two at the back of each side stand behind the tin; the rest in front of it, behind the basin's glass.
      const bool behind = to.y > 0;
      cube->setOrder(behind ? kBathOrder + 1 : tin->order() + 1);
      slide(cube, to, 0.35F + 0.04F * static_cast<float>(i));
      tween::scaleTo(cube, Vec3{kCubeInTheBath, kCubeInTheBath, 1}, 0.35F);
    }
    object()->setAngle(30);
    mist->stop();
    cold->play();
  }

 public:
  static constexpr int kBathOrder = 40;

 private:
  // The block turned out of the cold tin sets: its shine goes, its brown turns matte, and frost creeps round its edge;
  // the shine and the frost belong to the block as a block, and go as it is rubbed into a sheet.
  void setTheBlock() {
    constexpr float kSetTime = 0.8F;
    if (set_ == 0) chill->play();
    set_ = std::min(1.0F, set_ + 1 / (kSetTime * kFramesPerSecond));
    const float matte = 1 - 0.14F * set_;
    for (const Obj part : {block, block->find("round")}) {
      if (!part) continue;
      auto& colour = part->get<SpriteRenderer>()->color;
      colour.r = matte;
      colour.g = matte;
      colour.b = matte + 0.04F * set_;
    }
    const float asABlock = 1 - rubbedOut();
    shine->setAlpha((1 - set_) * asABlock);
    constexpr float kFrosted = 0.85F;
    rim->setAlpha(kFrosted * set_ * asABlock);
    if (asABlock < 0.5F) chill->stop();
    constexpr float kGlossy = 0.9F;
    if (step_ != Step::back) {
      for (const Obj streak : gloss) streak->setAlpha(kGlossy * rubbedOut());
    }
  }

  // How far the block has been rubbed out into a sheet, from 0 (a block) to 1 (flat).
  [[nodiscard]] float rubbedOut() const {
    const Obj round = block->find("round");
    return block->active() && round ? 1 - round->get<SpriteRenderer>()->color.a : 1;
  }

  // A cube melts from a firm block to a low sliver that sinks into the water it leaves, which rises in the basin.
  // It shrinks rather than fades, so the child sees the ice turn to water. Then the basin is carried away.
  void melt() {
    constexpr float kMeltTime = 2.4F;
    melted_ = std::min(1.0F, melted_ + 1 / (kMeltTime * kFramesPerSecond));
    const float m = melted_;
    const float gone = std::clamp((m - 0.75F) / 0.25F, 0.0F, 1.0F);
    for (const Obj cube : cubes) {
      const float size = kCubeInTheBath * (1 - 0.55F * m) * (1 - gone);
      cube->setScale(Vec3{size, size * (1 - 0.3F * m), 1});
    }
    water->setAlpha(std::min(1.0F, 0.3F + m));
    water->setScale(Vec3{1, 0.4F + 0.6F * m, 1});
    if (melted_ < 1) return;
    step_ = Step::back;
    constexpr Vec3 kOffTheRight{16, 0, 0};
    slideInWorld(basin, basin->position() + kOffTheRight, 0.8F);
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
};

}  // namespace

void iceBathForTheTin(Ref<level3> level) {
  const auto freezes = level->secondSet.trayIce->add<FreezesWithTheTin>();
  freezes->fridge = level->fridgeStage.fridge;
  freezes->cells = level->secondSet.trayIce->children();
  freezes->door = level->fridgeStage.fridgeDoor;
  freezes->chilling = &level->fridgeStage.isfridgeWorking;
  freezes->tinOffered = &level->isBallTurn;
  freezes->tin = level->bowl3;
  freezes->sheet = level->choclateLayer;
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
  // The ice bath waits out of sight; its back and water are drawn behind the tin, its glass front over the tin's foot.
  constexpr int kBath = FreezesWithTheTin::kBathOrder;
  freezes->basin = sprite(kStage, art::roll_cake::iceBath, {.name = "iceBath", .at = {-14, 0}, .order = kBath});
  freezes->water = sprite(freezes->basin, art::roll_cake::iceBathWater, {.at = {0, -0.3F}, .alpha = 0, .lift = 1});
  const Obj front = sprite(freezes->basin, art::roll_cake::iceBathFront, {.name = "glass"});
  front->setOrder(level->bowl3->order() + 2);
  freezes->basin->hide();
  freezes->cold = props::frost(freezes->basin, {4.4F, 1.0F}, {.name = "bathCold", .at = {0, 0.4F}});
  freezes->cold->stop();
  // The mist rises from the middle of the tray. It is a cell's, as every child of the tray is taken for a cell.
  freezes->mist = props::frost(freezes->cells[1], {3.2F, 0.8F}, {.name = "coldMist", .at = {0.49F, 0.45F}});
  freezes->mist->stop();
  for (const Obj cell : freezes->cells) {
    freezes->cubes.push_back(
        sprite(cell, art::roll_cake::bathIceCube, {.name = "ice", .scale = 0.85F, .alpha = 0, .lift = 1}));
  }
}

}  // namespace scenes::roll_cake
