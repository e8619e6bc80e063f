// The crown of the full glass: the frozen fruit from the tanks and the ice cream from the machine's cups.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "art/ice.h"
#include "art/kitchen.h"
#include "art/slush.h"
#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/stages/slush_glass.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/ice_cream.h"
#include "scenes/props/slush_machine.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::frozen {

using props::kGlassMouth;

// Each frozen mould's fruit, on the slush of the tank of the mould's colour.
void fruitIntoTanks(const List<Obj>& moulds, const List<Obj>& tanks) {
  constexpr int kFrozen = 5;  // the mould's ice, which fades in as it freezes
  constexpr int kColour = 3;
  constexpr std::array<Vec2, 3> kOnTheSlush{{{-0.5F, 0.3F}, {0.05F, 0.45F}, {0.55F, 0.28F}}};
  constexpr float kPieceSize = 0.32F;
  constexpr float kLumpSize = 2.4F;      // an ice lump is drawn much smaller than a piece of fruit
  constexpr float kEncased = 0.9F;       // how much larger than its piece the ice around it is
  constexpr Color kIcy = rgb(0xe8f4ff);  // fruit frozen into ice is paled by it
  for (int mould = 0; mould < std::ssize(moulds); ++mould) {
    if (moulds[mould]->child(kFrozen)->alpha() < 0.5F) continue;
    int tank = mould;
    // The colour that settled in it, which the next pour leaves as it is.
    const Obj colour = moulds[mould]->child(kColour)->child(0);
    for (int k = 0; k < std::ssize(tanks); ++k) {
      if (colour->alpha() > 0 && colour->sprite() == art::ice::mouldColour[k]) tank = k;
    }
    if (tank >= std::ssize(tanks)) continue;
    // A mould of batter alone gives frozen slush of its colour, heaped up in the tank of that colour, higher with
    // each mould, so that the tank is seen to be filled with what the child froze.
    bool fruity = false;
    for (int piece = 0; piece < 3; ++piece) fruity = fruity || moulds[mould]->child(piece)->shown();
    if (!fruity) {
      const Obj front = tanks[tank]->child(1);
      const Obj slush = tanks[tank]->child(0);
      int heaps = 0;
      for (const Obj& part : tanks[tank]->children()) heaps += part->name == "frozenHeap" ? 1 : 0;
      constexpr float kHeapStep = 0.14F;
      const Obj heap = sprite(tanks[tank], slush->sprite(),
                              {.name = "frozenHeap",
                               .at = slush->localPosition().xy() + Vec2{0, kHeapStep * static_cast<float>(heaps + 1)},
                               .scale = {slush->scale().x * 0.92F, slush->scale().y}});
      heap->setSiblingIndex(front->siblingIndex());
      continue;
    }
    // Two moulds of one colour: the second goes to a tank that has none.
    for (int k = 0; k < std::ssize(tanks) && tanks[tank]->find("frozenFruit"); ++k) {
      if (!tanks[k]->find("frozenFruit")) tank = k;
    }
    const Obj front = tanks[tank]->child(1);
    // Each piece comes out of its mould frozen into a lump of the ice it set in, coloured by the mould's colour and
    // frosted over, so that the moulds the child filled and froze are what goes into the machine.
    const Color frost = moulds[mould]->child(kFrozen)->get<Graphic>()->color;
    for (int piece = 0; piece < 3; ++piece) {
      const Obj fruit = moulds[mould]->child(piece);
      if (!fruit->shown()) continue;
      const Vec2 at = kOnTheSlush[piece];
      const float angle = 20.0F * static_cast<float>(piece - 1);
      const auto iceAround = [&](float alpha) {
        const Obj lump = sprite(tanks[tank], art::ice::lump,
                                {.at = at, .scale = kPieceSize * kLumpSize * kEncased, .angle = angle + 35});
        constexpr float kWhite = 0.45F;  // ice pales the colour further where it is thick
        lump->get<Graphic>()->color = {frost.r + (1 - frost.r) * kWhite, frost.g + (1 - frost.g) * kWhite,
                                       frost.b + (1 - frost.b) * kWhite, 1};
        lump->setAlpha(alpha);
        lump->setSiblingIndex(front->siblingIndex());
      };
      iceAround(1);
      const Obj lying =
          sprite(tanks[tank], fruit->sprite(), {.name = "frozenFruit", .at = at, .scale = kPieceSize, .angle = angle});
      lying->get<Graphic>()->color = kIcy;
      lying->setSiblingIndex(front->siblingIndex());
      iceAround(0.4F);
    }
  }
}

