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

// Where a cone stands, and how far it leans.
struct ConePlace {
  Vec2 at;
  float angle;
};

// What the child froze in the moulds, which lay on the tanks' slush, comes down with the slush: a piece from each tank
// is set along the glass's slush, seen through the glass, so that what the child froze is on what is eaten. A piece
// of fruit comes as it lay on its tank; a mould of cream alone, heaped up in its tank, comes as a frosted chunk of that
// frozen cream, in the tank's colour.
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

// The ice cream that the machine made is served beside the slush rather than heaped on its crown, which keeps to its
// crushed ice, cream and topper: every cone the child filled stands on a saucer under the glass, the sauced ones in a
// fan along its front, before the glass's foot, each with its sauce and sprinkles in view, and the plain ones behind
// them at its sides. Each place says which bite takes its cone: the plain ones go first, so that the colours the child
// chose stay on the dish the longest.
constexpr int kSaucerLift = props::kGlassBackLift - 2;
constexpr int kBehind = 2;  // the cones at the back, over the saucer but behind the glass
constexpr int kInFront = props::kToppingLift + 2 - kSaucerLift;  // the fan, over the glass's foot
constexpr float kConeSize = 0.72F;
struct SaucerPlace {
  ConePlace place;
  int bite;
  int lift;
};
constexpr std::size_t kFan = 4;  // the places along the front, which come first
constexpr std::array<SaucerPlace, 8> kSaucerPlaces{{
    {{{-1.55F, -0.3F}, 10}, 1, kInFront},
    {{{-0.55F, -0.48F}, 4}, 2, kInFront},
    {{{0.55F, -0.48F}, -4}, 2, kInFront},
    {{{1.55F, -0.3F}, -10}, 1, kInFront},
    {{{-2.2F, 0.5F}, 6}, 0, kBehind},
    {{{2.2F, 0.5F}, -6}, 0, kBehind},
    {{{-1.7F, 0.75F}, 0}, 1, kBehind},
    {{{1.7F, 0.75F}, 0}, 1, kBehind},
}};

// The saucer place that a cone stands on.
const SaucerPlace& placeOf(Obj cone) {
  const Vec2 at = cone->localPosition().xy();
  return *std::ranges::min_element(kSaucerPlaces, {},
                                   [at](const SaucerPlace& place) { return (place.place.at - at).length(); });
}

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

constexpr int kSprinklesLift = 2;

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
    // The sprinkles lie over the sauce, which the scoop's tint draws just over the scoop.
    copy->setLift(part == 1 || part == 2 ? waffleLift : part == 3 ? kSprinklesLift : 0);
  }
  return cone;
}

