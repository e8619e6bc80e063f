/*
 * Builds the room a dress-up scene starts from and hands back the pieces that the scene drives
 * later. The model hangs from a group at its feet, so a hop or squash of the feet carries the
 * clothes along. The done button, the closing buttons and the confetti are built hidden, and
 * showing them is what sets them going. Three small components work late in the frame on what is
 * already moved or filled: one wipes an old garment, one blanks a shrinking panel, one holds back
 * the hint's hand.
 */
#include "scenes/playroom/dressup/fitting_room.h"

#include <algorithm>
#include <cmath>

#include "art/effects.h"
#include "art/ui.h"
#include "game/frame/switch_scene.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/screen_buttons.h"
#include "scenes/props/settings.h"
#include "sound/dressup.h"

namespace scenes::dressup {
namespace {

constexpr float kFloor = -4.42F;
constexpr float kModelScale = 1.18F / kPixelsPerUnit;
// From the soles to the middle of the head, which is the model's origin; 440 is in px of the
// pictures.
constexpr float kHeadHeight = 440 * kModelScale;
constexpr float kHopHeight = 0.24F;  // the tallest hat stays below the banner

// Reads the ground where the feet stand now, so they must be in place before the clip is made. A
// hop takes 0.6 s: a crouch for 0.1 s, up by 0.35 s, down by 0.6 s, which is where the next one
// starts.
Clip hops(Obj feet) {
  Keys<Vec3> way;
  Keys<Vec3> squash;
  const Vec3 ground = feet->localPosition();
  for (const float start : {0.F, 0.6F, 1.2F}) {
    way.insert(way.end(), {{start + 0.1F, ground},
                           {start + 0.35F, ground + Vec3{0, kHopHeight}, Ease::easeOutQuad},
                           {start + 0.6F, ground, Ease::easeInQuad}});
    squash.insert(squash.end(), {{start, {1, 1}}, {start + 0.1F, {1.04F, 0.95F}}, {start + 0.3F, {1, 1}}});
  }
  return std::move(Clip("hop").position(feet, way).scale(feet, squash));
}

Ref<ParticleSystem> magicSparkle() {
  return particles(kStage,
                   {.sprites = {art::effects::sparkle, art::effects::star},
                    .colors = {rgb(0xffd84a), rgb(0xffffff), rgb(0xff8fb8), rgb(0x7fd4ff)},
                    .burst = 26,
                    .area = {1.6F, 1},
                    .life = {0.5F, 0.9F},
                    .speed = {2, 5},
                    .drag = 2.5F,
                    .size = {0.4F, 0.9F},
                    .endSize = 0.3F,
                    .spin = {-180, 180}},
                   {.name = "sparkle", .layer = Layer::particle});
}

class GivesWay final : public Component {
 public:
  Ref<Image> newer;

  void onLateFrame() override {
    const Ref<Image> older = object()->get<Image>();
    const Rect was = older->bounds();
    const Rect is = newer->bounds();
    const float top = std::max(was.max.y, is.max.y);
    const float bottom = std::min(was.min.y, is.min.y);
    // The line runs down the joint height of both pictures. With the old one from 0 to 10, the new
    // one from 4 to 12 and a fill of 0.25, it stands at 12 - 0.25 * 12 = 9, so 0.9 of the old one
    // stays.
    const float line = top - newer->fill * (top - bottom);
    // modelImage fills from the top; the old look must keep its lower part instead.
    older->fillFrom = Image::FillFrom::bottom;
    // The test for height also keeps an image without a picture from dividing by zero.
    older->fill = newer->fill >= 1 || was.size().y <= 0 ? 0 : std::clamp((line - was.min.y) / was.size().y, 0.F, 1.F);
  }
};

class VanishesWhenTiny final : public Component {
 public:
  void onLateFrame() override {
    constexpr float kTiny = 0.15F;
    // A spring can swing the scale below zero, hence the absolute value. This sets the alpha
    // whenever it runs, so a fade on the same group would be overwritten.
    object()->get<CanvasGroup>()->alpha = std::abs(object()->scale().x) < kTiny ? 0 : 1;
  }
};

// The stage slides the hint from the clothes to the child, over and over, at one pace. A child reads it better when the
// finger first rests on the clothes, as if taking hold, and then carries them: so the hand stays behind at the start of
// each pass and catches up by its end. It learns the pass from the one before, and points plainly while it stands.
class TakesHoldFirst final : public Component {
 public:
  void onLateFrame() override {
    constexpr float kResting = 0.4F;  // of each pass
    const Obj hint = object()->parent();
    const Vec2 now = hint->position().xy();
    const std::int64_t frame = world().frame();
    const Vec2 step = now - last_;
    const bool moving = frame == lastFrame_ + 1 && step.length() > 1e-4F;
    // A leap far beyond the last step marks a new pass: at a pace of 0.1 a frame, anything over
    // 0.45.
    const bool jumpedBack = moving && passFrames_ > 0 && step.length() > 4 * pace_.length() + 0.05F;
    if (!moving || jumpedBack) {
      if (jumpedBack) {
        learnt_ = {.from = start_, .to = last_, .frames = passFrames_};
      }
      start_ = now;
      passFrames_ = 0;
    } else {
      pace_ = step;
      ++passFrames_;
    }
    last_ = now;
    lastFrame_ = frame;

    Vec2 fingertip = now;
    // A pass that starts elsewhere has not been learnt yet, so the hand just points until it has
    // been seen once.
    if (moving && learnt_.frames > 0 && (learnt_.from - start_).length() < 0.1F) {
      const float t = std::min(1.F, static_cast<float>(passFrames_) / static_cast<float>(learnt_.frames));
      // After a pass of 50 frames, the hand rests up to frame 20 and is halfway at frame 35.
      const float carried = t < kResting ? 0 : eased(Ease::easeInOutSine, (t - kResting) / (1 - kResting));
      fingertip = mix(learnt_.from, learnt_.to, carried);
    }
    // The parent keeps sliding, so the offset takes its movement back out.
    object()->setLocalPosition(base_ + Vec3{fingertip - now});
  }