namespace {

// Where the scoops of ice cream sit on a glass's mouth, leaning out a little, and how large they are there. Each is
// set down into the slush within the mouth, its waffle too, so that none hangs past the rim nor sticks out behind
// the glass's top at its sides.
struct ConePlace {
  Vec2 at;
  float angle;
};
constexpr std::array<ConePlace, 4> kConePlaces{
    {{{-0.34F, 0.05F}, 6}, {{0.34F, 0.05F}, -6}, {{-0.72F, -0.22F}, 10}, {{0.72F, -0.22F}, -10}}};
constexpr float kConeSize = 0.85F;

// The ice cream that the machine made crowns the full glass: four scoops of the cones the child filled, the creamed
// ones first, each with its sprinkles, set in the glass's mouth as the glass comes out from under the tap. The
// waffles stay behind, as a sundae is scooped rather than stood in cones. The cups are taken as they are laid out,
// since a side stage may later give the list to its own bowls. What the child froze in the moulds, which lay on the
// tanks' slush, comes down with it: a piece from each tank is set along the glass's slush under the scoops, seen
// through the glass, so that what the child froze is on what is eaten. A piece of fruit comes as it lay on its tank;
// a mould of cream alone, heaped up in its tank, comes as a frosted chunk of that frozen cream, in the tank's colour.
// The chunk of frozen cream, in its colour, and the frost over it, which stays white.
struct FrozenCream {
  Sprite chunk;
  Sprite frost;
};

void crownWithTheFrozenFruit(Obj scoops, const List<Obj>& tanks, const FrozenCream& cream) {
  // Frozen into the top of the slush, below the rim and apart from each other, so that every piece reads on its own
  // through the glass and none props up the crown.
  constexpr std::array<Vec2, 4> kAlongTheMouth{{{0.75F, -0.95F}, {-0.75F, -1.0F}, {0.3F, -1.6F}, {-0.3F, -1.55F}}};
  constexpr float kPieceSize = 0.3F;
  constexpr float kChunkSize = 0.7F;  // a chunk of frozen cream, large enough to read as one through the glass
  // Drawn over the slush and the glass's front, but under the crown.
  constexpr int kInTheSlush = props::kGlassFrontLift - props::kToppingLift;
  constexpr float kOnTheTank = 0.32F;  // the size of a piece of fruit on a tank
  constexpr float kPaled = 0.25F;      // frozen cream is paler than the slush of its colour, as the moulds showed it
  // What each tank holds, in the order it goes: a piece of fruit, or nothing for a heap of frozen cream.
  std::vector<std::vector<Obj>> frozen;
  for (const Obj tank : tanks) {
    std::vector<Obj> onIt;
    for (const Obj& part : tank->children()) {
      if (part->name == "frozenFruit") onIt.push_back(part);
    }
    // The middle piece first.
    if (onIt.size() > 2) std::swap(onIt[0], onIt[1]);
    for (const Obj& part : tank->children()) {
      if (part->name == "frozenHeap") onIt.push_back(nullptr);
    }
    frozen.push_back(onIt);
  }
  // A piece from each tank in turn, until the mouth has its four.
  std::size_t placed = 0;
  for (std::size_t round = 0; placed < kAlongTheMouth.size(); ++round) {
    bool any = false;
    for (std::size_t tank = 0; tank < frozen.size(); ++tank) {
      if (round >= frozen[tank].size() || placed == kAlongTheMouth.size()) continue;
      any = true;
      const Obj piece = frozen[tank][round];
      const float angle = placed % 2 == 0 ? -20.0F : 15.0F;
      if (piece) {
        const Obj laid = sprite(scoops, piece->sprite(),
                                {.name = "frozenFruit",
                                 .at = kAlongTheMouth[placed],
                                 .scale = kPieceSize * piece->scale().x / kOnTheTank,
                                 .angle = angle,
                                 .lift = kInTheSlush});
        laid->get<Graphic>()->color = piece->get<Graphic>()->color;
      } else {
        const Color tint = tank < props::kSlushTints.size() ? props::kSlushTints[tank] : rgb(0xffffff);
        const Obj chunk = group(scoops, {.name = "frozenCream",
                                         .at = kAlongTheMouth[placed],
                                         .scale = kChunkSize,
                                         .angle = angle * 0.5F,
                                         .lift = kInTheSlush});
        sprite(chunk, cream.chunk)->get<Graphic>()->color = {
            tint.r + (1 - tint.r) * kPaled, tint.g + (1 - tint.g) * kPaled, tint.b + (1 - tint.b) * kPaled, 1};
        sprite(chunk, cream.frost);
      }
      ++placed;
    }
    if (!any) break;
  }
}

// The cones the crown has no room for stand on a saucer under the glass, two each side of its foot and clear of its
// bowl, so that every cone the child filled is on what is eaten.
constexpr int kSaucerLift = props::kGlassBackLift - 2;
constexpr int kOnTheSaucer = 2;  // the cones, over the saucer
constexpr float kLyingSize = 0.7F;
constexpr std::array<ConePlace, 4> kSaucerPlaces{
    {{{-2.1F, 0.45F}, 0}, {{2.1F, 0.45F}, 0}, {{-1.6F, 0.05F}, 0}, {{1.6F, 0.05F}, 0}}};

Obj saucerUnder(Obj glass) {
  const Obj front = glass->child(3);
  const Rect bounds = boundsOf(*front->get<Graphic>()->sprite);
  const Vec3 size = front->scale();
  const Obj saucer = group(glass, {.name = "saucer",
                                   .at = {0, front->localPosition().y + (bounds.min.y * size.y)},
                                   .scale = kGlassInner,
                                   .lift = kSaucerLift,
                                   .hidden = true});
  sprite(saucer, art::kitchen::plate, {.name = "plate", .at = {0, 0.1F}, .scale = 1.15F});
  return saucer;
}

// A copy of a cup's cone, whole, as `parent`'s child: its waffle, its ice cream and its sprinkles.
Obj copyOfTheCone(Obj parent, Obj cup, const ConePlace& place, float size, int waffleLift = 0) {
  const Obj cone = group(parent, {.name = "iceCream", .at = place.at, .scale = size, .angle = place.angle});
  for (const int part : {1, 2, 0, 3}) {
    const Obj from = cup->child(part);
    const Obj copy = from->clone();
    const Vec3 at = from->localPosition();
    const Vec3 scale = from->scale();
    copy->setParent(cone);
    // Named apart from the glass's own back and front.
    if (part == 1 || part == 2) copy->name = part == 1 ? "waffleBack" : "waffleFront";
    copy->setLocalPosition(at);
    copy->setScale(scale);
    copy->setLift(part == 1 || part == 2 ? waffleLift : 0);
  }
  return cone;
}

// Once the crushed ice is on the glass, the ice-cream machine comes back along the counter from the left, a little
// smaller, near where the bowl of ice stood, and the cones that crown the glass are lifted one by one from the rack
// onto it, each whole, so that the child sees where they come from and no empty shell is left behind; the others are
// laid on the saucer under it. The machine then goes back the way it came, empty, so that the counter is cleared for
// the glass.
void bringTheScoops(level5& level, const std::vector<std::pair<Obj, Obj>>& crown) {
  // Clear of the chef's hat on its left and of the glass, which the eating moves a little to the left.
  constexpr Vec3 kWhereTheBowlStood{-4.35F, -0.6F};
  constexpr float kSmaller = 0.8F;
  constexpr float kComes = 0.4F;
  constexpr float kFlight = 0.5F;
  constexpr float kOneAfterAnother = 0.15F;
  if (crown.empty()) return;
  const Obj machine = level.machines.machine4;
  // Along the counter from the left, rather than up through its front.
  constexpr Vec3 kOffTheLeft{-12, kWhereTheBowlStood.y};
  machine->setPosition(kOffTheLeft);
  machine->setScale(machine->scale() * kSmaller);
  slideInWorld(machine, kWhereTheBowlStood, kComes);
  for (std::size_t i = 0; i < crown.size(); ++i) {
    // A cone on the glass, and the machine's cone that it was copied from.
    const auto& [cone, cup] = crown[i];
    const Vec3 target = cone->localPosition();
    const Vec3 size = cone->scale();
    cone->hide();
    level.after(kComes + kOneAfterAnother * static_cast<float>(i), [cone, cup, target, size] {
      const float ratio = cup->toWorld().xAxis.length() / std::max(cone->toWorld().xAxis.length(), 1e-4F);
      cone->setPosition(cup->position());
      cone->setScale(size * ratio);
      cone->show();
      cup->hide();
      tween::moveTo(cone, {.position = target, .time = kFlight, .ease = Ease::easeInOutCubic, .local = true});
      tween::scaleTo(cone, {.scale = size, .time = kFlight, .ease = Ease::easeInOutCubic});
    });
  }
  const float lastLanded = kComes + kOneAfterAnother * static_cast<float>(crown.size() - 1) + kFlight;
  level.after(lastLanded + kComes, [machine] { slideInWorld(machine, kOffTheLeft, kComes); });
  level.after(lastLanded + 3 * kComes, [machine] { machine->hide(); });
}

}  // namespace

