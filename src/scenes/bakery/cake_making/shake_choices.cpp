// The buttons of the milkshake's decorating: on the glass's left the places of its face's three parts, on its right
// the pictures for the part that is open, and the glow on the glass at the place chosen.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "art/bakery.h"
#include "art/drink.h"
#include "art/effects.h"
#include "art/ui.h"
#include "scenes/bakery/cake_making/shake.h"

namespace scenes::cake_making {
namespace {

using game::FruitJuicer;

// The choice tiles, large enough for a small finger, with their pictures filling them. They stand in two columns
// either side of the glass, clear of its rim and straw, of the banner and of the bottom edge: on its left the three
// parts of the face, on its right the pictures for the part that is open. A grid that is put away drops out of sight
// below the screen.
constexpr float kTileScale = 1.17F;  // 118 pixels across, as drawn inside the picture's margin
constexpr float kTileStep = 125;
constexpr float kFaceIcon = 1.45F;
constexpr float kMouthIcon = 0.95F;
constexpr float kMouthIconRaised = 14;  // a smile lies below its picture's middle: it is raised to the tile's
constexpr float kColumnsApart = 164;  // from the glass's middle: inside the stage, clear of its walls and of the glass
constexpr float kColumnsAt = -95;     // the middle tile's height: the column stands under the shelf, above the edge
constexpr Vec2 kColumnBacking{146, 394};
constexpr float kBackingRim = 30;
// The grids' holder is drawn larger than its grids say, so that a grid put away drops wholly below the screen.
constexpr float kHolderScale = 1.1F;
// On the left a picture of the round's own glass, drawn wide so that its three places stand well apart: the part's
// own place holds a dollop of cream on a bright glow, the other two are faint empty dots. So the column reads as
// "where", each tile plain at a glance, and the pictures on the right as "what".
constexpr Scale kPlaceGlass{0.46F, 0.3F};
constexpr float kPlaceGlassLow = -4;  // its foot near the tile's, its rim clear of the tile's top
constexpr Vec2 kPlaceMarks[ShakeDecoration::kParts] = {{-25, 16}, {25, 16}, {0, -27}};
constexpr float kPlaceGlowSize[2] = {0.62F, 0.46F};  // a wide soft glow, and a brighter one under the sticker
constexpr float kPlaceGlowAlpha[2] = {0.7F, 1};
constexpr Color kPlaceGlowColour = rgb(0xfff3b0);
constexpr Color kGlassGlowColour = rgb(0xffffff);  // on the glass: bright against every shake's colour
constexpr float kPlaceDollop = 0.3F;
constexpr Vec2 kPlaceTwinkle{9, 9};  // on the dollop's upper right, where light catches it
constexpr float kPlaceTwinkleSize = 0.35F;
constexpr float kEmptyPlace = 0.26F;
constexpr float kEmptyPlaceAlpha = 0.85F;
constexpr float kPlaceGlow = 0.9F;    // of the glow on the glass at the chosen place, as wide as the picture to come
constexpr float kChosenTile = 1.02F;  // of the gold frame, round the tile's edge
constexpr float kChosenRing = 0.78F;  // of the gold frame on the glass, round an eye's place
constexpr float kNextAt = -213;       // under the glass's foot, above the counter's edge, once it is raised

// The piping bag's cream, as its tip shows it: a deeper pink at a dollop's rim.
constexpr Color kCream = rgb(0xffc9dd);
constexpr Color kCreamEdge = rgb(0xff8fb8);
constexpr float kCreamRim = 1.18F;  // of a spot's size
constexpr float kCreamBody = 1.04F;

// A button's picture of a place on the glass: the round's glass, with a dollop of cream glowing at the part's place.
void placeOnTheGlass(Obj tile, int round, int part) {
  const Obj glass = image(tile, art::drink::glassBack, {.at = {0, kPlaceGlassLow}, .scale = kPlaceGlass});
  image(glass, art::drink::shakeDrink[round]);
  image(glass, art::drink::glassFront);
  for (int other = 0; other < ShakeDecoration::kParts; ++other) {
    if (other == part) continue;
    image(tile, art::bakery::paintSpot, {.at = kPlaceMarks[other], .scale = kEmptyPlace, .alpha = kEmptyPlaceAlpha});
  }
  const Vec2 at = kPlaceMarks[part];
  for (int i = 0; i < 2; ++i) {
    image(tile, art::bakery::paintSpot,
          {.at = at, .scale = kPlaceGlowSize[i], .color = kPlaceGlowColour, .alpha = kPlaceGlowAlpha[i]});
  }
  // The place holds a dollop of the bag's cream with a twinkle on it, not a picture: every tile shows the same glass,
  // so that the picture is chosen once, on the right.
  image(tile, art::bakery::paintSpot, {.at = at, .scale = kPlaceDollop * kCreamRim, .color = kCreamEdge});
  image(tile, art::bakery::paintSpot, {.at = at, .scale = kPlaceDollop, .color = kCream});
  image(tile, art::effects::sparkle, {.at = at + kPlaceTwinkle, .scale = kPlaceTwinkleSize});
}

// The place on the glass of the part whose pictures are open is framed in gold, like its tile on the left, and glows
// softly and twinkles within the frame, so that the child sees where the picture will go; it goes once the picture is
// painted in there. The tile and the frame on the glass beat together.
class ChosenPlaceGlows final : public Component {
 public:
  Ref<CakeMakingManager> level;
  Obj glow;
  Obj frame;           // the gold frame on the glass
  List<Obj> chosen;    // each tile's gold frame, of this round
  List<Obj> discs;     // a wide faint one under a smaller brighter one: a glow that fades out to its edge
  List<Obj> sparkles;  // which twinkle in turn about the place

