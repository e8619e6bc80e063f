// The house's rooms that only a scene of their own starts: the mats to choose from and the stove to wipe.
#include <algorithm>
#include <array>
#include <string>

#include "art/effects.h"
#include "art/house.h"
#include "art/kitchen.h"
#include "art/ui.h"
#include "scenes/house/house.h"
#include "scenes/props/hand.h"
#include "scenes/props/kitchen.h"
#include "sound/fx.h"

namespace scenes::house {
namespace {

// The chosen mat is laid clean; the breakfast things that come onto it leave it spilt on, so that the spray has
// something to clean, and the mat under it keeps the chosen design.
class SoilsTheChosenMat final : public Component {
 public:
  Obj mat;
  Obj under;
  Obj cue;  // the first of the breakfast things
  List<Sprite> clean;
  List<Sprite> soiled;

  void onLateFrame() override {
    for (int design = 0; design < clean.count(); ++design) {
      if (mat->sprite() != clean[design]) continue;
      under->setSprite(clean[design]);
      if (!cue->shown()) continue;
      mat->setSprite(soiled[design]);
      soiling_ = 0;
    }
    // The stains come over the clean mat little by little, as the breakfast things are set down on it.
    if (soiling_ >= kSoilTime) return;
    soiling_ = std::min(kSoilTime, soiling_ + world().frameTime());
    mat->setAlpha(soiling_ / kSoilTime);
  }

 private:
  static constexpr float kSoilTime = 0.5F;
  float soiling_ = kSoilTime;
};

// The stove's wiping place lies over the grime still to wipe: the left burner's, then the right's, so that the
// sponge cleans where the dirt is.
class WipesWhereTheDirtIs final : public Component {
 public:
  Obj collider;
  Obj first;
  Obj second;

  void onLateFrame() override {
    const Obj dirt = first->alpha() > 0 ? first : second;
    const Vec3 at = dirt->localPosition();
    collider->setLocalPosition({at.x, at.y + kAboveTheDirt, 0});
  }

 private:
  static constexpr float kAboveTheDirt = 0.05F;
};

// Shows a thing from the frame in which another, coming up from below the stage, is on its way in, and keeps it shown.
class ShownAsItComes final : public Component {
 public:
  Obj what;
  Obj coming;
  float above = 0;  // how high, in its parent's space, the other must have come

  void onLateFrame() override {
    if (coming->localPosition().y < above) return;
    what->show();
    setEnabled(false);
  }
};

// Shows a copy of a tool once the tool itself, having been in view, has gone below the stage.
class ShownWhenPutAway final : public Component {
 public:
  Obj what;
  Obj tool;

  void onLateFrame() override {
    const bool away = tool->position().y < kParked / 2;
    if (!away) {
      seen_ = true;
      return;
    }
    if (!seen_) return;
    what->show();
    setEnabled(false);
  }

