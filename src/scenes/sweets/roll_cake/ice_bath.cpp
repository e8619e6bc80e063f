// The jug's ice tray: its water freezes in the fridge above the tin, and its cubes are tipped into a basin that the
// tin is set down in, an ice bath that keeps the chocolate cold.
#include <algorithm>
#include <array>
#include <utility>

#include "art/bakery.h"
#include "art/roll_cake.h"
#include "game/levels/roll_cake/roll_cake.h"
#include "game/recipe/hold.h"
#include "scenes/builders.h"
#include "scenes/props/counter.h"
#include "scenes/props/effects.h"
#include "scenes/sweets/roll_cake/roll_cake.h"

namespace scenes::roll_cake {
namespace {

// The tray of water goes into the fridge to freeze as soon as the fridge has come for the tin: the door swings open,
// the tray is carried onto the top shelf, and the door shuts on it. Its water clouds into ice cubes as the fridge is
// held to chill, and when the chill is done the door opens and the frozen tray comes out first. A glass basin slides
// in along the counter to where the tin will stand, the tray is held over it and tipped, its cubes tumble into the
// basin, and the empty tray is taken away. The tin comes out and is set down among the cubes, an ice bath that keeps
// the chocolate cold from outside, steaming with cold. Once the tin is lifted out of its bath, the basin is carried
// off the way it came, its cubes melting as it goes. The chocolate turned out of the cold tin is set: its wet shine
// goes dull, and the sheet it is rubbed into keeps a cool gloss until the cream is piped over it.
class FreezesWithTheTin final : public Component {
 public:
  Obj fridge;
  Obj door;
  const bool* chilling = nullptr;  // while the fridge's button is held
  Ref<Slider> bar;                 // how far the chill has gone
  Ref<AudioSource> doorSound;
  Obj tin;
  Obj basin;                          // the ice bath
  Obj water;                          // what the cubes leave in it as they melt
  Obj block;                          // the chilled block of chocolate
  Obj shine;                          // its wet shine, while it is soft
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
    if (block->active()) setTheBlock();
    ++frames_;
    switch (step_) {
      case Step::filling:
        return goInWhenFull();
      case Step::goingIn:
        return goIn();
      case Step::inside:
        return freeze();
      case Step::comingOut:
        return comeOut();
      case Step::tipping:
        return tipOut();
      case Step::bath:
        return standInTheBath();
      case Step::melting:
        return melt();
      case Step::back:
        return keepTheGloss();
    }
  }

 private:
  enum class Step { filling, goingIn, inside, comingOut, tipping, bath, melting, back };
  Step step_ = Step::filling;
  float ice_ = 0;
  float set_ = 0;
  float melted_ = 0;
  int frames_ = 0;
  bool tinIn_ = false;  // the tin has been set down in its bath

  static constexpr float kOnTheCounter = 0.6F;
  static constexpr float kOnTheShelf = 0.45F;
  static constexpr int kBehindTheDoor = 58;   // the glass door is drawn at 60
  static constexpr int kBehindThePlate = 18;  // the baking plate is drawn at 24
  static constexpr float kCubeInTheBath = 0.8F;
  // The top shelf, in the world, with the tray standing on it. It is carried in and out along the shelf, under the
  // fridge's button.
  static constexpr Vec3 kTopShelf{level3::kFridgePlaces.trayInside.x, -0.06F, 0};
  static constexpr Vec3 kOutOfTheFridge{0.9F, -0.02F, 0};
  // The tray is held above the basin's right end, beside the tin's place and left of the fridge's button, and tips its
  // cubes in from there.
  static constexpr Vec3 kTipsFrom{2.5F, 1.5F, 0};
  static constexpr float kTipped = 38;
  static constexpr Vec3 kFromTheLeft{-12, 0, 0};  // where the basin comes from, and goes back to: off the screen

  [[nodiscard]] static int frames(float seconds) { return static_cast<int>(seconds * kFramesPerSecond); }
  void next(Step step) {
    step_ = step;
    frames_ = 0;
  }

  void openTheDoor(bool open) const {
    door->setScale(open ? level3::kFridgePlaces.doorOpen : game::FridgeStage::kDoorShut);
    doorSound->play();
  }

