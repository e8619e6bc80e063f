// How the girl at the breakfast table eats and drinks what the child brings her.
#include <array>
#include <cmath>
#include <string>

#include "art/bakery.h"
#include "art/house.h"
#include "art/juices.h"
#include "art/picnic.h"
#include "scenes/house/house.h"

namespace scenes::house {

namespace {

// Opens the girl's mouth as food comes near it and brings her waving arm down while she eats; her chewing is her
// animator's. It runs after the clips, so what it sets is what is drawn.
class EatsAtTheTable final : public Component {
 public:
  const level2k* level = nullptr;
  Obj mouth;
  Obj arm;

  void onLateFrame() override {
    const Breakfast& breakfast = level->breakfast;
    const Vec3 lips = mouth->position();
    // Only the food she is being given counts: once she has chewed it, the next one.
    const bool chewing = breakfast.girlAnimator->isIn("chew");
    if (chewed_ && !chewing) ++eaten_;
    chewed_ = chewing;
    bool near = false;
    if (eaten_ < breakfast.food.size()) {
      const Obj food = breakfast.food[eaten_];
      const Vec3 off = food->position() - lips;
      near = food->shown() && ((off.x * off.x) + (off.y * off.y)) < kNear * kNear;
    }
    if (!chewing) mouth->setSprite(near ? art::picnic::miaMouth[2] : art::picnic::miaMouth[0]);
    // Her arm comes down to her side while she eats, and waves again once she is done.
    // Idle, she waves: her hand sways to and fro about its raised place.
    waving_ += 1.0F / kFramesPerSecond;
    const float wave = kWave * std::sin(waving_ * kWaveSpeed);
    const float goal = (near || chewing) ? kArmDown : kArmUp + wave;
    const float step = kArmSpeed / kFramesPerSecond;
    angle_ = std::abs(goal - angle_) <= step ? goal : angle_ + (goal > angle_ ? step : -step);
    arm->setAngle(angle_);
  }

