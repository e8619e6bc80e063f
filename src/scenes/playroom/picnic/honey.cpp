// The end of the picnic: the bee makes honey, Teddy gets it, the feast, and the cottage doors open.
#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/frame/idle_motion.h"
#include "game/frame/path_anim_control.h"
#include "scenes/frame/persistent.h"
#include "scenes/playroom/picnic/picnic.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"

namespace scenes::picnic {
namespace {

constexpr Vec2 kJar{2.9F, -1.1F};
constexpr Vec2 kDoors{3.6F, 0.63F};

}  // namespace

Event& Picnic::fetchHoney(Event& cue) {
  cue.add(hiding(bubble_));  // the last line is done with
  // The trail's picture runs through these.
  constexpr Vec2 kBeeStart{-4.2F, 0.7F};
  constexpr Vec2 kBlossoms[] = {{-2.9F, 1.7F}, {-1.3F, 0.7F}, {-0.1F, 1.6F}, {1.3F, 0.5F}};
  const Obj trail = cutOut(meadow_, pictures::beeTrail, {.hidden = true});
  List<Obj> points;
  for (std::size_t n = 0; n < pictures::blossom.size(); ++n) {
    points.push_back(sprite(meadow_, pictures::blossom[n], {.at = kBlossoms[n], .hidden = true}));
  }
  const Obj jar = group(meadow_, {.name = "jar", .at = kJar + Vec2{0, 0.5F}, .hidden = true});
  sprite(jar, pictures::honeyEmpty, {.at = {0, -0.5F}});
  points.push_back(jar);
  for (const Obj point : points) cue.add(activity_, &SceneActivity::ShowObj, point);

  const Obj bee = group(meadow_, {.name = "bee", .at = kBeeStart, .hidden = true});
  const Obj body = sprite(bee, pictures::bee, {.name = "body"});
  animateOnShow(body, Clip("hover").position(body, {{0, {}}, {0.35F, {0, 0.14F}}, {0.7F, {}}}).looping());
  circle(bee, 1.1F);
  const auto flight = bee->add<PathAnimControl>();
  flight->poses = points;
  flight->line = trail;
  flight->animSpeed = 3;
  flight->soundId = kSparkleSound;
  const auto send = bee->add<Button>();
  send->onClick.add([bee] { ExtensionMethods::EnableDrag(bee, false); });
  send->onClick.add(hiding(activity_->arrow));
  send->onClick.add(flight, &PathAnimControl::StartAnimation);

  const Obj restingBee =
      sprite(meadow_, pictures::bee, {.name = "restingBee", .at = {0.7F, 0.9F}, .scale = 0.8F, .hidden = true});
  restingBee->add<Floating>()->floatDistance = 0.12F;
  flight->Oncomplete.add(hiding(trail));
  flight->Oncomplete.add(hiding(jar));
  flight->Oncomplete.add(activity_, &SceneActivity::ShowObj, restingBee);
  flight->Oncomplete.add(props::starBurst(kStage, kJar), &ParticleSystem::play);

  cue.add(activity_, &SceneActivity::ShowObjWithFun, bee);
  addStep(bee, remark("Tap the bee to make honey!", lines::tapBee, {pictures::bee, pictures::honey}));
  return flight->Oncomplete;
}

void Picnic::feedTeddy(Event& cue) {
  cue.add(hiding(bubble_));  // the last line is done with
  const Obj honey = sprite(meadow_, pictures::honey, {.at = kJar, .hidden = true});
  circle(honey, 1.1F);
  const auto drag = honey->add<DragEvents>();
  drag->began.add(activity_, &SceneActivity::BeginDrag, honey);
  drag->dragged.add(activity_, &SceneActivity::onDrag);
  drag->ended.add(activity_, &SceneActivity::EndDrag);

  const Obj bear = thought_->object();
  // His lap, where the jar sits once he has it, under his chin.
  activity_->dragEndObj = group(bear, {.name = "tummy", .at = {0, -1.9F}});
  activity_->hitValue = 2.3F;
  const Obj hint = props::strokingHand(meadow_, "dragHint", kJar, kTeddy - Vec2{0, 1.9F});
  activity_->hand = hint;
  // After a miss the honey is back on the blanket, and the hand shows the way again.
  drag->ended.add([honey, hint] { hint->setActive(honey->active()); });

  const Obj teddysHoney =
      sprite(bear, pictures::honey, {.name = "teddysHoney", .at = {1, -2.25F}, .scale = 0.7F, .hidden = true});
  // Then he opens his honey, and he and Mia eat what the child set out, in turn.
  const auto feast = feast_;
  feast->treats = served_;
  feast->eaters = {{teddyLips_->object(), teddyLips_, thought_}, {miaLips_->object(), miaLips_, {}}};
  feast->honey = teddysHoney;
  feast->openHoney = pictures::honeyOpen;
  feast->done.add(activity_, &SceneActivity::GotoNextstep);

  Event& fed = activity_->dropped;
  fed.add(activity_, &SceneActivity::ShowObj, teddysHoney);
  fed.add([hop = bear->get<Animation>()] { hop->play(); });
  fed.add(thought_, &DreamControl::ShowDream);
  fed.add(hiding(bubble_));
  fed.add(feast, &Feast::begin);

  cue.add(activity_, &SceneActivity::ShowObjWithFun, honey);
  addStroke(honey, remark("Give the honey to Teddy!", lines::feedTeddy, {pictures::honey, pictures::teddy}), hint);
}

void Picnic::goHome() {
  const auto confetti = props::confettiRain(kStage);
  confetti->playOnShow = true;
  confetti->object()->hide();
  activity_->winParticle = confetti->object();
  feast_->done.add(
      remark("What a lovely picnic! Let's go home.", lines::goHome, {pictures::door[0], pictures::door[1]}));

  // Each door draws back towards its hinge.
  const Obj left = cutOut(kStage, pictures::door[0], {.at = kDoors - Vec2{0.36F, 0}, .layer = Layer::backdrop});
  const Obj right = cutOut(kStage, pictures::door[1], {.at = kDoors + Vec2{0.36F, 0}, .layer = Layer::backdrop});
  right->get<Image>()->fillFrom = Image::FillFrom::right;
  activity_->Doors = {left, right};

  const auto enter = wayOn(meadow_, art::ui::buttonPlay, "goHome", kDoors - Vec2{0, 1.6F});
  enter->onClick.add(hiding(enter->object()));
  enter->onClick.add(activity_, &SceneActivity::opendoor);
  activity_->nextBtn = enter->object();
}

}  // namespace scenes::picnic