  void onLateFrame() override {
    const List<Obj>& holders = level->decoration.GridsParent;
    const int round = FruitJuicer::round();
    int part = kNone;  // whose pictures are open
    if (round < holders.count() && holders[round]->active()) {
      for (int each = 0; each < holders[round]->childCount(); ++each) {
        if (holders[round]->child(each)->localPosition().y > kOpen) part = each;
      }
    }
    for (int each = 0; each < chosen.count(); ++each) chosen[each]->setActive(part == each);
    if (part != kNone && painted(part)) part = kNone;
    glow->setActive(part != kNone);
    if (part == kNone) return;
    glow->setLocalPosition(Vec3{inGlass(kFaceAt[part]).x, inGlass(kFaceAt[part]).y, glow->localPosition().z});
    time_ += world().frameTime();
    const float beat = 0.5F + 0.5F * std::sin(time_ * kBeat);
    const float grow = 1 + kFrameBeat * beat;
    frame->setScale(Vec3{kChosenRing * kLook * partSize(part) * grow, kChosenRing * kLook * grow, 1});
    if (part < chosen.count()) chosen[part]->setScale(kChosenTile * grow);
    for (std::size_t i = 0; i < discs.size(); ++i) discs[i]->setAlpha(kDiscAlpha[i] * (0.7F + 0.3F * beat));
    for (int i = 0; i < sparkles.count(); ++i) {
      const float phase = time_ * kTwinkle + 2.1F * static_cast<float>(i);
      sparkles[i]->setScale(kSparkle * std::max(0.F, std::sin(phase)));
    }
  }

 private:
  static constexpr float kOpen = -100;  // of a grid's height: risen this far, it is the one open
  static constexpr int kNone = -1;
  static constexpr float kBeat = 4;
  static constexpr float kFrameBeat = 0.05F;  // of the frames' size, as they beat
  static constexpr float kTwinkle = 5;
  static constexpr float kSparkle = 0.6F;
  static constexpr float kDiscAlpha[2] = {0.75F, 1};

  // Every spot of the part is painted: its picture is on the glass.
  bool painted(int part) const {
    const ShakeDecoration& d = level->decoration;
    const Obj faces[] = {d.Face1, d.Face2, d.Face3};
    for (const Obj& spot : faces[part]->children()) {
      if (spot->get<CircleShape>()->enabled()) return false;
    }
    return true;
  }

