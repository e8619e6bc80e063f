// The baking plate's button and its heat gauge, the smoke, the creams toasting as the sheet bakes, and the panel after
// a burn.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/effects.h"
#include "art/roll_cake.h"
#include "scenes/props/counter.h"
#include "scenes/props/oven.h"
#include "scenes/sweets/roll_cake/roll_cake.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::roll_cake {
namespace {

constexpr int kBakeLift = 4;  // over the chocolate, under the toppings and the cream that the bottles leave
// The creams are only warmed a little by the bake: each keeps the colour the child chose, a shade richer.
constexpr Color kToasted = rgb(0xfff1dc);

// The bake is seen to happen, in clear steps: hold by hold the sheet turns from the glossy chocolate it was to a
// golden, matte sponge that swells out to the tin's edge, and the creams piped on it warm by a shade. While
// the button is held the oven's lamp glows.
class Bakes final : public Component {
 public:
  static constexpr int kSteps = 5;
  static constexpr float kRise = 0.06F;  // how much smaller the sponge starts than the tin, before it has risen
  static constexpr float kHaloAlpha = 0.5F;

  Ref<level3> level;

  void onLateFrame() override {
    const float done = std::clamp(level->bakedLayer->alpha(), 0.0F, 1.0F);
    const float step = done >= 0.99F ? 1 : std::floor(done * kSteps) / kSteps;
    // The baked layer keeps the heat's own value; the sponge drawn over it shows that value a step at a time, in the
    // colour and picture the layer has been given.
    const Obj sponge = level->bakedLayer->child(0);
    sponge->setSprite(level->bakedLayer->sprite());
    const Color colour = level->bakedLayer->get<SpriteRenderer>()->color;
    sponge->get<SpriteRenderer>()->color = {colour.r, colour.g, colour.b, step};
    // A sponge given a fruit colour has a crust of its own colours laid over it, which bakes in with it.
    if (const Obj crust = sponge->find("crust")) crust->setAlpha(step);
    const float size = 1 - kRise * (1 - step);
    level->bakedLayer->setScale({size, size, 0});
    const auto toward = [step](float to) { return 1 + (to - 1) * step; };
    for (const Obj zone : level->toppings.creamLayers) {
      for (const Obj cream : {zone, zone->child(0)}) {
        const auto picture = cream->get<SpriteRenderer>();
        picture->color = {toward(kToasted.r), toward(kToasted.g), toward(kToasted.b), picture->color.a};
      }
    }
    const float heat = level->oven.isOvenWorking ? 1.0F : 0.0F;
    glow_ += (heat - glow_) * std::min(1.0F, world().frameTime() * 5);
    light->child(0)->setAlpha(kHaloAlpha * glow_);
    light->child(1)->setAlpha(glow_);
    showTheBakeOnTheNeedle();
  }

  Obj light;       // the oven's lamp, lit while it heats
  Obj needleFill;  // the gold that rises in the needle's drop as the sheet bakes

 private:
  // Held as the prompts say, the heat swings within the gauge's "just right" and never leaves it: the needle itself
  // shows the bake going on. It trembles while the oven heats, and its drop fills with gold as the sheet bakes, from
  // an empty drop to a full golden one. Only its tilt and its drop change: where it stands along the gauge is the
  // heat, as the oven keeps it.
  void showTheBakeOnTheNeedle() {
    constexpr float kTremble = 5;      // degrees either way
    constexpr float kTrembling = 7;    // swings a second
    constexpr float kFullDrop = 0.8F;  // the gold's size once baked, within the drop's rim
    const Obj needle = level->oven.pointer;
    if (level->oven.isOvenWorking) {
      trembling_ += world().frameTime();
      needle->setAngle(kTremble * std::sin(trembling_ * kTrembling * 2 * std::numbers::pi_v<float>));
    } else if (trembling_ > 0) {
      trembling_ = 0;
      needle->setAngle(0);
    }
    const float baked = std::clamp(level->statusSlider->value(), 0.0F, 1.0F);
    needleFill->setScale(kFullDrop * std::sqrt(baked));
  }

