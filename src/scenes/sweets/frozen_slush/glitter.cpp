// Four small bowls that take glitter, are stirred with a spoon and poured into the slush machine's tanks, for a scene
// that starts with the glitter.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "art/effects.h"
#include "art/ice.h"
#include "art/slush.h"
#include "game/frame/heart_beat.h"
#include "game/frame/motion_helpers.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/lying_tool.h"
#include "scenes/props/slush_machine.h"
#include "scenes/props/streams.h"
#include "scenes/sweets/frozen_slush/frozen_slush.h"
#include "sound/frozen.h"
#include "sound/fx.h"

namespace scenes::frozen {
namespace {

using props::kParked;

// Where the level lines the bowls up.
constexpr const std::array<Vec3, SlushTanks::kTanks>& kLine = SlushTanks::kBowlRow;
constexpr Vec2 kSurface{0, 0.52F};
constexpr int kSmallBowlOrder = 40;
constexpr int kOutOfTheRail = 61;  // over the shelf's plank and buttons (60), under a shaker in the hand
// The shaker's cap, with its holes, at the foot of its picture.
constexpr Vec2 kCap{0, -1.28F};
constexpr std::array<Color, 4> kGlitterColours{rgb(0xff5fb5), rgb(0xf0b400), rgb(0x2f9fe8), rgb(0x9a5fe0)};

// What a bowl shows of its glitter and of its stirring. The shaker's picture would cover the bowl's slush with the
// shaker's colour, so the glitter shows as sparkles of that colour on the bowl's own slush; and what the stirring
// brings is the bowl's own colour blended, at its surface, with those sparkles still in it.
class GlitterInTheSlush final : public Component {
 public:
  Obj glitter;
  Sprite blend;
  Vec3 surface;
  List<Obj> sparkles;
  List<Obj> rings;  // white, behind the sparkles, so that glitter of the slush's own colour still shows on it

  void onLateFrame() override {
    const Obj kept = glitter->child(0);
    for (const Obj layer : {glitter, kept}) {
      for (int bottle = 0; bottle < std::ssize(art::ice::glitter); ++bottle) {
        if (layer->sprite() == art::ice::glitter[bottle]) bottle_ = bottle;
      }
      if (layer->sprite() != blend) layer->setSprite(blend);
    }
    glitter->setLocalPosition(surface);
    const float shows = bottle_ < 0 ? 0 : std::max(glitter->alpha(), kept->alpha());
    for (const Obj sparkle : sparkles) {
      Color tint = kGlitterColours[bottle_ < 0 ? 0 : bottle_];
      tint.a = shows;
      sparkle->get<Graphic>()->color = tint;
    }
    for (const Obj ring : rings) ring->get<Graphic>()->color = Color{1, 1, 1, shows};
  }

 private:
  int bottle_ = -1;
};

// A shaker taken from the rail leaves its place there empty until it is put away again, so that it is never seen twice.
class StepsOutOfTheRail final : public Component {
 public:
  Obj shaker;
  Vec3 away;

  void onLateFrame() override {
    constexpr float kOut = 0.5F;
    const Vec3 off = shaker->localPosition() - away;
    const bool out = shaker->shown() && std::abs(off.x) + std::abs(off.y) > kOut;
    object()->setAlpha(out ? 0.0F : 1.0F);
    // Out of the rack, waiting over its bowl or coming and going, it is seen in front of the shelf and the bowls; in
    // the hand it is raised higher still.
    if (out && shaker->order() < kOutOfTheRail) shaker->setOrder(kOutOfTheRail);
  }
};

// What meets a bowl under a shaker's cap meets it only while the shaker is armed and in the hand: put down, the shaker
// stands cap up, and shakes nothing.
class ArmedWithTheShaker final : public Component {
 public:
  void onLateFrame() override {
    const Obj shaker = object()->parent();
    const bool armed = shaker->get<Shape>()->enabled() && shaker->get<level5DragTool>()->isHeld();
    if (object()->get<Shape>()->enabled() != armed) object()->enable<Shape>(armed);
    // A touch in the moment of letting go may have started the glitter again: out of the hand, it stops.
    const Ref<ParticleSystem> fall = streamOf(shaker);
    if (!armed && fall->isEmitting()) {
      fall->stop();
      level->sideSteps.jarsStage.glitterSound->stop();
    }
  }