  // Once every cell is full and the fridge stands ready, its door opens for the tray.
  void goInWhenFull() {
    constexpr float kCellFull = 0.98F;
    const bool full = std::ranges::all_of(cells, [](Obj cell) { return cell->scale().x > kCellFull; });
    constexpr float kFridgeAt = level3::kFridgePlaces.forTray.x;
    if (!full || std::abs(fridge->position().x - kFridgeAt) > 0.05F) return;
    next(Step::goingIn);
    openTheDoor(true);
    const Obj tray = object();
    const Vec3 at = tray->position();
    tray->setParent(fridge);
    tray->setPosition(at);
    tray->setOrder(kBehindTheDoor);
    // Slowly enough to be followed from the counter onto the shelf.
    constexpr float kCarried = 0.8F;
    slideInWorld(tray, kTopShelf, kCarried);
    tween::scaleTo(tray, Vec3{kOnTheShelf, kOnTheShelf, 1}, kCarried);
  }

  void goIn() {
    if (frames_ < frames(0.9F)) return;
    // The door shuts on the tray, unless the child has already taken up the tin, which holds it open.
    if (pointer().held() != tin) openTheDoor(false);
    next(Step::inside);
  }

  // The water clouds over into cubes as the fridge chills; when the chill is done, the door opens for the tray.
  void freeze() {
    if (*chilling) ice_ = std::max(ice_, std::min(1.0F, bar->value() / game::Hold::kDoneAbove));
    // Should the full bar go by unseen, the door opening on the chilled tin still brings the tray out, frozen.
    const bool opened = ice_ > 0 && door->scale().y < 0;
    if (opened) ice_ = 1;
    showTheIce();
    if (ice_ < 1) return;
    next(Step::comingOut);
    openTheDoor(true);
    mist->play();
    const Obj tray = object();
    const Vec3 at = tray->position();
    tray->setParent(kStage);
    tray->setPosition(at);
    tray->setOrder(kBehindTheDoor);
    slideInWorld(tray, kOutOfTheFridge, 0.4F);
    tween::scaleTo(tray, Vec3{kOnTheCounter, kOnTheCounter, 1}, 0.4F);
    // The basin slides in along the counter to where the tin will stand.
    basin->setParent(tin->parent());
    basin->setLocalPosition(bathPlace() + kFromTheLeft);
    basin->show();
    slide(basin, bathPlace(), 0.8F);
  }

  void showTheIce() const {
    for (const Obj cube : cubes) cube->get<SpriteRenderer>()->color.a = ice_;
    // The water in the cells turns pale as it freezes.
    for (const Obj cell : cells) {
      auto& colour = cell->get<SpriteRenderer>()->color;
      colour.r = 1 - 0.3F * (1 - ice_);
      colour.g = 1 - 0.15F * (1 - ice_);
    }
  }

  // Where the basin stands under the tin's place on the counter, in the tin's parent.
  [[nodiscard]] static Vec3 bathPlace() { return level3::kFridgePlaces.trayOut + kUnderTheTin; }
  // Where the tin will stand once it is out of the fridge, in the world.
  [[nodiscard]] Vec3 tinOut() const {
    const Vec2 out = tin->parent()->toWorld()(level3::kFridgePlaces.trayOut.xy());
    return Vec3{out.x, out.y, 0};
  }

  // Drawn out along the shelf, the frozen tray is lifted over the basin.
  void comeOut() {
    const Obj tray = object();
    if (frames_ == frames(0.4F)) slideInWorld(tray, tinOut() + kTipsFrom, 0.4F);
    if (frames_ < frames(0.85F)) return;
    next(Step::tipping);
    tween::rotateTo(tray, Vec3{0, 0, kTipped}, 0.25F);
  }

  // Tipped over the basin, the tray lets its cubes tumble out; then it is levelled, empty, and taken away.
  void tipOut() {
    const Obj tray = object();
    if (frames_ == frames(0.2F)) tipIn();
    if (frames_ == frames(0.75F)) tween::rotateTo(tray, Vec3{}, 0.2F);
    if (frames_ < frames(0.95F)) return;
    // Down past the basin's end, clear of the fridge, and off the counter's front.
    slideInWorld(tray, tray->position() + Vec3{-2.5F, -9.5F}, 0.6F);
    next(Step::bath);
  }