  float glow_ = 0;
  float trembling_ = 0;
};

Ref<ParticleSystem> smoke(Obj parent, const char* name, Color color, float rate) {
  return particles(
      parent,
      {.sprites = {art::effects::puff},
       .colors = {color},
       .rate = rate,
       .loop = true,
       .area = {3.6F, 0.6F},
       .direction = 90,
       .spread = 30,
       .life = {1, 1.6F},
       .speed = {0.5F, 1},
       .size = {0.6F, 1},
       .endSize = 2,
       .fade = 0.6F},
      {.name = name, .at = {0, 1.7F}, .layer = Layer::particle});  // from the sheet's far edge, clear of the fruit
}

}  // namespace

void layOutBaking(Ref<level3> level, const props::Kitchen& kitchen) {
  OvenBake& bake = level->oven;
  const Obj plate = level->machine3;
  bake.Oven = plate;
  bake.smokeLingers = true;
  level->bakedLayer = sprite(plate, art::roll_cake::bakedSheet, {.at = {0, 0.05F}, .alpha = 0, .lift = kBakeLift});
  sprite(level->bakedLayer, art::roll_cake::bakedSheet, {.name = "sponge", .alpha = 0});
  level->bakedLayer->disable<SpriteRenderer>();
  const auto bakes = plate->add<Bakes>();
  bakes->level = level;
  bakes->light = group(plate, {.name = "ovenLamp", .at = {-1.96F, -2.0F}, .lift = 20});
  sprite(bakes->light, art::effects::dot, {.scale = 1.3F, .color = rgb(0xffb347), .alpha = 0});
  sprite(bakes->light, art::effects::dot, {.scale = 0.6F, .color = rgb(0xff7a1a), .alpha = 0});
  level->burntLayer =
      sprite(plate, art::roll_cake::burntSheet, {.at = {0, 0.05F}, .lift = kBakeLift + 10, .hidden = true});
  // The heat button stands on the counter beside the machine, clear of it.
  bake.btnOven =
      pressable(sprite(plate, art::roll_cake::bakeButton,
                       {.name = "btnMachine3", .at = {4.0F, -1.5F}, .scale = 1.4F, .lift = 20, .hidden = true}));
  box(bake.btnOven, {1.2F, 1.2F}, {}, Starts::off)->grip = {1.3F, 1.3F};  // 116 px drawn, a little more to press
  bake.OvenParticle = smoke(plate, "steam", rgb(0xffffff), 6);
  // A good bake breathes a few soft wisps that fade just over the tin's rim: only a burnt one sends up clouds.
  Emitter& wisps = bake.OvenParticle->emitter;
  wisps.rate = 4;
  wisps.area = {3.0F, 0.4F};
  wisps.life = {0.6F, 0.9F};
  wisps.speed = {0.3F, 0.55F};
  wisps.size = {0.3F, 0.5F};
  wisps.endSize = 1.3F;
  wisps.fade = 0.7F;
  wisps.colors = {rgb(0xffffff).withAlpha(0.7F)};
  bake.OvenParticle->object()->setLocalPosition({0, 1.45F});
  level->burntParticle = smoke(plate, "burntSmoke", rgb(0x6a5a5a), 14);
  bake.OvenSound = loopingAudio(kitchen.sounds, sound::fx::oven);

  // Low enough on the counter that the Hold card over its dial stays clear of the coin counter.
  const props::HeatGauge gauge = props::heatGauge(kStage, {5.2F, -1.2F});
  bake.barOven = gauge.dial;
  gauge.dial->setSprite(art::roll_cake::sheetGauge);  // its "just right" is a golden slice of roll, not another dish
  bake.pointer = gauge.needle;
  bakes->needleFill = sprite(gauge.needle, art::effects::dot,
                             {.name = "bakeGold", .at = {0, -0.47F}, .scale = 0, .color = rgb(0xffc43d), .lift = 1});
  bake.holdText = gauge.holdPrompt;
  bake.releaseText = gauge.releasePrompt;
  bake.burntPanel =
      props::burntPanel(art::roll_cake::burntSheet, callback(level, &level3::retry), callback(level, &level3::skip));
  level->burntSound = audio(kitchen.sounds, sound::voice::burnt);
}

}  // namespace scenes::roll_cake