  Ref<level5> level;
};

// Children, as the level knows them: 0 the mixture and 1 the cream, which the stirring takes away; 2 the glitter,
// unseen, which keeps a finished pour in its own child; 3 the splashes of stirring, and 4 the stream into a tank.
Obj smallBowl(Obj parent, int colour) {
  const Obj bowl = sprite(
      parent, art::slush::bowlBack[colour],
      {.name = std::to_string(colour), .tag = level5::kSmallBowlTag, .at = kLine[colour], .order = kSmallBowlOrder});
  sprite(bowl, art::slush::bowlMixture, {.at = kSurface});
  sprite(bowl, art::slush::bowlCream[colour], {.at = kSurface, .lift = 1});
  const Obj glitter =
      sprite(bowl, art::ice::glitter[0], {.name = "glitter", .at = kSurface, .scale = 0.95F, .alpha = 0, .lift = 2});
  sprite(glitter, art::ice::glitter[0], {.name = "settled", .alpha = 0});
  props::splashes(bowl, props::kSlushTints[colour], 1.3F, {.at = kSurface, .lift = 4});
  props::stream(bowl, {1.02F, 0.6F}, {props::Flow::liquid, props::kSlushTints[colour], 0.8F})->object()->setLift(6);
  sprite(bowl, art::slush::bowlFront[colour], {.lift = 5});
  box(bowl, {1.8F, 3.2F}, {0, 0.6F}, Starts::off);
  const auto look = bowl->add<GlitterInTheSlush>();
  look->glitter = glitter;
  look->blend = art::slush::bowlBlend[colour];
  look->surface = glitter->localPosition();
  // Sparkles large enough and many enough that the shake can be seen from across the room, over the whole surface.
  constexpr std::array<Vec2, 9> kSparkles{{{-0.58F, 0.6F},
                                           {-0.3F, 0.82F},
                                           {-0.22F, 0.48F},
                                           {0.05F, 0.7F},
                                           {0.12F, 0.42F},
                                           {0.36F, 0.86F},
                                           {0.42F, 0.56F},
                                           {0.66F, 0.66F},
                                           {-0.02F, 0.98F}}};
  for (int i = 0; i < std::ssize(kSparkles); ++i) {
    const float size = i % 3 == 0 ? 0.42F : 0.32F;
    constexpr float kRing = 1.5F;
    look->rings.push_back(
        sprite(bowl, art::effects::sparkle,
               {.at = kSparkles[i], .scale = size * kRing, .angle = 12.0F * (i % 4), .alpha = 0, .lift = 3}));
    look->sparkles.push_back(
        sprite(bowl, art::effects::sparkle,
               {.at = kSparkles[i], .scale = size, .angle = 12.0F * (i % 4), .alpha = 0, .lift = 3}));
  }
  return item(bowl);
}

// The glitter the child shook into each bowl goes with its slush into the glass: once the glass is full, a few sparkles
// of that bowl's glitter sit in the band of each layer, seen through the glass, and go with the slush as it is eaten.
void glitterTheLayers(Obj glass, const List<Obj>& bowls) {
  constexpr std::array<Vec2, 4> kInTheBand{{{-0.26F, 0.32F}, {0.02F, 0.72F}, {0.24F, 0.36F}, {-0.04F, 0.22F}}};
  constexpr float kSparkleSize = 0.5F;
  // Each sparkle is ringed with white, so that glitter of the slush's own colour still shows on it.
  constexpr float kRing = 1.5F;
  const Obj layers = glass->child(level5::kSlushLayers);
  for (const Obj& layer : layers->children()) {
    const Ref<Image> picture = layer->get<Image>();
    if (!picture || !picture->sprite || layer->find("glitter")) continue;
    const std::string name(picture->sprite->name);
    const int colour = name.back() - '0';
    if (colour < 0 || colour >= std::ssize(bowls)) continue;
    // The bowl's own sparkles carry its glitter's colour, and show only if some was shaken in.
    Color tint{};
    for (const Obj& part : bowls[colour]->children()) {
      const Ref<Graphic> look = part->get<Graphic>();
      if (look && look->sprite == art::effects::sparkle) tint = look->color;
    }
    if (tint.a < 0.5F) continue;
    float below = 0;
    for (const Obj& other : layers->children()) {
      const float fill = other->get<Image>()->fill;
      if (fill < picture->fill) below = std::max(below, fill);
    }
    const Rect whole = picture->rect();
    const Vec2 size = whole.max - whole.min;
    for (int i = 0; i < std::ssize(kInTheBand); ++i) {
      const float y = whole.min.y + size.y * (below + (picture->fill - below) * kInTheBand[i].y);
      const Vec2 at{size.x * kInTheBand[i].x, y};
      const float angle = 15.0F * static_cast<float>(i);
      sprite(layer, art::effects::sparkle,
             {.name = "glitter", .at = at, .scale = kSparkleSize * kRing, .angle = angle, .lift = 1});
      const Obj sparkle = sprite(layer, art::effects::sparkle,
                                 {.name = "glitter", .at = at, .scale = kSparkleSize, .angle = angle, .lift = 1});
      sparkle->get<Graphic>()->color = tint.withAlpha(1);
    }
  }
}

}  // namespace

void stirsSmooth(Obj bowl, Color juice) {
  bowl->get<GlitterInTheSlush>()->blend = art::slush::bowlMixture;
  const Obj mixed = bowl->child(2);
  // No glitter goes into juice, so none of its sparkles show once it is stirred.
  for (const Obj layer : {mixed, mixed->child(0)}) {
    layer->setSprite(art::slush::bowlMixture);
    layer->get<Graphic>()->color = juice.withAlpha(layer->alpha());
  }
}

void layOutGlitter(level5& level, const props::Kitchen& kitchen) {
  // The rack brings the slush machine, whose tanks take the bowls.
  level.hanger3->find("mouldRack")->hide();
  const Obj machine = level.hanger3->find("slushMachine");
  machine->show();
  level.slushMachine.icecreamBowls.clear();
  level.slushMachine.mixIcecream.clear();
  for (const Obj tank : machine->child(0)->children()) {
    if (tank->tag != level5::kMouldTag) continue;
    level.slushMachine.icecreamBowls.push_back(tank);
    level.slushMachine.mixIcecream.push_back(props::heapsUp(tank->child(0), {0, -0.84F}));
    tank->child(0)->setAlpha(0);
  }
  // No ice is crushed here: the child is handed a bowl already heaped with crushed ice to scoop from.
  level.bowlIce2->child(0)->setAlpha(1);

  const Obj bowls = group(kStage, {.name = "smallBowls"});
  level.creamBowl.clear();
  for (int colour = 0; colour < 4; ++colour) {
    const Obj bowl = smallBowl(bowls, colour);
    level.creamBowl.push_back(bowl);
    level.sideSteps.mixParticlesS.push_back(bowl->child(3)->get<ParticleSystem>());
    level.sideSteps.allBowlItems.push_back(bowl->child(0));
    level.sideSteps.allBowlItems.push_back(bowl->child(1));
    props::aim(streamOf(bowl, 4), {.targets = level.slushMachine.icecreamBowls,
                                   .at = {0, -0.4F},
                                   .width = 0.3F,
                                   .clearance = 0.85F,
                                   .needsContact = true});
  }

  JarsStage& glitter = level.sideSteps.jarsStage;
  glitter.hanger2 = group(kStage, {.name = "hanger2", .at = glitter.places().rackGone, .order = 60});
  const Obj shakers = group(kStage, {.name = "glitterBottles"});
  for (int i = 0; i < 4; ++i) {
    const Obj choice = sprite(glitter.hanger2, art::ice::glitterBottle[i],
                              {.name = std::to_string(i),
                               .tag = JarsStage::kBottleChoiceTag,
                               // Right to left, so that each shaker stands over the bowl of its own colour.
                               .at = {-2.7F + 1.8F * static_cast<float>(3 - i), -0.12F},
                               .scale = 0.75F,
                               .angle = 180});
    // The shelf's shakers stand as tall as a finger is wide, and take presses a fingertip wider than they are.
    box(choice, {2.2F, 2.6F}, {}, Starts::off)->grip = {2.3F, 2.6F};
    pressable(choice, {.pulses = false, .frozen = false});

    const Obj shaker = sprite(shakers, art::ice::glitterBottle[i],
                              {.name = std::to_string(i),
                               .tag = JarsStage::kBottleTag,
                               .at = glitter.places().bottleAway,
                               .scale = 0.75F,
                               .angle = 180,
                               .order = 41});
    const auto fall = particles(shaker,
                                {.sprites = {art::effects::sparkle, art::effects::dot},
                                 .colors = {kGlitterColours[i], Color{}},
                                 .rate = 40,
                                 .loop = true,
                                 .area = {0.5F, 0.1F},
                                 .direction = -90,
                                 .spread = 20,
                                 .life = {0.5F, 0.7F},
                                 .speed = {1.5F, 2.5F},
                                 .gravity = 3,
                                 .size = {0.3F, 0.5F},
                                 .spin = {-180, 180}},
                                {.name = "glitterFall", .at = kCap, .lift = 1});
    fall->object()->setSiblingIndex(0);
    box(shaker, {1.4F, 2.6F}, {}, Starts::off)->grip = {1.8F, 2.6F};
    // What meets the bowl is the fall of glitter under the cap, not the shaker: held cap down, the shaker shakes from
    // above the bowl's rim, and its glitter lands on the slush, rather than the shaker standing in it.
    const Obj under = group(shaker, {.name = std::to_string(i), .tag = JarsStage::kBottleTag, .at = kCap});
    box(under, {1.4F, 1.6F}, {0, -1.05F}, Starts::off);
    under->add<ArmedWithTheShaker>()->level = level;
    under->add<level5Collider>();
    under->add<Body>();
    shaker->add<HeartBeatAnimationEffect>()->setEnabled(false);
    shaker->add<RotateHelper>()->setEnabled(false);
    glitter.glitters.push_back(pressable(shaker, {.pulses = false}));
    const auto steps = choice->add<StepsOutOfTheRail>();
    steps->shaker = shaker;
    steps->away = glitter.places().bottleAway;
    glitter.glitterSprites.push_back(art::ice::glitter[i]);
  }
  sprite(glitter.hanger2, art::ice::shelf, {.at = {0, -1.2F}, .scale = {1.05F, 1}, .lift = -1});
  glitter.glitterSound = loopingAudio(kitchen.sounds, sound::frozen::glitter);
  level.sideSteps.tickBtn4 =
      props::tickButton(kitchen.hud, "tickBtn4", callback(Ref(level), &level5::tickPress4))->object();
  // In the counter's lower right corner, under the last bowl, so that it covers none of the bowls still to be shaken.
  level.sideSteps.tickBtn4->setLocalPosition({540, -250});

  // The spoon lies a little left of its place, so that lying flat its handle keeps clear of the first bowl.
  constexpr Vec2 kSpoonLiesBy{-1.1F, 0};
  level.sideSteps.spoon =
      item(sprite(group(kStage, {.at = kSpoonLiesBy}), art::slush::spoon,
                  {.name = "spoon", .at = {level5::kJuicerPlaces.spoon.x, kParked}, .angle = -36, .order = 51}));
  box(level.sideSteps.spoon, {1.4F, 3.6F}, {0, 0.6F}, Starts::off);
  level.sideSteps.spoon->add<RotateHelper>()->setEnabled(false);
  props::liesFlatAtRest(level.sideSteps.spoon, props::kSpoonLies);
  level.sideSteps.mixSound = loopingAudio(kitchen.sounds, sound::fx::stir);
  std::vector<Vec2> line;
  for (const Vec3 place : kLine) line.push_back(place.xy() + Vec2{0, 1.4F});
  props::handClip(level.handIndi, "handiNidsmallBowls", line);
  const Ref<level5> self(level);
  // As soon as the glass is full and the taps are shut, so that it comes out from under them already glittering.
  props::cue(
      level.tableItems,
      [self] {
        const Obj glass = self->CurrentGlass;
        if (!glass || glass->child(level5::kSlushLayers)->childCount() == 0) return false;
        return std::ranges::none_of(self->slushMachine.tap,
                                    [](const Obj& tap) { return tap->get<Shape>()->enabled(); });
      },
      [self] { glitterTheLayers(self->CurrentGlass, self->creamBowl); });
}

}  // namespace scenes::frozen
