/*
 * Builds the tall glass, the flavour machine and the fruit crate, and animates juice going from a
 * jug into the glass. The glass's juice starts transparent, and pourIntoGlass() fades it in and
 * raises it. showFlavourInMachine() puts cues on the machine that change its window and drops to
 * suit the drink. The default orders depend on one another: the machine is at 30, the glass at 31
 * and the drops at 32, so the glass stands before the machine and the drops fall in front of the
 * glass's back.
 */
#include "scenes/props/drinks.h"

#include "art/drink.h"
#include "art/effects.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"

namespace scenes::props {
namespace {

// The inside of the glass, up to the brim, where the drink is and where stamps float in it.
const std::vector<Vec2> kInside{{-1.02F, 1.72F}, {1.02F, 1.72F}, {0.86F, -1.72F}, {-0.86F, -1.72F}};

}  // namespace

TallGlass tallGlass(Obj parent, Sprite drink, const Pose& pose) {
  TallGlass glass;
  glass.glass = sprite(parent, art::drink::tallGlassBack, ordered(pose, kVesselOrder - 14));
  // The lifts keep the liquid between the two walls: juice 1, drink 2, scope 3, then the front at
  // 6, the rim at 7 and the garnish at 8. The straw shares lift 1, so the drink covers its lower
  // part.
  glass.juice = sprite(glass.glass, art::drink::juice, {.name = "juice", .alpha = 0, .lift = 1});
  glass.drink = sprite(glass.glass, drink, {.name = "drink", .alpha = 0, .lift = 2});
  glass.scope = group(glass.glass, {.name = "scope", .lift = 3});
  polygon(glass.scope, kInside, Starts::off);
  sprite(glass.glass, art::drink::glassFront, {.name = "front", .lift = kVesselDepth + 2});
  // The rim, straw and garnish start hidden and without a picture; only their places and lifts are
  // settled here. Whoever adds one must give it a sprite as well as show it.
  glass.rim =
      sprite(glass.glass, {}, {.name = "rim", .at = {0, TallGlass::kMouth}, .lift = kVesselDepth + 3, .hidden = true});
  glass.straw =
      sprite(glass.glass, {},
             {.name = "straw", .at = {0.45F, TallGlass::kMouth - 0.2F}, .angle = -12, .lift = 1, .hidden = true});
  glass.garnish = sprite(
      glass.glass, {},
      {.name = "garnish", .at = {-0.98F, TallGlass::kMouth}, .angle = 12, .lift = kVesselDepth + 4, .hidden = true});
  shadow(glass.glass, TallGlass::kFoot, 2.4F);
  box(glass.glass, {2.6F, 4.4F}, {}, Starts::off);
  return glass;
}

Clip pourIntoGlass(std::string name, const Juicer& juicer, const TallGlass& glass) {
  // The stream runs from kPours to kEmpty, in seconds of the clip. The jug's move ends at about
  // 0.51, so it is over the glass before anything flows.
  constexpr float kPours = 0.6F;
  constexpr float kEmpty = 2.3F;
  constexpr float kLow = 0.06F;       // of the juice's height, when the stream first reaches the foot
  // Scaling works about the pivot, so the juice must also be shifted to keep its foot still. At a
  // scale of 0.06 the foot would be at -0.109; the shift of -1.82 * 0.94 = -1.711 brings it back
  // to -1.82. The jug's juice uses kJugFoot in the same way.
  constexpr float kBottom = -1.82F;   // the foot of the juice, under its pivot
  constexpr float kJugFoot = -1.45F;  // the foot of the jug's juice, under its pivot
  const Obj jug = juicer.jug;
  aim(juicer.stream, {.targets = {glass.glass}, .at = {0, -1.3F}, .width = 0.6F, .clearance = 0});
  // One above the glass's back puts the stream behind its front wall. The order is read now, so
  // the glass must have its final order before the clip is made.
  juicer.stream->object()->setOrder(glass.glass->order() + 1);
  Clip clip(std::move(name));
  // The glass's position is read when the event fires, not when the clip is built, so the jug
  // finds a glass that has moved since.
  clip.event(0.01F,
             [jug, to = glass.glass] {
               tween::moveTo(jug,
                             {.position = to->position() + Vec3{2.1F, 3.25F}, .time = 0.5F, .ease = Ease::easeOutSine});
             })
      .angle(jug, {{0.1F, 0}, {kPours, 62}, {kEmpty, 84}, {2.9F, 0}})
      // The lid stays shut: the juice leaves by the spout.
      .angle(jug->child(Juicer::lid), {{0, 0}})
      .event(kPours, callback(juicer.stream, &ParticleSystem::play))
      .event(kEmpty, callback(juicer.stream, &ParticleSystem::stop))
      // The jug empties as the glass fills, down to its foot.
      .scale(jug->child(Juicer::juice), {{kPours, {1, 1, 1}}, {kEmpty, {1, kLow, 1}, Ease::easeInSine}})
      .position(jug->child(Juicer::juice), {{kPours, {0, 0}}, {kEmpty, {0, kJugFoot * (1 - kLow)}, Ease::easeInSine}})
      .alpha(jug->child(Juicer::juice), {{kPours, 1}, {kEmpty - 0.2F, 1}, {kEmpty, 0}})
      .alpha(glass.juice, {{kPours + 0.15F, 0}, {kPours + 0.3F, 1}})
      // The juice rises from the foot of the glass while the stream runs.
      .scale(glass.juice, {{kPours + 0.15F, {1, kLow, 1}}, {kEmpty, {1, 1, 1}, Ease::easeOutSine}})
      .position(glass.juice, {{kPours + 0.15F, {0, kBottom * (1 - kLow)}}, {kEmpty, {0, 0}, Ease::easeOutSine}})
      .event(2.45F, [jug, seat = jug->localPosition()] {
        // The seat was taken when the clip was built, so build it while the jug is at rest. This
        // move ends at 3.0, just after the jug is upright at 2.9.
        tween::moveTo(jug, {.position = seat, .time = 0.55F, .ease = Ease::easeInOutSine, .local = true});
      });
  // Hides the parts from Juicer::fruit up to, but not including, Juicer::juice as the clip starts,
  // so the order of those constants matters.
  for (int part = Juicer::fruit; part < Juicer::juice; ++part) clip.active(jug->child(part), {{0, false}});
  return clip;
}

FlavourMachine flavourMachine(Obj parent, const Pose& pose) {
  const Obj machine = sprite(parent, art::drink::machine, ordered(pose, kApplianceOrder));
  // Large enough for a small finger to find and hold.
  const Obj button = sprite(machine, art::drink::machineButton,
                            {.name = "btnMachine", .at = {0.05F, 2.2F}, .scale = 1.22F, .lift = 2});
  box(button, {1.45F, 1.45F}, {}, Starts::off);
  // The drops must be the second child, after the button, because showFlavourInMachine() looks
  // them up as child 1.
  particles(machine,
            {.sprites = {art::effects::drop},
             .colors = {rgb(0xfff3fb), rgb(0xffe3f0)},
             .rate = 24,
             .loop = true,
             .area = {0.2F, 0},
             .direction = -90,
             .spread = 8,
             .life = {0.3F, 0.4F},
             .speed = {3, 3.6F},
             .size = {0.35F, 0.5F},
             .pointsAhead = true},
            {.name = "drops", .at = {-0.1F, 1.05F}, .order = kVesselOrder - 13});
  const Obj window = sprite(machine, art::drink::machineWindow[0],
                            {.name = "window", .at = {-1.05F, 2.04F}, .lift = 1, .hidden = true});
  return {machine, button, window};
}

// Flavours, window pictures and drop colours are matched by index, so the list must be in the
// order of the other two. Flavours beyond the fifth get no cue and leave the machine as it was.
void showFlavourInMachine(const FlavourMachine& machine, Obj drink, const List<Sprite>& flavours,
                          std::function<bool()> picked) {
  // Each flavour's drops: its pale and its full colour, as the window's syrup has them.
  constexpr std::array<std::array<Color, 2>, 5> kDrops{{{rgb(0xffc2d3), rgb(0xff6f95)},
                                                        {rgb(0xffd98a), rgb(0xffa22e)},
                                                        {rgb(0xcdf2a4), rgb(0x8ad84c)},
                                                        {rgb(0xe2c4fb), rgb(0xb878ec)},
                                                        {rgb(0xffb8b0), rgb(0xff5a5a)}}};
  const Ref<ParticleSystem> drops = machine.machine->child(1)->get<ParticleSystem>();
  for (std::size_t i = 0; i < flavours.size() && i < kDrops.size(); ++i) {
    const Sprite flavour = flavours[i];
    const Sprite syrup = art::drink::machineWindow[i];
    // Each flavour has its own cue, which acts only when its condition becomes true. Going from
    // flavour 0 to 2 therefore fires just the cue of 2. The lambdas capture by value because they
    // outlive this call.
    cue(
        machine.machine, [drink, flavour, picked] { return picked() && drink->sprite() == flavour; },
        [window = machine.window, syrup, drops, colours = kDrops[i]] {
          window->setSprite(syrup);
          window->show();
          drops->emitter.colors = {colours[0], colours[1]};
        });
  }
}

Obj fruitCrate(Obj parent, const Pose& pose) {
  const Obj crate = sprite(parent, art::drink::crateBack, ordered(pose, kApplianceOrder));
  // The front's lift of 8 leaves room between it and the back for what lies in the crate.
  sprite(crate, art::drink::crateFront, {.name = "front", .lift = 8});
  shadow(crate, -0.95F, 4);
  return crate;
}

}  // namespace scenes::props
