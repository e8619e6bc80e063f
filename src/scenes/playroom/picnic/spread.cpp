// The picnic is spread: the blanket, the basket and the treats.
#include <algorithm>
#include <optional>
#include <ranges>

#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/frame/idle_motion.h"
#include "game/frame/swipe_control.h"
#include "game/frame/target_manager.h"
#include "scenes/frame/persistent.h"
#include "scenes/playroom/picnic/picnic.h"
#include "scenes/props/hand.h"

namespace scenes::picnic {
namespace {

constexpr Vec2 kBlanket{0, -2.25F};

// The tapping hand goes to the first of the wished-for treats that is left. Once they are all out, the hand on the
// tick takes over: more may be taken, but nothing more is asked for.
void pointAtNextTreat(const List<Obj>& treats, Obj arrow, Obj hand) {
  const auto wished = treats | std::views::take(kWished);
  const auto next = std::ranges::find_if(wished, [](Obj treat) { return treat->active(); });
  const bool anyLeft = next != wished.end();
  if (anyLeft) arrow->setPosition((*next)->position());
  arrow->setActive(anyLeft);
  hand->setActive(!anyLeft);
}

constexpr std::size_t kJuice = 3;
// What falls from a bite of each treat.
constexpr Color kCrumbs[] = {rgb(0xe8b46a), rgb(0xfff0c4), rgb(0xff5a6e), rgb(0xffb52e), rgb(0xffa8c8), rgb(0xb48ee0)};

// The treats that are served on a plate, without it.
std::optional<Sprite> foodOnThePlate(std::size_t treat) {
  switch (treat) {
    case 0:
      return pictures::sandwich;
    case 2:
      return pictures::watermelon;
    case 5:
      return pictures::grapes;
    default:
      return std::nullopt;
  }
}

}  // namespace

Event& Picnic::rollOutBlanket(Event& cue) {
  cue.add(hiding(bubble_));  // the last line is done with
  constexpr float kRollTime = 1.1F;
  // The roll lies along the blanket's back edge and rolls towards the front, where the blanket is widest.
  constexpr Vec2 kRolledUp = kBlanket + Vec2{0, 1.5F};
  constexpr Vec2 kRolledOut = kBlanket - Vec2{0, 1.75F};
  constexpr float kFrontWidth = 1.2F;  // of the front edge, to the back
  const Obj blanket = cutOut(meadow_, pictures::blanket, {.at = kBlanket, .lift = -1});
  blanket->get<Image>()->fill = 0;
  blanket->get<Image>()->fillFrom = Image::FillFrom::top;
  const Obj roll = cutOut(meadow_, pictures::blanketRoll, {.name = "roll", .at = kRolledUp, .hidden = true});
  cue.add(activity_, &SceneActivity::ShowObjWithFun, roll);

  const Obj hint = props::strokingHand(meadow_, "swipeHint", kRolledUp, kBlanket - Vec2{0, 1});

  const auto events = blanket->add<ObjAnimControl>();
  const Vec2 size = roll->scale().xy();
  const Vec2 nearlyOut{size.x * kFrontWidth, size.y * 0.7F};
  const Vec2 out{size.x * kFrontWidth, 0};
  const auto unrolling =
      animate(blanket, Clip("unroll")
                           .position(roll, {{0, kRolledUp}, {kRollTime, kRolledOut, Ease::linear}})
                           .scale(roll, {{0, size}, {kRollTime - 0.1F, nearlyOut, Ease::linear}, {kRollTime, out}})
                           .fill(blanket, {{0, 0.05F}, {kRollTime, 1, Ease::linear}})
                           .event(0, callback(events, &ObjAnimControl::PlaySound, kPopShot))
                           .event(kRollTime, callback(events, &ObjAnimControl::GotoNextStep)));

  // A stroke in any direction will do for small hands.
  const auto swipe = hint->add<SwipeControl>();
  swipe->Left = swipe->Right = swipe->Up = swipe->Down = true;
  for (Event* stroke : {&swipe->SwipeLeft, &swipe->SwipeRight, &swipe->SwipeUp, &swipe->SwipeDown}) {
    stroke->add(hiding(hint));
    stroke->add([unrolling] { unrolling->play(); });
  }
  addStroke(roll, remark("Swipe to roll out the blanket!", lines::rollOut, {pictures::blanket}), hint);
  return events->NextStep.emplace_back();
}

Event& Picnic::openBasket(Event& cue) {
  cue.add(hiding(bubble_));  // the last line is done with
  const Obj basket = cutOut(meadow_, pictures::basketShut, {.name = "basket", .at = kBasket, .hidden = true});
  const auto taps = basket->add<MyClickControl>();
  taps->sprs = pictures::basket;
  taps->arrow = activity_->arrow;
  basket->add<Button>()->onClick.add(taps, &MyClickControl::MyClick);

  cue.add(activity_, &SceneActivity::ShowObjWithFun, basket);
  addStep(basket, remark("Tap the basket to open it!", lines::openBasket, {pictures::basket[2]}))
      .add(taps, &MyClickControl::StartClick);
  return taps->OnComplete;
}

// Each treat that is set out unlocks the next, for this picnic and all later ones.
Event& Picnic::setOutTreats(Event& cue) {
  cue.add(hiding(bubble_));  // the last line is done with
  // Each treat has its own place on the blanket beside the basket, in two rows that stay clear of the shelf and of
  // the honey jar's place at the back, so that every one is seen where it lands and none covers another.
  // Each flies there from the basket over none of those set out before it.
  constexpr Vec2 kPlaces[] = {{0, -0.95F},     {1.45F, -0.95F}, {1.2F, -2.1F},
                              {-0.45F, -2.1F}, {2.5F, -2.1F},   {3.8F, -2.1F}};
  constexpr float kOnTheBlanket = 0.85F;
  constexpr float kPitch = 158;
  constexpr Vec2 kCell{152, 152};
  // Clear of the bottom edge, where a wrist rests, and just below the treats that are set out.
  const Obj shelf = group(kStage, {.name = "treats", .at = {0, -3.55F}, .layer = Layer::ui, .hidden = true});
  const Obj tray = group(shelf, {.name = "tray", .scale = 1 / kPixelsPerUnit});
  // The step's place is the first treat's, so that the hand taps there.
  const Obj choices = group(tray, {.name = "choices", .at = {-2.5F * kPitch, 0}});

  const Obj rosette = cutOut(shelf, pictures::rosette, {.at = {5.3F, 7.13F}});
  const auto targets = rosette->add<TargetManager>();
  targets->levelMode = "PicnicTreats";
  targets->texts = {image(rosette, pictures::basketShut, {.size = {110, 80}}),
                    image(rosette, pictures::rosetteStar, {.size = {90, 90}})};
  rosette->add<Button>()->onClick.add(targets, &TargetManager::HidePop);
  ExtensionMethods::VisibleObj(rosette, false);

  const auto enough = wayOn(meadow_, art::ui::buttonTick, "enoughTreats", {0.3F, 1.1F});
  // Its hand waits for the last treat, so that it hurries nobody.
  const Obj hand = enough->object()->find("hand");
  hand->hide();
  for (std::size_t n = 0; n < pictures::treat.size(); ++n) {
    const int row = n < 2 ? 0 : 1;
    Feast::Treat& served = served_.emplace_back();
    if (const auto food = foodOnThePlate(n)) {
      served.plate = sprite(
          meadow_, pictures::plate,
          {.name = "plate" + std::to_string(n), .at = kPlaces[n], .scale = kOnTheBlanket, .lift = row, .hidden = true});
      served.lifted = *food;
    }
    if (n == kJuice) served.sips = {pictures::juiceHalf, pictures::juiceEmpty};
    served.crumbs = kCrumbs[n];
    served.lift = row;
    const Obj treat = sprite(
        meadow_, pictures::treat[n],
        {.name = "served" + std::to_string(n), .at = kPlaces[n], .scale = kOnTheBlanket, .lift = row, .hidden = true});
    served.food = treat;
    Feast::prepare(served, feast_, n);
    const Obj cell = image(choices, art::ui::tile, {.at = {static_cast<float>(n) * kPitch, 0}, .size = kCell});
    const Obj star = image(cell, art::ui::star, {.size = {96, 96}, .hidden = true});
    const auto pick = button(cell, pictures::treat[n],
                             {.name = "treat" + std::to_string(n), .size = sizeOf(pictures::treat[n]) * 88});
    pick->object()->get<Image>()->reach = 24;
    pick->object()->add<Pulsate>();
    pick->onClick.add(hiding(pick->object()));
    pick->onClick.add(showing(star));
    pick->onClick.add([targets, arrow = activity_->arrow, hand] { pointAtNextTreat(targets->btns, arrow, hand); });
    pick->onClick.add(activity_, &SceneActivity::MoveObj, treat);
    pick->onClick.add(activity_, &SceneActivity::PlayParticleSound, kSparkleSound);
    pick->onClick.add(targets, &TargetManager::LevelEndCheck);
    pick->onClick.add(showing(enough->object()));
    targets->btns.push_back(pick->object());
    // A treat that waits its turn is faded behind a wash of the tile, while the one to take next pulses.
    targets->locks.push_back(image(cell, art::ui::tile, {.size = kCell, .alpha = 0.62F}));
  }

  cue.add(activity_, &SceneActivity::ShowObjWithFun, shelf);
  addStep(choices, remark("Pick some tasty treats!", lines::pickTreats, wishes()));
  enough->onClick.add(hiding(enough->object()));
  enough->onClick.add(hiding(shelf));
  return enough->onClick;
}

}  // namespace scenes::picnic
