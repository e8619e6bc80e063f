#include "scenes/playroom/kits/kit_room.h"

#include <algorithm>
#include <array>

#include "art/kitchen.h"
#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/frame/switch_scene.h"
#include "scenes/props/cue.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/screen_buttons.h"
#include "scenes/props/settings.h"
#include "scenes/props/staging.h"

namespace scenes::kits {
namespace {

constexpr std::string_view kHub = "selection";
// The finish card stands low on the right, well clear of the bottom edge where small wrists rest; its buttons sit
// side by side on its lower half, under its words.
constexpr Vec2 kFinishAt{430, -120};
constexpr float kCardScale = 0.6F;
constexpr Vec2 kNextOnCard{85, -80};
constexpr Vec2 kMoreOnCard{-85, -80};
constexpr Vec2 kAboveFingertip{0.1F, 0.9F};  // of the pointing hand, which leans
constexpr float kSmallestPress = 165;        // px of the pictures: 119 of a 1280 x 720 screen
constexpr Vec2 kRise{0, 80};

// A button of the finish panel, which springs up when it is shown.
Obj finishButton(Obj hud, Sprite picture, std::string name, Vec2 at, Callback onClick) {
  const Ref<Button> control = button(hud, picture, {.name = std::move(name), .at = at, .scale = 1.25F, .hidden = true});
  control->onClick.add(std::move(onClick));
  const Obj face = control->object();
  animateOnShow(face,
                Clip("spring").uniformScale(face, {{0, 0.2F}, {0.35F, 1.4F, Ease::easeOutCubic}, {0.55F, 1.25F}}));
  return face;
}

// The card of the finish, the same card as a finished dish's: three smiling stars pop up over its iced top, and the
// words stand under the icing, above the buttons, so that nothing covers them.
Obj finishCard(Obj hud) {
  struct Star {
    Vec2 at;
    float scale;
    float angle;
    float from;  // s after the card
  };
  constexpr std::array<Star, 3> kStars{
      {{{-165, 190}, 0.85F, 16, 0.3F}, {{165, 190}, 0.85F, -16, 0.7F}, {{0, 220}, 1.15F, 0, 0.5F}}};
  const Obj card =
      image(hud, art::kitchen::endPanel, {.name = "finishCard", .at = kFinishAt, .scale = kCardScale, .hidden = true});
  label(card, "Well done!", 58, {.at = {0, 6}, .color = rgb(0xc2366d)});
  Clip pop("pop");
  pop.uniformScale(card, {{0, 0.1F}, {0.35F, kCardScale, Ease::easeOutBack}});
  for (const Star& star : kStars) {
    const Obj face = image(card, art::kitchen::endStar, {.at = star.at, .scale = star.scale, .angle = star.angle});
    pop.uniformScale(face, {{0, 0}, {star.from, 0}, {star.from + 0.4F, star.scale, Ease::easeOutBack}});
  }
  animateOnShow(card, std::move(pop));
  return card;
}

}  // namespace

void placeFinish(const KitRoom& room, Vec2 at) {
  room.finishCard->setLocalPosition(at);
  room.nextBtn->setLocalPosition(at + kNextOnCard);
  room.moreBtn->setLocalPosition(at + kMoreOnCard);
}

Obj piece(Obj parent, Sprite picture, const Pose& pose) {
  Pose sized = pose;
  if (sized.size == Vec2{} && picture) sized.size = sizeOf(*picture) * kPixelsPerUnit;
  const Obj made = image(parent, picture, sized);
  made->add<CanvasGroup>();
  return made;
}

Ref<DragEvents> dragEvents(Obj piece) {
  if (const Ref<DragEvents> events = piece->get<DragEvents>()) return events;
  // A small thing takes presses a little way round it, so that a small finger finds it.
  const Ref<Image> image = piece->get<Image>();
  // Its scale on the screen, where a unit is a px of the pictures.
  float scale = kPixelsPerUnit;
  for (Obj holder = piece; holder; holder = holder->parent()) scale *= holder->scale().x;
  const float side = std::min(image->size.x, image->size.y) * scale;
  image->reach = std::max(0.F, (kSmallestPress - side) / 2) / scale;
  return piece->add<DragEvents>();
}

void riseIn(Obj thing) {
  ExtensionMethods::moveFromEffect(thing, mark(thing->parent(), "below", thing->localPosition().xy() - kRise),
                                   Ease::easeOutBack, 1);
}

Obj mark(Obj parent, std::string name, Vec2 at) {
  return group(parent, {.name = std::move(name), .at = at});
}

KitRoom kitRoom(const KitRoomPlan& plan) {
  KitRoom room;
  sprite(kStage, plan.backdrop, {.name = "room", .layer = Layer::backdrop});
  room.screen = group(kStage, {.name = "screen", .scale = 1 / kPixelsPerUnit, .layer = Layer::items});
  room.held = group(kStage, {.name = "held", .scale = 1 / kPixelsPerUnit, .layer = Layer::items, .order = 50});
  room.runObj = image(room.held, {}, {.name = "runObj", .hidden = true});
  room.runObj->add<CanvasGroup>()->blocksPointer = false;

  room.hand = group(kStage, {.name = "hand", .layer = Layer::particle, .order = 10, .hidden = true});
  props::declare(room.hand, props::StagingKind::hintHand);
  const Obj finger = props::pointingHand(room.hand, "finger");
  finger->setLocalPosition(kAboveFingertip);
  finger->show();

  room.burst = props::starBurst(kStage);
  // A good drop bursts behind what stands in the room, so that it shines round Teddy and the work and never covers
  // a face or what was just put in place.
  room.burst->object()->setLayer(Layer::items);
  room.burst->object()->setOrder(-1);
  const auto rain = props::confettiRain(kStage);
  rain->playOnShow = true;
  room.confetti = rain->object();
  // It falls in the room, behind what stands in it, so that it never covers a face or the work.
  room.confetti->setLayer(Layer::backdrop);
  room.confetti->setOrder(1);
  room.confetti->hide();

  room.settings = props::soundFacade();
  const Ref<SwitchSceneCS> switcher = room.settings->object()->get<SwitchSceneCS>();
  const Obj hud = canvas("hud");
  props::homeButton(hud, callback(switcher, &SwitchSceneCS::LoadLevel, std::string(kHub)));
  props::soundButton(hud);
  room.finishCard = finishCard(hud);
  room.nextBtn = finishButton(hud, art::ui::buttonNext, "next", kFinishAt + kNextOnCard,
                              callback(switcher, &SwitchSceneCS::LoadLevel, plan.next));
  room.moreBtn = finishButton(hud, art::ui::buttonMore, "more", kFinishAt + kMoreOnCard,
                              callback(switcher, &SwitchSceneCS::LoadLevel, std::string(kHub)));
  // The card comes up with its buttons, whichever kit shows them.
  props::cue(
      hud, [next = room.nextBtn] { return next->shown(); }, [card = room.finishCard] { card->show(); });
  return room;
}

}  // namespace scenes::kits