 private:
  bool seen_ = false;
};

// The grid lies on the bare right of the table, clear of the place where the mat is laid, of the flowers and of the
// window and its curtains, and comes from and leaves to the left, far enough to be wholly out of view.
constexpr Vec2 kMatGrid{2.45F, -1.74F};
constexpr Vec2 kMatPanel{360, 270};
constexpr std::array<Vec2, 4> kMatCells{{{-92, 70}, {92, 70}, {-92, -70}, {92, -70}}};
constexpr Vec3 kMatTick{525, -205};  // on the table right of the grid, below the flowers
constexpr int kStoveOrder = 70;
// Close up, the room is seen nearer, around its left corner by the floor, so that the stove fills the left of the
// view and is as it was in the room when the close-up goes; the bucket of suds stands on the floor to its right, and
// the sponges wait in it, as much nearer.
constexpr float kStoveClose = 1;
constexpr float kNearer = 1.8F;
constexpr Vec2 kZoomedAround{-8.9F, -5.0F};  // in the world
constexpr Vec3 kStoveAside = Vec3{kRoomStove.x, kRoomStove.y} - StoveCleaning::kView;
// Where a place of the room, in the world, is seen in the close-up.
constexpr Vec2 nearer(Vec2 place) {
  return kZoomedAround + (place - kZoomedAround) * kNearer;
}
// From where the step puts the sponges to where they wait, on the nearer bucket.
constexpr Vec2 kSpongeAtBucket{-3.02F, -1.74F};  // where they waited in the room as it is
constexpr Vec2 kSpongeSide = nearer(kSpongeAtBucket) - StoveCleaning::kSpongeRest.xy();
constexpr float kSpongeScale = 1.25F;
// Where the clean stove twinkles: its left burner, its oven glass, the enamel at its right.
constexpr std::array<Vec2, 3> kShine{{{-1.25F, 0.05F}, {0.55F, -1.2F}, {1.45F, -0.45F}}};
constexpr float kBucketBelowSponge = -0.35F;  // so that a sponge lies in the suds at the bucket's top
// Where the sponges lie in the suds once they are done, from where they wait, the first on the left.
constexpr std::array<Vec2, 2> kUsedSponge{{{-0.7F, -0.2F}, {0.7F, -0.25F}}};
constexpr float kUsedSpongeScale = 0.85F;
constexpr float kBucketGoes = 1.7F;  // seconds into the shine: the bucket leaves before the view pulls back

}  // namespace

void showWhenPutAway(Obj what, Obj tool) {
  const auto watch = group(kStage, {.name = "putAway" + tool->name})->add<ShownWhenPutAway>();
  watch->what = what;
  watch->tool = tool;
}

void layOutMatGrid(Ref<level2k> level) {
  MatChoice& mats = level->mats;
  TableClearing& table = level->table;
  // The table is laid for the choice, bare until a mat is chosen, and the mat starts clean.
  table.tablePlates->show();
  table.mat->setSprite(art::house::mat[0]);
  const Obj under = table.tablePlates->find("cleanMat");
  // Flowers stand at the back of the table, out of the way of the basket and the spray.
  sprite(table.tablePlates, art::house::vase[0], {.name = "flowers", .at = {6.6F, 0.05F}, .scale = 0.8F, .order = 21});
  const auto soils = group(kStage, {.name = "matSoiling"})->add<SoilsTheChosenMat>();
  soils->mat = table.mat;
  soils->under = under;
  soils->cue = table.items.items[0];
  for (const auto& design : art::house::mat) soils->clean.push_back(design);
  for (const auto& design : art::house::matSoiled) soils->soiled.push_back(design);

  const Obj controls = canvas("mats", Layer::ui, 5);
  mats.gridPos1 = group(kStage, {.name = "gridPos1", .at = kMatGrid});
  mats.gridMat = group(controls, {.name = "gridMat", .at = (kMatGrid + MatChoice::kAside.xy()) * kCanvasUnitsPerUnit});
  image(mats.gridMat, art::ui::panel, {.size = kMatPanel});
  for (int i = 0; i < std::ssize(kMatCells); ++i) {
    button(mats.gridMat, art::house::mat[i], {.name = std::to_string(i), .at = kMatCells.at(i), .scale = 0.45F})
        ->onClick.add(level, [](level2k& owner) { owner.mats.changeMat(); });
  }
  mats.decApplySound = audio(controls, sound::fx::apply);
  mats.tickBtn3 =
      props::tickButton(controls, "tickBtn3", callback(level, [](level2k& owner) { owner.mats.matDone(); }))->object();
  mats.tickBtn3->setLocalPosition(kMatTick);
  for (const Obj laid : {table.mat, under}) {
    laid->hide();
    showWhenSeen(laid, mats.tickBtn3);
  }
  // Once the mat is laid, the grid that leaves takes no more presses.
  mats.tickBtn3->get<Button>()->onClick.add([grid = mats.gridMat] {
    for (const Obj choice : grid->children()) {
      if (const auto pressable = choice->get<Button>()) pressable->setEnabled(false);
    }
  });
}

void layOutStoveCleaning(level2k& level) {
  StoveCleaning& stove = level.stove;
  TableClearing& table = level.table;
  // The stove stands on the floor of the room by the wall, dirty, where it stays once it is clean, and the room stays
  // in view around it until the spray comes to the table's mat.
  const auto laid = group(kStage, {.name = "tableLaid"})->add<ShownAsItComes>();
  laid->what = table.tablePlates;
  laid->coming = table.spray;
  laid->above = TableClearing::kPlaces.sprayGone.y + 1;
  stove.stoveBack = roomStove();
  const Obj grease = sprite(stove.stoveBack, art::house::grease,
                            {.name = "grease", .at = {-0.7F, 0.0F}, .scale = {0.6F, 0.45F}, .lift = 1});
  // Back in the room, clean, it still shines.
  for (int i = 0; i < 2; ++i) {
    const Obj twinkle = sprite(
        stove.stoveBack, art::effects::twinkle,
        {.name = "gleam" + std::to_string(i), .at = kShine.at(i) * 0.9F, .scale = 0.6F, .lift = 3, .hidden = true});
    showWhenGone(twinkle, grease);
  }

  stove.zoomInStove = group(kStage, {.name = "zoomInStove", .at = {StoveCleaning::kView.x, kParked}});
  const Vec2 view = StoveCleaning::kView.xy();
  const Obj closeBy =
      group(stove.zoomInStove, {.name = "closeBy", .at = (view - kZoomedAround) * (kNearer - 1), .scale = kNearer});
  sprite(closeBy, art::house::room, {.name = "room", .at = Vec3{} - StoveCleaning::kView, .order = kStoveOrder - 1});
  const Obj cooker = sprite(closeBy, art::house::cooker,
                            {.name = "cooker", .at = kStoveAside, .scale = kStoveClose, .order = kStoveOrder});
  // Once clean it shines: it bounces, and twinkles light up on its hob, its oven glass and its enamel, and stay.
  Clip clean("clean");
  clean.uniformScale(cooker, {{0, kStoveClose}, {0.3F, kStoveClose * 1.07F}, {0.6F, kStoveClose}});
  for (int i = 0; i < std::ssize(kShine); ++i) {
    const Obj twinkle = sprite(cooker, art::effects::twinkle,
                               {.name = "shine" + std::to_string(i), .at = kShine.at(i), .alpha = 0, .lift = 3});
    const float from = 0.15F * static_cast<float>(i);
    clean.alpha(twinkle, {{0, 0}, {from, 0}, {from + 0.3F, 1}});
    clean.uniformScale(twinkle, {{0, 0.2F}, {from, 0.2F}, {from + 0.3F, 1.1F, Ease::easeOutBack}});
  }
  // The grease lies flat on the hob and over the knobs' strip, not above the stove.
  stove.dustStove1 = sprite(cooker, art::house::grease,
                            {.name = "dustStove1", .at = {-0.9F, 0.0F}, .scale = {0.95F, 0.62F}, .lift = 1});
  stove.dustStove2 = sprite(cooker, art::house::grease,
                            {.name = "dustStove2", .at = {0.9F, 0.0F}, .scale = {-0.95F, 0.62F}, .lift = 1});
  stove.stoveCollider = group(cooker, {.name = "stoveCollider", .at = {0, 0.1F}});
  box(stove.stoveCollider, {1.7F, 0.8F}, {}, Starts::off);
  const auto wipes = cooker->add<WipesWhereTheDirtIs>();
  wipes->collider = stove.stoveCollider;
  wipes->first = stove.dustStove1;
  wipes->second = stove.dustStove2;
  const Vec2 hob = nearer(view + kStoveAside.xy());
  stove.dustParticleStove = puffs(kStage, rgb(0xdff3ff), hob + Vec2{-0.9F, 0.2F} * kNearer, 1.5F * kNearer);
  stove.bubblesStove = puffs(kStage, rgb(0xffffff), hob + Vec2{0.9F, 0.2F} * kNearer, 1.5F * kNearer);
  // Beside it on the floor, a bucket of soapy water, where the sponges wait between rubs.
  const Vec3 bucketAt = Vec3{kSpongeAtBucket.x, kSpongeAtBucket.y + kBucketBelowSponge} - StoveCleaning::kView;
  const Obj bucket = sprite(closeBy, art::house::bucket, {.name = "bucket", .at = bucketAt, .order = kStoveOrder});
  // Its work done, the bucket is carried down out of view with the sponges in it, before the view pulls back.
  const auto carriedAway = [&clean](Obj thing, Vec3 at, float down) {
    clean.position(thing, {{0, at}, {kBucketGoes, at}, {kBucketGoes + 0.55F, at - Vec3{0, down}, Ease::easeInCubic}});
  };
  carriedAway(bucket, bucketAt, 9 / kNearer);

  const std::array<Obj*, 2> sponges{&stove.sponge4, &stove.sponge5};
  const Obj side = group(kStage, {.name = "spongeSide", .at = kSpongeSide});
  for (int i = 0; i < 2; ++i) {
    const Obj sponge = sprite(side, art::house::sponge[1 + 2 * i],
                              {.name = "sponge" + std::to_string(4 + i),
                               .at = StoveCleaning::kSpongeGone.xy(),
                               .scale = kSpongeScale,
                               .order = kStoveOrder + 5});
    boxAround(sponge, Starts::off);
    *sponges.at(i) = item(sponge);
    // Once it has done its work it lies in the bucket's suds, to one side, and the close-up takes it away with it.
    const Vec2 rest = nearer(kSpongeAtBucket) + kUsedSponge.at(i) - StoveCleaning::kView.xy();
    const Obj used = sprite(stove.zoomInStove, sponge->sprite(),
                            {.name = "used" + sponge->name,
                             .at = rest,
                             .scale = kSpongeScale * kUsedSpongeScale,
                             .angle = i == 0 ? 12.0F : -10.0F,
                             .order = kStoveOrder + 3,
                             .hidden = true});
    showWhenPutAway(used, sponge);
    carriedAway(used, Vec3{rest}, 9);
  }
  animate(stove.zoomInStove, std::move(clean));
  const Vec2 hobHint = hob + Vec2{0, 0.5F} * kNearer;
  props::handClip(level.handIndi, "handIndiCabnet",
                  {hobHint + Vec2{-1.4F, 0} * kNearer, hobHint + Vec2{1.4F, 0} * kNearer});
}

}  // namespace scenes::house