 private:
  static constexpr float kNear = 2.2F;  // how close food must come, in the world, for her to open wide for it
  static constexpr float kArmUp = 0;
  static constexpr float kArmDown = -100;
  static constexpr float kArmSpeed = 360;  // degrees a second
  static constexpr float kWave = 9;        // degrees each way
  static constexpr float kWaveSpeed = 4;   // radians a second
  float waving_ = 0;
  float angle_ = 0;  // kept here, as the arm's own reads back within a turn
  std::size_t eaten_ = 0;
  bool chewed_ = false;
};

}  // namespace

void seatTheGirl(level2k& level, Obj seat, int order, Vec2 mouthAt, Vec2 given) {
  Breakfast& breakfast = level.breakfast;
  constexpr Vec2 kShoulder{0.48F, -1.3F};
  const Obj girl = group(seat, {.name = "girl", .scale = 0, .order = order});
  breakfast.girls.push_back(girl);
  // Her waving arm, behind her frock at the shoulder: drawn first, at her own order, so that nothing of the room
  // comes between them.
  const Obj arm = sprite(girl, art::house::girlArm, {.name = "arm", .at = kShoulder});
  sprite(girl, art::house::girl, {.name = "body"});
  // Her mouth is drawn over what she is given, so that each bite goes into it.
  const Obj mouth = sprite(girl, art::picnic::miaMouth[0], {.name = "mouth", .at = mouthAt, .lift = 6});
  breakfast.girlAnimator = mouth->add<Animator>();
  // She smiles from the moment she is seen, so that being given food can start her chewing.
  breakfast.girlAnimator->playOnShow = true;
  breakfast.girlAnimator->add(Clip("smile").sprite(mouth, {{0, art::picnic::miaMouth[0]}}));
  breakfast.girlAnimator->add(
      // She chews with her mouth shut, and opens it wide as each next bite is taken, every 0.65 s.
      Clip("chew")
          .sprite(mouth, {{0, art::picnic::miaMouth[0]},
                          {0.15F, art::picnic::miaMouth[1]},
                          {0.3F, art::picnic::miaMouth[0]},
                          {0.4F, art::picnic::miaMouth[2]},
                          {0.55F, art::picnic::miaMouth[0]}})
          .lasting(0.65F)
          .looping());
  breakfast.girlAnimator->transitions = {{.from = "smile", .to = "chew", .flag = "needFood"},
                                         {.from = "chew", .to = "smile", .flag = "needFood", .flagValue = false}};
  // What she is given is taken from the child's hand as it comes beside her face, on the side of the plates, so
  // that it is never carried over her face.
  breakfast.mouthCollider = group(girl, {.name = "mouthCollider", .at = mouthAt + given});
  box(breakfast.mouthCollider, {1.4F, 1.2F}, {}, Starts::off);
  const auto eats = girl->add<EatsAtTheTable>();
  eats->level = &level;
  eats->mouth = mouth;
  eats->arm = arm;
}

// How the girl eats what is brought to her mouth, which is `mouth` in the space of its plate: it is taken from the
// child's hand where it met her, and each bite is taken with its edge in her open mouth, the food drawn back a little
// while she chews, until the last is gone; a drink she sips through its straw until the glass is empty, and the glass
// goes back to its plate. `biteSize` scales the bites and how far in they go, for a food narrower than a slice of
// toast. `met` is where the child's hand brings it to her, from her mouth.
Clip eating(std::string name, Obj food, Vec3 mouth, Vec3 met, bool drink, float biteSize) {
  // The first bite is taken as the food reaches her; she chews from 0.5 s to 3 s.
  constexpr std::array<float, 4> kBites{0.3F, 0.95F, 1.6F, 2.25F};
  constexpr float kDone = 2.95F;
  constexpr float kHeld = 0.6F;  // a food is held a little smaller than it lies on its plate, nearer her size
  constexpr Vec3 kDrawnBack{0.18F, -0.06F};  // in the world, while she chews
  const Vec3 onPlate = food->localPosition();
  const float plate = food->parent()->scale().x;
  const float scale = food->scale().x;
  const float held = scale * (drink ? 0.8F : kHeld);
  const Vec3 given = mouth + (met * (1 / plate));
  food->get<SpriteRenderer>()->masking = Masking::outside;
  Clip clip(std::move(name));
  if (drink) {
    // The glass empties behind the full one, which a tall shape uncovers from the top, sip by sip.
    sprite(food, art::house::juiceGlassEmpty, {.name = "emptied", .lift = -1});
    const Vec3 above{0, 3};
    const Obj sip = group(food, {.name = "sipped", .at = above});
    const auto mask = sip->add<SpriteMask>();
    mask->sprite = art::juices::sip;
    mask->scope = food;
    constexpr std::array<float, 4> kLevels{0.85F, 0.5F, 0.15F, -0.3F};  // the juice's top, in the glass's space
    constexpr float kHalfMask = 0.75F;
    Keys<Vec3> sips{{0, above}};
    for (std::size_t k = 0; k < kBites.size(); ++k) {
      sips.push_back({kBites.at(k) - 0.15F, sips.back().value});
      sips.push_back({kBites.at(k), Vec3{0, kLevels.at(k) + kHalfMask}, Ease::easeOutQuad});
    }
    clip.position(sip, std::move(sips));
    // A glass stands below her chin, its straw's tip at her lips.
    const Vec3 beside = mouth + (Vec3{-0.12F, -0.92F} * (1 / plate));
    clip.position(food, {{0, given}, {0.3F, beside, Ease::easeOutQuad}, {kDone, beside}, {kDone + 0.4F, onPlate}});
    clip.uniformScale(food, {{0, held}, {kDone, held}, {kDone + 0.4F, scale}});
    return clip;
  }
  clip.uniformScale(food, {{0, held}});
  // Each bite is taken from the edge nearest her mouth, a little further in than the last, from the food's upper half,
  // so that what is left of it hangs below her mouth rather than over her face.
  constexpr std::array<Vec2, 4> kBitten{{{-0.9F, 0.52F}, {-0.5F, 0.22F}, {-0.1F, 0.56F}, {0.35F, 0.3F}}};
  // Smaller bites go in from the same near edge, closer together.
  const auto bitten = [&](std::size_t k) {
    const Vec2 at = kBitten.at(k);
    return Vec2{kBitten[0].x + ((at.x - kBitten[0].x) * biteSize), at.y * biteSize};
  };
  // At each bite the food's edge, where that bite is taken, is in her mouth, which is drawn over it; between bites she
  // draws it back a little to chew.
  Keys<Vec3> held_at{{0, given}};
  for (std::size_t k = 0; k < kBites.size(); ++k) {
    const Vec3 biting = mouth - (Vec3{bitten(k).x, bitten(k).y} * held);
    const float bite = kBites.at(k);
    held_at.push_back({bite, biting, Ease::easeOutQuad});
    held_at.push_back({bite + 0.3F, biting + (kDrawnBack * (1 / plate)), Ease::easeOutQuad});
  }
  clip.position(food, std::move(held_at));
  for (std::size_t k = 0; k < kBites.size(); ++k) {
    const Obj bite = group(food, {.name = "bite" + std::to_string(k),
                                  .at = bitten(k),
                                  .scale = 0.8F * (0.5F + (0.5F * biteSize)),
                                  .hidden = true});
    const auto mask = bite->add<SpriteMask>();
    mask->sprite = art::bakery::bite;
    mask->scope = food;
    clip.active(bite, {{0, false}, {kBites.at(k), true}});
  }
  clip.active(food, {{0, true}, {kDone, false}});
  return clip;
}

}  // namespace scenes::house
