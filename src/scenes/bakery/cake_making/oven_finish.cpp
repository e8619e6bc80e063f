#include "scenes/bakery/cake_making/oven_finish.h"

#include <algorithm>

#include "art/bakery.h"
#include "art/kitchen.h"
#include "art/ui.h"
#include "game/frame/motion_helpers.h"

namespace scenes::cake_making {
namespace {

// Every picture of a bar, its fill, its goal and its needle, fades with its frame.
void fadeAll(const Obj& from, float alpha) {
  from->setAlpha(alpha);
  for (const Obj& child : from->children()) fadeAll(child, alpha);
}

class BarsFadeOnceBaked final : public Component {
 public:
  Ref<game::OvenManager> level;
  Obj bar;  // the full bar, over the level's own
  Ref<Image> fill;
  Obj badge;
  Obj gauge;  // the heat gauge, as it last stood
  Obj pointer;
  Obj firstTray;
  // Several cakes come out onto the counter's front, where the bar stands: the bar goes as soon as they set off, so
  // that it never lies across them.
  bool goesAsTheyComeOut = false;

  void onLateFrame() override {
    if (!started_) {
      if (!level->isDone) {
        baked_ = level->statusSlider->value();
        pointer->setLocalPosition(level->NewBar->handle->localPosition());
        return;
      }
      started_ = true;
      bakedAt_ = firstTray->position().xy();
      bar->show();
      gauge->show();
      tween::punchScale(badge, {.x = kHop, .y = kHop, .time = kFills + kHopTime});
    }
    shown_ += world().frameTime();
    fill->fill = std::min(1.F, baked_ + (1 - baked_) * shown_ / kFills);
    const bool setOff = goesAsTheyComeOut && (firstTray->position().xy() - bakedAt_).length() > kSetOff;
    if (out_ == 0 && (!firstTray->parent() || setOff)) out_ = shown_;
    const float barGoes = out_ == 0 ? 0 : std::clamp((shown_ - out_) / kFade, 0.F, 1.F);
    // The fill and the needle fade with their frames, so that neither is left hanging on its own.
    fadeAll(bar, 1 - barGoes);
    fadeAll(gauge, 1 - barGoes);
    if (barGoes >= 1) {
      bar->hide();
      gauge->hide();
      setEnabled(false);
    }
  }

 private:
  static constexpr float kFills = 0.3F;  // seconds for the bar to fill up to its goal
  static constexpr float kHop = 0.25F;
  static constexpr float kHopTime = 0.6F;
  static constexpr float kFade = 0.5F;
  static constexpr float kSetOff = 0.1F;  // world units that the first cake moves before the bar goes
  Vec2 bakedAt_;
  bool started_ = false;
  float baked_ = 0;
  float shown_ = 0;
  float out_ = 0;  // when the first tray came out
};

class FadesInWhenShown final : public Component {
 public:
  void onEnable() override { shown_ = 0; }

  void onLateFrame() override {
    if (shown_ >= kFadeIn) return;
    shown_ += world().frameTime();
    fadeAll(object(), std::min(1.F, shown_ / kFadeIn));
  }

 private:
  static constexpr float kFadeIn = 0.35F;
  float shown_ = 0;
};

}  // namespace

namespace {
Obj pictureIn(const Obj& from, Sprite shown) {
  for (const Obj& child : from->children()) {
    if (const Ref<Image> image = child->get<Image>(); image && image->sprite == shown) return child;
    if (const Obj found = pictureIn(child, shown)) return found;
  }
  return {};
}
}  // namespace

void panelShowsTheTin(Obj panel, Picture shown, std::optional<Picture> tin, Picture top, Color topColor, float look) {
  constexpr Vec2 kTinAt{0, -20};  // from that picture's pivot: a tin stands taller than a loaf's top
  const Obj dish = pictureIn(panel, shown);
  if (!dish) return;
  dish->get<Image>()->color.a = 0;
  if (tin) image(dish, *tin, {.at = kTinAt, .scale = look});
  image(dish, top, {.at = kTinAt, .scale = look, .color = topColor});
}

void fadesInWhenShown(Obj bar) {
  bar->add<FadesInWhenShown>();
}

void barsFadeOnceBaked(Ref<game::OvenManager> level, Obj firstTray, const Goal& goal, float gaugeLook,
                       bool goesAsTheyComeOut) {
  const Obj realBar = level->statusSlider->object();
  const Obj hud = realBar->parent();
  const auto fades = level->object()->add<BarsFadeOnceBaked>();
  fades->level = level;
  fades->bar = image(hud, art::kitchen::barTrack,
                     {.name = "bakedBar", .at = realBar->localPosition(), .scale = realBar->scale().x, .hidden = true});
  fades->fill = image(fades->bar, art::kitchen::barFill)->get<Image>();
  fades->badge = goalBadge(fades->bar, goal);
  image(fades->badge, art::ui::buttonTick, {.name = "done", .at = {46, 40}, .scale = 0.4F});
  fades->firstTray = firstTray;
  fades->goesAsTheyComeOut = goesAsTheyComeOut;
  const Obj realGauge = level->NewBar->object();
  fades->gauge = image(hud, art::bakery::heatTrack,
                       {.name = "lastHeat", .at = realGauge->localPosition(), .scale = gaugeLook, .hidden = true});
  fades->pointer = image(fades->gauge, art::bakery::heatPointer, {.at = level->NewBar->handle->localPosition()});
}

}  // namespace scenes::cake_making