void crownWithTheIceCream(level5& level, const List<Obj>& tanks) {
  const Ref<level5> self(level);
  // The fruit is in the slush as the glass comes out from under the tap.
  props::cue(
      level.tableItems, [self] { return self->CurrentGlass && self->CurrentGlass->shown(); },
      [self, tanks, cream = FrozenCream{art::ice::frozenCream, art::ice::frozenCreamFrost}] {
        const Obj scoops = self->CurrentGlass->child(kScoops);
        if (!scoops->find("frozenFruit") && !scoops->find("frozenCream")) crownWithTheFrozenFruit(scoops, tanks, cream);
      });
  props::cue(
      level.tableItems,
      [self] {
        // As soon as the last spoonful of ice is on the glass, so that the cones have landed before the sticks are
        // offered; where no ice is spooned, as the sticks come.
        constexpr float kIceFull = level5::kLumps * 0.15F - 0.01F;
        const Obj glass = self->CurrentGlass;
        return glass && glass->shown() &&
               (glass->child(level5::kIceLayer)->scale().x >= kIceFull || self->toppings.gridStick->shown());
      },
      [self, machineCups = level.creamBowl] {
        const Obj scoops = self->CurrentGlass->child(kScoops);
        if (scoops->find("iceCream")) return;
        std::vector<Obj> cups;
        for (const bool creamed : {true, false}) {
          for (const Obj cup : machineCups) {
            const bool made = cup->child(0)->scale().x > props::IceCreamMachine::kEmptyScoop + 0.1F;
            if (made && (cup->child(0)->child(0)->alpha() > 0.5F) == creamed) cups.push_back(cup);
          }
        }
        // The outer cones first, so that the middle ones stand in front of them.
        constexpr std::array<std::size_t, 4> kDrawn{2, 3, 0, 1};
        std::vector<std::pair<Obj, Obj>> crown;
        for (const std::size_t place : kDrawn) {
          if (place >= cups.size()) continue;
          // The waffle stands in the slush, seen through the glass, and the ice cream with its sprinkles rises over
          // the rim: the waffle under the glass's front, the ice cream under the cream.
          const Obj cone = copyOfTheCone(scoops, cups[place], kConePlaces[place], kConeSize,
                                         props::kSlushLift - props::kToppingLift);
          crown.emplace_back(cone, cups[place]);
        }
        if (cups.size() > kDrawn.size()) {
          const Obj saucer = saucerUnder(self->CurrentGlass);
          saucer->show();
          for (std::size_t i = kDrawn.size(); i < cups.size() && i - kDrawn.size() < kSaucerPlaces.size(); ++i) {
            const Obj cone = copyOfTheCone(saucer, cups[i], kSaucerPlaces[i - kDrawn.size()], kLyingSize);
            cone->setLift(kOnTheSaucer);
            crown.emplace_back(cone, cups[i]);
          }
        }
        bringTheScoops(*self, crown);
        // Over a crown of scoops the cream rises a little higher, so that its peak shows above them and the topper
        // crowns it rather than sitting on the scoops.
        if (!crown.empty()) {
          using props::kGlassMouth;
          const Obj glass = self->CurrentGlass;
          glass->find("cream")->setLocalPosition(insideTheGlass({0, kGlassMouth + 0.78F}));
          glass->find("cream")->setScale(kGlassInner * 0.7F);
          // The topper sits on the top of the crown, small enough to leave the ice cream under it in view.
          glass->find("topper")->setLocalPosition(insideTheGlass({0.1F, kGlassMouth + 2.05F}));
          glass->find("topper")->setScale(kGlassInner * 0.58F);
          // The garnish rests on the scoops' shoulder, in front of the cream, rather than hanging past its side.
          glass->find("garnish")->setLocalPosition(insideTheGlass({-0.62F, kGlassMouth + 0.3F}));
          glass->find("garnish")->setScale(kGlassInner * 0.66F);
        }
      });
}