  float time_ = 0;
};

}  // namespace

Picture facePicture(int round, int part, int choice) {
  // The two eyes are offered the same pictures, so that a face's eyes can match; the mouth is a smile of fruit, a half
  // slice with its flat cut up. The pale ice-cube stamp is left out: on a tile it reads as an empty button.
  if (part == 2) return art::bakery::shakeMouth[(round + choice) % art::bakery::shakeMouth.size()];
  return art::drink::stamp[1 + (round + choice) % (art::drink::stamp.size() - 1)];
}

void pipedCream(Obj parent, Vec2 at, float scale) {
  sprite(parent, art::bakery::paintSpot, {.at = at, .scale = kCreamRim * scale, .color = kCreamEdge, .lift = -2});
  sprite(parent, art::bakery::paintSpot, {.at = at, .scale = kCreamBody * scale, .color = kCream, .lift = -1});
}

void paintedFace(Obj glass, int round) {
  for (int part = 0; part < ShakeDecoration::kParts; ++part) {
    const auto painted = ShakeDecoration::paintedPicture(round, part);
    if (!painted) continue;
    constexpr int kFaceLift = 7;
    for (int i = 0; i < kSpots; ++i) {
      const float angle = 6.2832F * static_cast<float>(i) / kSpots;
      const Vec2 at = kFaceAt[part] + Vec2{std::cos(angle), std::sin(angle)} * (kSpotRing * kFaceScale);
      const Obj spot = group(glass, {.at = at, .scale = kSpotPainted * kFaceScale, .lift = kFaceLift});
      if (hasCream(part)) pipedCream(spot, {}, 1);
    }
    const Picture picture =
        *painted == ShakeDecoration::kOwnPicture ? art::drink::stamp[0] : facePicture(round, part, *painted);
    sprite(glass, picture,
           {.at = kFaceAt[part], .scale = kFaceScale * pictureScale(part) * partSize(part), .lift = kFaceLift});
  }
}

Ref<ParticleSystem> creamPuffs(Obj glass) {
  return particles(glass,
                   {.sprites = {art::effects::puff, art::effects::heart, art::effects::sparkle},
                    .colors = {kCream, kCreamEdge, rgb(0xffffff)},
                    .burst = 12,
                    .area = {0.4F, 0.3F},
                    .life = {0.4F, 0.7F},
                    .speed = {0.8F, 2.2F},
                    .drag = 0.9F,
                    .size = {0.25F, 0.5F},
                    .endSize = 0.3F,
                    .spin = {-90, 90}},
                   {.name = "creamPuffs", .at = inGlass({}), .layer = Layer::particle});
}

void chosenPlaceGlows(Ref<CakeMakingManager> level) {
  const Obj glass = level->fruits.ShakeGlass;
  const Obj glow = group(glass, {.name = "chosenPlace", .lift = 6, .hidden = true});
  const auto glows = group(kStage, {.name = "chosenPlaceGlows"})->add<ChosenPlaceGlows>();
  glows->level = level;
  glows->glow = glow;
  glows->frame = sprite(glow, art::ui::ring, {.name = "chosenFrame", .lift = 2});
  const int round = FruitJuicer::round();
  if (round < level->decoration.DecoButtons.count()) {
    for (const Obj& tile : level->decoration.DecoButtons[round]->children())
      glows->chosen.push_back(tile->find("chosen"));
  }
  // Each disc is drawn only inside the glass, so that at a place near its side it never spills past the outline.
  constexpr float kDiscs[2] = {kPlaceGlow, kPlaceGlow * 0.6F};
  for (const float size : kDiscs) {
    const Obj disc = sprite(glow, art::bakery::paintSpot, {.scale = size * kLook, .color = kGlassGlowColour});
    disc->get<SpriteRenderer>()->masking = Masking::inside;
    const auto clip = group(glass, {.name = "chosenPlaceClip", .at = inGlass({}), .scale = kLook})->add<SpriteMask>();
    clip->sprite = art::drink::glassBack;
    clip->scope = disc;
    glows->discs.push_back(disc);
  }
  constexpr Vec2 kSparkleAt[3] = {{-0.25F, 0.22F}, {0.24F, 0.1F}, {-0.05F, -0.26F}};
  for (const Vec2 at : kSparkleAt) {
    glows->sparkles.push_back(sprite(glow, art::effects::sparkle, {.at = at, .scale = 0, .lift = 1}));
  }
}

void decorationControls(Ref<CakeMakingManager> level, Obj hud) {
  ShakeDecoration& d = level->decoration;
  const std::array<List<Sprite>*, 12> pictures{&d.DecoPart1Sprite,  &d.DecoPart2Sprite,  &d.DecoPart3Sprite,
                                               &d.DecoPart1Sprite2, &d.DecoPart2Sprite2, &d.DecoPart3Sprite2,
                                               &d.DecoPart1Sprite3, &d.DecoPart2Sprite3, &d.DecoPart3Sprite3,
                                               &d.DecoPart1Sprite4, &d.DecoPart2Sprite4, &d.DecoPart3Sprite4};
  for (int round = 0; round < FruitJuicer::kRounds; ++round) {
    // Each column stands on a plain card of its own; the pictures' card rises with the grid that is open.
    const Obj row = slicedImage(hud, art::ui::panel, kBackingRim,
                                {.name = "deco" + std::to_string(round),
                                 .at = {-kColumnsApart, kColumnsAt},
                                 .size = kColumnBacking,
                                 .hidden = true});
    const Obj holder = group(hud, {.name = "grids" + std::to_string(round),
                                   .at = {kColumnsApart, kColumnsAt},
                                   .scale = kHolderScale,
                                   .hidden = true});
    for (int part = 0; part < ShakeDecoration::kParts; ++part) {
      List<Sprite>& choices = *pictures[static_cast<std::size_t>(round * 3 + part)];
      for (int i = 0; i < 3; ++i) choices.push_back(Sprite(facePicture(round, part, i)));
      const auto open = button(
          row, art::ui::tile, {.name = std::to_string(part), .at = {0, kTileStep * (1.F - part)}, .scale = kTileScale});
      placeOnTheGlass(open->object(), round, part);
      // The gold frame that marks the tile whose pictures are open.
      image(open->object(), art::ui::ring, {.name = "chosen", .scale = kChosenTile, .hidden = true});
      open->onClick.add(level, &CakeMakingManager::ShowGrid);
      const Obj grid =
          slicedImage(holder, art::ui::panel, kBackingRim / kHolderScale,
                      {.name = "grid" + std::to_string(part), .at = {0, -450}, .size = kColumnBacking / kHolderScale});
      for (int i = 0; i < 3; ++i) {
        const auto item = button(grid, art::ui::tile,
                                 {.name = std::to_string(i),
                                  .at = {0, kTileStep * (1.F - i) / kHolderScale},
                                  .scale = kTileScale / kHolderScale});
        if (part == 2) {
          image(item->object(), choices[i], {.at = {0, kMouthIconRaised * kMouthIcon}, .scale = kMouthIcon});
        } else {
          image(item->object(), choices[i], {.scale = kFaceIcon});
        }
        if (part == 0) item->onClick.add(level, &CakeMakingManager::Deco1Click);
        if (part == 1) item->onClick.add(level, &CakeMakingManager::Deco2Click);
        if (part == 2) item->onClick.add(level, &CakeMakingManager::Deco3Click);
      }
    }
    d.DecoButtons.push_back(row);
    d.GridsParent.push_back(holder);
  }
  d.Grids = {{}, {}, {}};
  // As wide as a small hand: it is the only way on to the next shake.
  const auto next =
      button(hud, art::ui::buttonNext, {.name = "nextShake", .at = {0, kNextAt - 250}, .scale = 1.32F, .hidden = true});
  next->onClick.add(level, &CakeMakingManager::NextShake);
  d.NextShakeButton = next->object();
}

}  // namespace scenes::cake_making