// Once the crushed ice is on the glass, the ice-cream machine comes back onto the counter, a little smaller, where the
// bowl of ice stood: it grows up out of the counter there, wholly in view, rather than slide in across the screen's
// edge. The cones are lifted from it one by one onto the saucer, each whole, so that the child sees where they come
// from and no empty shell is left behind; and as soon as the last has left it, the empty machine shrinks away, so that
// the counter is cleared for the glass.
void bringTheScoops(level5& level, const std::vector<std::pair<Obj, Obj>>& served) {
  // Clear of the chef's hat on its left and of the glass, which the eating moves a little to the left.
  constexpr Vec3 kWhereTheBowlStood{-4.35F, -0.6F};
  constexpr float kSmaller = 0.8F;
  constexpr float kComes = 0.35F;
  constexpr float kFlight = 0.5F;
  constexpr float kOneAfterAnother = 0.15F;
  constexpr float kGoes = 0.3F;
  if (served.empty()) return;
  const Obj machine = level.machines.machine4;
  const Vec3 size = machine->scale() * kSmaller;
  machine->setPosition(kWhereTheBowlStood);
  machine->setScale(size * 0.01F);
  machine->hide();
  for (const auto& [cone, cup] : served) cone->hide();
  // As the sticks come, by when the bowl of ice has left with the scoop that rests in it, so that the machine stands in
  // its place alone.
  props::cue(
      level.tableItems, [sticks = level.toppings.gridStick] { return sticks->shown(); },
      [self = Ref(&level), machine, size, served] {
        machine->show();
        tween::scaleTo(machine, {.scale = size, .time = kComes, .ease = Ease::easeOutBack});
        for (std::size_t i = 0; i < served.size(); ++i) {
          // A cone on the saucer, and the machine's cone that it was copied from.
          const auto& [cone, cup] = served[i];
          self->after(kComes + kOneAfterAnother * static_cast<float>(i), [cone, cup, target = cone->localPosition(),
                                                                          scale = cone->scale()] {
            const float ratio = cup->toWorld().xAxis.length() / std::max(cone->toWorld().xAxis.length(), 1e-4F);
            cone->setPosition(cup->position());
            cone->setScale(scale * ratio);
            cone->show();
            cup->hide();
            tween::moveTo(cone, {.position = target, .time = kFlight, .ease = Ease::easeInOutCubic, .local = true});
            tween::scaleTo(cone, {.scale = scale, .time = kFlight, .ease = Ease::easeInOutCubic});
          });
        }
        const float emptied = kComes + kOneAfterAnother * static_cast<float>(served.size());
        self->after(emptied, [machine, size] {
          tween::scaleTo(machine, {.scale = size * 0.01F, .time = kGoes, .ease = Ease::easeInBack});
        });
        self->after(emptied + kGoes, [machine, size] {
          machine->hide();
          machine->setScale(size * (1 / kSmaller));
        });
      });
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
        if (self->CurrentGlass->find("saucer")) return;
        std::vector<Obj> cups;
        for (const bool creamed : {true, false}) {
          for (const Obj cup : machineCups) {
            const bool made = cup->child(0)->scale().x > props::IceCreamMachine::kEmptyScoop + 0.1F;
            if (made && (cup->child(0)->child(0)->alpha() > 0.5F) == creamed) cups.push_back(cup);
          }
        }
        if (cups.empty()) return;
        // The sauced cones take the fan, in the machine's order from the left, and the plain ones the places behind;
        // what one kind leaves over stands in the other's places.
        std::vector<std::size_t> free{0, 1, 2, 3, 4, 5, 6, 7};
        const auto take = [&free](bool inFront) {
          const auto it =
              std::ranges::find_if(free, [inFront](std::size_t place) { return (place < kFan) == inFront; });
          const std::size_t place = it != free.end() ? *it : free.front();
          std::erase(free, place);
          return place;
        };
        const Obj saucer = saucerUnder(self->CurrentGlass);
        saucer->show();
        std::vector<std::pair<Obj, Obj>> served;
        for (const Obj cup : cups) {
          if (free.empty()) break;
          const SaucerPlace& place = kSaucerPlaces[take(cup->child(0)->child(0)->alpha() > 0.5F)];
          const Obj cone = copyOfTheCone(saucer, cup, place.place, kConeSize);
          cone->setLift(place.lift);
          served.emplace_back(cone, cup);
        }
        bringTheScoops(*self, served);
      });
}

// The saucer stays under the glass to the end, and each of its cones goes with the bite its place gives, set on the
// bite as it stands on the saucer.
void shareOutTheCones(Obj glass, Obj treat) {
  const Obj saucer = glass->find("saucer");
  if (!saucer || !saucer->shown()) return;
  const auto laidOn = [](Obj part, Obj parent, Vec3 at, Vec3 scale, float angle, int lift) {
    part->setParent(parent);
    part->setLocalPosition(at);
    part->setScale(scale);
    part->setLocalRotation({0, 0, angle});
    part->setLift(lift);
    part->show();
  };
  const Obj plate = saucer->clone();
  laidOn(plate, treat, saucer->localPosition(), saucer->scale(), 0, kSaucerLift);
  for (const Obj& cone : plate->children()) {
    if (cone->name == "iceCream") cone->hide();
  }
  for (const Obj& cone : saucer->children()) {
    if (cone->name != "iceCream") continue;
    const SaucerPlace& place = placeOf(cone);
    const Vec3 at = saucer->localPosition() + (cone->localPosition() * saucer->scale().x);
    laidOn(cone->clone(), treat->child(place.bite), at, cone->scale() * saucer->scale().x, cone->localRotation().z,
           kSaucerLift + place.lift);
  }
}

}  // namespace scenes::frozen
