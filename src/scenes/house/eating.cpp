// How the girl at the breakfast table eats and drinks what the child brings her.
#include <array>
#include <string>

#include "art/bakery.h"
#include "art/house.h"
#include "art/juices.h"
#include "scenes/house/house.h"

namespace scenes::house {

// How the girl eats what is brought to her mouth, which is `mouth` in the space of its plate: it is taken from the
// child's hand to the side of her mouth, and while she chews it goes a bite at a time, until the last is gone; a drink
// she sips through its straw until the glass is empty, and the glass goes back to its plate. `biteSize` scales the
// bites and how far in they go, for a food narrower than a slice of toast.
Clip eating(std::string name, Obj food, Vec3 mouth, bool drink, float biteSize) {
  // The first bite is taken as the food reaches her; she chews from 0.5 s to 3 s.
  constexpr std::array<float, 4> kBites{0.3F, 0.95F, 1.6F, 2.25F};
  constexpr float kDone = 2.95F;
  constexpr float kHeld = 0.7F;       // a food is held a little smaller than it lies on its plate, nearer her size
  constexpr float kLipCorner = 0.1F;  // from the middle of her mouth, in the world
  constexpr float kBelowLips = -0.2F;
  const Vec3 onPlate = food->localPosition();
  const float plate = food->parent()->scale().x;
  const float scale = food->scale().x;
  const float held = scale * (drink ? 0.8F : kHeld);
  // At her mouth, not over her face: a food's near edge just at the corner of her lips, so that it covers no more of
  // her cheek than a bite needs; a glass below her chin, its straw's tip at her lips.
  const float nearEdge = -boundsOf(*food->sprite()).min.x * held * plate;
  const Vec3 beside = mouth + (drink ? Vec3{-0.12F, -0.92F} : Vec3{kLipCorner + nearEdge, kBelowLips}) * (1 / plate);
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
    clip.position(food, {{0, beside}, {kDone, beside}, {kDone + 0.4F, onPlate}});
    clip.uniformScale(food, {{0, held}, {kDone, held}, {kDone + 0.4F, scale}});
    return clip;
  }
  clip.position(food, {{0, beside}});
  clip.uniformScale(food, {{0, held}});
  // Each bite is taken from the edge nearest her mouth, a little further in than the last.
  constexpr std::array<Vec2, 4> kBitten{{{-0.9F, 0.12F}, {-0.5F, -0.18F}, {-0.1F, 0.16F}, {0.35F, -0.1F}}};
  // Smaller bites go in from the same near edge, closer together.
  const auto bitten = [&](std::size_t k) {
    const Vec2 at = kBitten.at(k);
    return Vec2{kBitten[0].x + ((at.x - kBitten[0].x) * biteSize), at.y * biteSize};
  };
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