  // The tray tips towards the basin and its cubes slide out into it: three down each side of the tin's place, two
  // along its front. The cells are left empty.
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
      cube->setOrder(kBathOrder + 2);
      slide(cube, to, 0.35F + 0.04F * static_cast<float>(i));
      // They land every which way, as cubes tipped out of a tray do.
      static constexpr std::array<float, 8> kLands{-14, 9, -4, 16, -10, 6, 12, -7};
      tween::rotateTo(cube, Vec3{0, 0, kLands.at(static_cast<std::size_t>(i) % kLands.size())}, 0.35F);
      tween::scaleTo(cube, Vec3{kCubeInTheBath, kCubeInTheBath, 1}, 0.35F);
    }
    for (const Obj cell : cells) cell->disable<SpriteRenderer>();
    mist->stop();
    cold->play();
  }

  // The tin is set down among the cubes, and stands there until it is lifted out.
  void standInTheBath() {
    const float fromItsPlace = (tin->localPosition() - level3::kFridgePlaces.trayOut).length();
    constexpr float kThere = 0.05F;
    constexpr float kOut = 0.4F;
    if (fromItsPlace < kThere && !tinIn_) {
      tinIn_ = true;
      inFrontOfTheTin();
    }
    if (!block->active() && (!tinIn_ || fromItsPlace < kOut)) return;
    next(Step::melting);
    behindThePlate();
    slide(basin, bathPlace() + kFromTheLeft, 0.8F);
  }

  // The tin is carried in over the basin's front, and once it is set down the glass front and the cubes before it
  // are seen in front of its foot; the two at the back of each side stand behind it.
  void inFrontOfTheTin() const {
    for (const Obj cube : cubes) {
      if (cube->localPosition().y < 0) cube->setOrder(tin->order() + 1);
    }
    basin->find("glass")->setOrder(tin->order() + 2);
  }

  // With the tin out of it, the basin and all in it stand behind the baking plate that comes to the tin.
  void behindThePlate() {
    basin->setOrder(kBehindThePlate);
    water->setOrder(kBehindThePlate + 1);
    for (const Obj cube : cubes) cube->setOrder(kBehindThePlate + 2);
    basin->find("glass")->setOrder(kBehindThePlate + 3);
  }

 public:
  static constexpr int kBathOrder = 40;

 private:
  // The block turned out of the cold tin sets: its shine goes and its brown turns matte; the shine belongs to the
  // block as a block, and goes as it is rubbed into a sheet.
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

  // A cube melts from a firm block to a low sliver that sinks into the water it leaves, which rises in the basin as
  // it is carried away. It shrinks rather than fades, so the child sees the ice turn to water.
  void melt() {
    constexpr float kMeltTime = 0.8F;
    cold->stop();
    melted_ = std::min(1.0F, melted_ + 1 / (kMeltTime * kFramesPerSecond));
    const float m = melted_;
    for (const Obj cube : cubes) {
      const float size = kCubeInTheBath * (1 - 0.55F * m);
      cube->setScale(Vec3{size, size * (1 - 0.3F * m), 1});
    }
    water->setAlpha(std::min(1.0F, 0.3F + m));
    water->setScale(Vec3{1, 0.4F + 0.6F * m, 1});
    if (melted_ < 1) return;
    next(Step::back);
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
  freezes->bar = level->statusSlider;
  freezes->doorSound = level->doorSound;
  freezes->tin = level->bowl3;
  freezes->sheet = level->choclateLayer;
  freezes->block = level->ball;
  // The soft block's wet shine along its top.
  freezes->shine = sprite(level->ball, art::bakery::batterShine, {.name = "wetShine", .at = {0, 1.05F}, .scale = 0.8F});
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
  // The ice bath waits out of sight; its back and water are drawn behind the tin, and its glass front, once the tin
  // stands in it, over the tin's foot.
  constexpr int kBath = FreezesWithTheTin::kBathOrder;
  freezes->basin = sprite(kStage, art::roll_cake::iceBath, {.name = "iceBath", .at = {-14, 0}, .order = kBath});
  freezes->water = sprite(freezes->basin, art::roll_cake::iceBathWater, {.at = {0, -0.3F}, .alpha = 0, .lift = 1});
  const Obj front = sprite(freezes->basin, art::roll_cake::iceBathFront, {.name = "glass"});
  front->setOrder(kBath + 3);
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