  void onStart() override { base_ = object()->localPosition(); }

 private:
  struct Pass {
    Vec2 from;
    Vec2 to;
    int frames = 0;
  };

  Vec3 base_;
  Vec2 last_;
  Vec2 start_;
  Vec2 pace_;
  // Not -1, or frame 0 would seem to follow on from a position never read.
  std::int64_t lastFrame_ = -2;
  int passFrames_ = 0;
  Pass learnt_;
};

void popsIn(Obj object) {
  // The present scale becomes the final one, so set it before calling this.
  animateOnShow(object, Clip("pop").uniformScale(object, {{0, 0}, {0.4F, object->scale().x, Ease::easeOutBack}}));
}

Obj waysOn(Obj screen, Ref<SwitchSceneCS> doors, const std::string& next) {
  const Obj ways = group(screen, {.name = "levelUp", .hidden = true});
  const auto replay = button(ways, art::ui::buttonReplay, {.name = "endReplay", .at = {330, -60}, .scale = 1.5F});
  const auto onward = button(ways, art::ui::buttonNext, {.name = "endNext", .at = {510, -60}, .scale = 1.5F});
  replay->onClick.add(doors, &SwitchSceneCS::LoadCurrentScene);
  onward->onClick.add(doors, &SwitchSceneCS::LoadLevel, next);
  popsIn(replay->object());
  popsIn(onward->object());
  return ways;
}

}  // namespace

FittingRoom fittingRoom(const RoomPlan& plan) {
  FittingRoom room;
  sprite(kStage, plan.backdrop, {.layer = Layer::backdrop});
  const Obj feet = group(kStage, {.name = "feet", .at = {plan.modelX, kFloor}, .layer = Layer::items});
  room.model = group(feet, {.name = "model", .at = {0, kHeadHeight}, .scale = kModelScale});
  room.sparkle = magicSparkle();

  const auto doors = props::soundFacade()->object()->get<SwitchSceneCS>();
  const Obj buttons = canvas("buttons", Layer::ui, 20);
  props::homeButton(buttons, callback(doors, &SwitchSceneCS::LoadLevel, plan.home));
  props::soundButton(buttons);
  room.screen = canvas("screen");
  room.doneButton =
      button(room.screen, art::ui::buttonTick,
             {.name = "done", .at = {plan.modelX * kCanvasUnitsPerUnit + 305, -240}, .scale = 1.35F, .hidden = true})
          ->object();
  popsIn(room.doneButton);
  room.waysOn = waysOn(buttons, doors, plan.home);

  const auto confetti = props::confettiRain(kStage);
  confetti->playOnShow = true;
  room.confetti = confetti->object();
  room.confetti->hide();

  const auto voice = audio(kStage, plan.greeting, "voice");
  voice->playOnShow = true;
  // The greeting's source is reused, so its clip is swapped for good; the thanks come one second
  // into the 1.8 s of hops.
  room.celebrate = [hop = animate(feet, hops(feet)), voice, thanks = AudioClip(sound::dressup::iLoveIt)] {
    hop->play();
    voice->clip = thanks;
    voice->after(1, &AudioSource::play);
  };
  return room;
}

Obj modelImage(Obj model, Sprite picture, Vec2 at, std::string name) {
  // Without a picture the size is zero and the image stays hidden.
  const Vec2 size = picture ? sizeOf(*picture) * kPixelsPerUnit : Vec2{};
  const Obj made = image(model, picture, {.name = std::move(name), .at = at, .size = size, .hidden = !picture});
  made->get<Image>()->fillFrom = Image::FillFrom::top;
  return made;
}

void wipedAwayBy(Obj old, Obj newer) {
  old->add<GivesWay>()->newer = newer->get<Image>();
}

void vanishesWhenTiny(Obj panel) {
  // The component reads the group unchecked, so one must exist first.
  if (!panel->get<CanvasGroup>()) panel->add<CanvasGroup>();
  panel->add<VanishesWhenTiny>();
}

Obj hintHand() {
  const Obj hand = group(kStage, {.name = "hint", .hidden = true});
  // The component sits on the hand, not the hint, because it shifts itself against its parent's
  // movement.
  props::handAt(hand, {})->add<TakesHoldFirst>();
  return hand;
}

}  // namespace scenes::dressup
