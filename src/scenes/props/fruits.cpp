#include "scenes/props/fruits.h"

#include "art/kitchen.h"
#include "scenes/props/counter.h"

namespace scenes::props {
namespace {

constexpr Vec2 kFirstCut{0.72F, 0};
constexpr Vec2 kSecondCut{-0.24F, 0};
constexpr int kArrowOrder = 61;  // over the knife, which would hide them

// How the three pieces of a cut fruit lie once they have fallen apart.
constexpr struct {
  int cut;  // the piece whose move sets this one free
  Vec2 shift;
  float lean;
} kPieces[] = {{0, {0.75F, -0.16F}, -12}, {1, {0.08F, -0.08F}, -3}, {1, {-0.62F, 0}, 6}};

// A cut moves a piece by a random step, which may be too short to see. This draws the pieces well apart and leaning
// away from each other, so that their juicy faces show.
class FallsApart final : public Component {
 public:
  Vec3 uncut;  // every piece's local position

  void onLateFrame() override {
    constexpr float kFrames = 10;

    for (int i = 0; i < std::ssize(kPieces); ++i) {
      const auto& [cut, shift, lean] = kPieces[i];
      if (object()->child(cut)->localPosition() == uncut) continue;
      apart_[i] = std::min(1.0F, apart_[i] + 1 / kFrames);
      const Obj piece = object()->child(i);
      piece->flourish.position = object()->toWorld()(uncut.xy() + shift * apart_[i]) - piece->position().xy();
      piece->flourish.rotation.z = lean * apart_[i];
    }
  }

 private:
  std::array<float, 3> apart_{};
};

}  // namespace

Obj cuttingBoard(Obj parent, const Pose& pose) {
  const Obj board = group(parent, ordered(pose, kApplianceOrder));
  sprite(board, art::kitchen::cuttingBoard, {.at = {0, -0.7F}});
  box(board, {5.6F, 3.6F}, {-0.2F, -0.3F}, Starts::off);
  return board;
}

Obj plate(Obj parent, const Pose& pose) {
  const Obj dish = sprite(parent, art::kitchen::plate, pose);
  group(dish, {.name = "serving"});
  shadow(dish, -0.82F, 3.6F);
  return dish;
}

Obj fruitToCut(Obj board, const Fruit& fruit, Vec2 start, CuttingStage::Aside aside, Vec2 destination) {
  // The move itself is short. The fruit is drawn so far from its object that the shrinking carries it the rest of the
  // way.
  const Vec2 rest = destination - kCuttingPlace - (aside.place.xy() - start);
  const Vec2 offset{rest.x / (aside.scale.x - 1), rest.y / (aside.scale.y - 1)};
  const Obj holder = group(board, {.name = "fruitHolder", .at = kCuttingPlace - start - offset});
  const Obj entry = group(holder, {.name = "fruit", .at = start});

  const Obj body = group(entry, {.name = "body", .tag = "Finish", .at = kSecondCut * -1});
  for (const Picture& piece : fruit.pieces) sprite(body, piece, {.at = offset + kSecondCut});
  box(body, {3, 2.8F}, offset + kSecondCut);
  body->add<FallsApart>()->uncut = offset + kSecondCut;

  const Obj arrows = group(entry, {.name = "arrows", .at = offset + kFirstCut, .order = kArrowOrder});
  for (const float y : {0.76F, 0.0F, -0.76F}) sprite(arrows, art::kitchen::arrowWhite, {.at = {0, y}});
  return entry;
}

Obj cutPieces(Obj parent, const Fruit& fruit, const Pose& pose) {
  const Obj pieces = group(parent, pose);
  for (int i = 0; i < std::ssize(kPieces); ++i) {
    sprite(pieces, fruit.pieces[i], {.at = kPieces[i].shift, .angle = kPieces[i].lean});
  }
  return pieces;
}

Obj slices(Obj parent, const std::vector<Fruit>& fruits, const std::vector<Vec2>& places, const Pose& pose) {
  const Obj first = sprite(parent, fruits.front().slice, pose);
  for (std::size_t i = 0; i < places.size(); ++i) {
    sprite(first, fruits[(i + 1) % fruits.size()].slice, {.at = places[i], .angle = i % 2 == 0 ? 20.0F : -25.0F});
  }
  return first;
}

Clip tipping(std::string name, const Tipping& scene) {
  constexpr float kSlides = 0.55F;
  constexpr float kDrops = 0.95F;
  constexpr float kLeaves = 1.7F;
  const Obj plate = scene.plate;
  const Vec3 parked = plate->localPosition();

  Clip clip(std::move(name));
  clip.event(0.01F,
             [plate, jug = scene.jug, beside = Vec3{-2.1F, scene.mouth + scene.above}] {
               tween::moveTo(plate, {.position = jug->position() + beside, .time = 0.5F, .ease = Ease::easeOutSine});
             })
      .angle(plate, {{0.3F, 0}, {0.8F, -24}, {1.3F, -24}, {kLeaves, 0}})
      .event(kLeaves, [plate, parked] {
        tween::moveTo(plate, {.position = parked, .time = 0.55F, .ease = Ease::easeInSine, .local = true});
      });
  for (const Obj serving : scene.servings) {
    const Vec3 rest = serving->localPosition();
    const Vec3 size = serving->scale();
    clip.position(serving, {{kSlides, rest}, {kDrops, rest + Vec3{2, 0}, Ease::easeInQuad}})
        .scale(serving, {{kSlides, size}, {kDrops, scene.pieces[0]->scale()}, {kLeaves, size}})
        .active(serving, {{kDrops, false}});
  }
  for (const Obj piece : scene.pieces) {
    const Vec3 rest = piece->localPosition();
    clip.active(piece, {{kDrops, true}})
        .position(piece, {{kDrops, {rest.x, scene.mouth + 0.7F}}, {1.6F, rest, Ease::easeOutBounce}});
  }
  return clip;
}

}  // namespace scenes::props
