/*
 * Builds the oven, its heat gauge and the panel after a burn, and ties the dish's colour to the
 * bake. brownWith() puts a Browning on the gauge's dial, so the dial's visibility drives it: while
 * the dial shows, the baked layers follow the bar, and hiding it settles them as golden or burnt.
 * The needle is the only record of a burn that Browning reads. Prompts and panel start hidden, and
 * showing them starts their clips and voice lines.
 */
#include "scenes/props/oven.h"

#include "art/effects.h"
#include "art/oven.h"
#include "art/ui.h"
#include "game/recipe/oven.h"
#include "scenes/props/dialog.h"
#include "sound/oven.h"
#include "sound/voice.h"

namespace scenes::props {
namespace {

constexpr Vec2 kWindow{-0.3F, -0.6F};
constexpr Vec2 kHinge{-0.3F, -1.94F};
constexpr int kGaugeOrder = 70;

// A burnt dish is as dark as the one on the panel, where the golden picture is drawn through this.
constexpr Color kBurnt = rgb(0x6e4c40);

void sayOnShow(Obj object, AudioClip line) {
  audio(object, line)->playOnShow = true;
}

// A few faint copies of the glow, each fading as the next comes, flicker gently and die down by themselves.
Ref<ParticleSystem> heat(Obj oven) {
  // At 12 a second, each living 0.5 seconds, about six copies overlap at a time. The single burst
  // gives the first one at once.
  const auto glow = particles(oven,
                              {.sprites = {art::oven::glow},
                               .colors = {rgb(0xffffff, 0.75F)},
                               .burst = 1,
                               .rate = 12,
                               .loop = true,
                               .life = {0.5F, 0.5F},
                               .speed = {0, 0},
                               .fade = 1},
                              {.name = "heat", .at = kWindow, .lift = 1});
  // The steam is a child of the glow, so its place counts from the window: (-0.3, -0.6) + (0.6,
  // 2.6) puts it at (0.3, 2) on the oven.
  particles(glow->object(),
            {.sprites = {art::effects::puff, art::effects::puff, art::effects::heart},
             .colors = {rgb(0xffffff, 0.9F)},
             .rate = 6,
             .loop = true,
             .area = {3.6F, 0},
             .spread = 30,
             .life = {1, 1.4F},
             .speed = {1, 1.5F},
             .size = {0.4F, 0.6F},
             .endSize = 1.8F,
             .fade = 0.6F},
            {.name = "steam", .at = {0.6F, 2.6F}, .lift = -2});
  return glow;
}

// A card that shows what the finger should do, with its word beneath, and says it.
Obj prompt(Obj dial, std::string name, Sprite picture, std::string word, Color ink, AudioClip line) {
  // Both prompts are made at this same spot over the dial, so only one should show at a time.
  const Obj card = sprite(dial, picture, {.name = std::move(name), .at = {0, 2.52F}, .scale = 0.72F, .hidden = true});
  label(card, std::move(word), 46, {.at = {0, -1.2F}, .scale = 1 / kPixelsPerUnit, .size = {260, 60}, .color = ink});
  // The clip sets the card's scale outright, so its keys must keep to the 0.72 given above. It
  // ends where it began, which lets it loop without a jump.
  animateOnShow(card, Clip("beckon").uniformScale(card, {{0, 0.72F}, {0.4F, 0.68F}, {0.8F, 0.72F}}).looping());
  sayOnShow(card, line);
  return card;
}

}  // namespace

Oven oven(Obj parent, Vec2 at) {
  const Obj body = sprite(parent, art::oven::body, {.name = "oven", .at = at, .order = kOvenOrder});
  box(body, {5.2F, 4.4F}, {0.7F, -0.2F}, Starts::off);
  body->add<Body>();
  // The door is a child of the body but takes an order of its own rather than a lift, which leaves
  // room between 10 and 34 for the dish.
  const Obj door = sprite(body, art::oven::door, {.at = kHinge, .order = kOvenDoorOrder});
  const Obj button = sprite(body, art::oven::button, {.name = "btnOven", .at = {2.88F, -0.3F}});
  box(button, {2.6F, 2.8F}, {}, Starts::off);
  return {body, door, button, heat(body)};
}

HeatGauge heatGauge(Obj parent, Vec2 at) {
  const Obj dial = sprite(parent, art::oven::gauge,
                          {.name = "barOven", .at = at, .scale = 1.4F, .order = kGaugeOrder, .hidden = true});
  return {
      .dial = dial,
      .needle = sprite(dial, art::oven::needle, {.name = "pointer", .at = {OvenBake::kCold, 0}}),
      .holdPrompt = prompt(dial, "holdText", art::oven::promptHold, "Hold", rgb(0x2f7d35), sound::oven::hold),
      .releasePrompt =
          prompt(dial, "releaseText", art::oven::promptRelease, "Let go", rgb(0xc9302c), sound::oven::letGo),
  };
}

// The bar is read unchecked, so it must be set and outlive the time the gauge shows.
void Browning::onLateFrame() {
  show(bar->value());
}

// The gauge goes when the bake is over: the needle tells whether it was baked or burnt.
void Browning::onDisable() {
  // The needle must still stand at its final heat when the dial is hidden. If it were put back to
  // cold first, a burnt dish would come out golden.
  if (needle->localPosition().x >= game::OvenBake::kBurnFrom) {
    paint(kBurnt);
  } else {
    show(1);
  }
}

// This replaces the whole colour and not just the alpha, so show(0) before another try also takes
// off the burnt tint.
void Browning::show(float baked) const {
  paint(Color{}.withAlpha(baked));
}

// Empty entries are skipped, so a list may hold layers that a dish lacks.
void Browning::paint(Color color) const {
  for (const Obj layer : layers) {
    if (layer) layer->get<Graphic>()->color = color;
  }
}

// Each call adds another Browning to the dial, so call it once for a gauge. The fields are filled
// right after the component is added, before a frame can read them.
Ref<Browning> brownWith(const HeatGauge& gauge, Ref<Slider> bar, List<Obj> bakedLayers) {
  const auto browning = gauge.dial->add<Browning>();
  browning->bar = std::move(bar);
  browning->needle = gauge.needle;
  browning->layers = std::move(bakedLayers);
  return browning;
}

// Nothing here hides the panel again after a press, so both callbacks have to see to that
// themselves.
Obj burntPanel(Sprite burntDish, Callback retry, Callback skip) {
  const Obj panel = canvas("burntPanel", Layer::panel);
  panel->hide();
  veil(panel, {.color = kShade});
  const Obj card = dialogBox(panel, {560, 520}, "Oops!");
  const Obj dish = image(card, burntDish, {.at = {0, 42}, .scale = 0.95F});
  button(card, art::ui::buttonReplay, {.name = "retry", .at = {-110, -160}, .scale = 1.25F})
      ->onClick.add(std::move(retry));
  button(card, art::ui::buttonSkip, {.name = "skip", .at = {110, -160}, .scale = 1.25F})->onClick.add(std::move(skip));

  // The card grows from nothing, passing its full size a little before it settles at 0.4 seconds.
  // The veil is not part of this clip.
  animateOnShow(panel, Clip("open").uniformScale(card, {{0, 0}, {0.4F, 1, Ease::easeOutBack}}));
  animateOnShow(dish, Clip("wobble").angle(dish, {{0, -4}, {0.8F, 4}, {1.6F, -4}}).looping());
  sayOnShow(panel, sound::voice::burnt);
  return panel;
}

}  // namespace scenes::props