// The first bite takes the outer cones of the crown with the cream's top, and the second the cones between them with
// the fruit frozen in the slush, so that each bite is seen to take some of the ice cream. The saucer stays under the
// glass to the end, and its cones go one with each of the first two bites and two with the last, so that every bite
// takes one; each is set on the bite as it lies on the saucer.
void shareOutTheCones(Obj glass, Obj treat) {
  const auto laidOn = [](Obj part, Obj parent, Vec3 at, Vec3 scale, float angle, int lift) {
    part->setParent(parent);
    part->setLocalPosition(at);
    part->setScale(scale);
    part->setLocalRotation({0, 0, angle});
    part->setLift(lift);
    part->show();
  };
  const Obj scoops = glass->child(kScoops);
  if (scoops->shown()) {
    constexpr int kConesFirst = 2;
    const Obj outer = scoops->clone();
    laidOn(outer, treat->child(0), scoops->localPosition(), scoops->scale(), 0, props::kToppingLift);
    const Obj rest = treat->child(1)->find(scoops->name);
    int cone = 0;
    for (int i = 0; i < outer->childCount(); ++i) {
      const bool first = outer->child(i)->name == "iceCream" && cone++ < kConesFirst;
      (first ? rest : outer)->child(i)->hide();
    }
  }
  const Obj saucer = glass->find("saucer");
  if (!saucer || !saucer->shown()) return;
  constexpr std::array kBiteOfCone{0, 1, 2, 2};
  const Obj plate = saucer->clone();
  laidOn(plate, treat, saucer->localPosition(), saucer->scale(), 0, kSaucerLift);
  for (const Obj& cone : plate->children()) {
    if (cone->name == "iceCream") cone->hide();
  }
  std::size_t next = 0;
  for (const Obj& cone : saucer->children()) {
    if (cone->name != "iceCream" || next == kBiteOfCone.size()) continue;
    const Vec3 at = saucer->localPosition() + (cone->localPosition() * saucer->scale().x);
    laidOn(cone->clone(), treat->child(kBiteOfCone[next++]), at, cone->scale() * saucer->scale().x,
           cone->localRotation().z, kSaucerLift + kOnTheSaucer);
  }
}

}  // namespace scenes::frozen
