// The end of the picnic: the bee makes honey, Teddy gets it, the feast, and the cottage doors open.
#include "art/effects.h"
#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/frame/idle_motion.h"
#include "game/frame/path_anim_control.h"
#include "scenes/frame/persistent.h"
#include "scenes/playroom/picnic/picnic.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/streams.h"

namespace scenes::picnic {
namespace {

constexpr Vec2 kJar{2.9F, -1.1F};
constexpr Vec2 kDoors{3.6F, 0.63F};
// Teddy's jar, at his side.
constexpr Vec2 kBesideTeddy{1, -2.25F};
constexpr float kBesideTeddyScale = 0.8F;

// What falls from each bite, at the mouth.
Ref<ParticleSystem> crumbs() {
  return particles(kStage,
                   {.sprites = {art::effects::grain, art::effects::dot},
                    .area = {0.3F, 0.1F},
                    .direction = -90,
                    .spread = 110,
                    .life = {0.5F, 0.8F},
                    .speed = {0.8F, 1.8F},
                    .gravity = 5,
                    .size = {0.3F, 0.55F},
                    .spin = {-200, 200}},
                   {.name = "crumbs", .layer = Layer::particle});
}

// The hearts of one who is full and happy, rising over the head.
Ref<ParticleSystem> hearts() {
  return particles(kStage,
                   {.sprites = {art::effects::heart, art::effects::heart, art::effects::sparkle},
                    .colors = {rgb(0xff5f9c), rgb(0xff4f6e), rgb(0xff9cc0)},
                    .area = {1.2F, 0.3F},
                    .direction = 90,
                    .spread = 50,
                    .life = {1.4F, 2},
                    .speed = {0.8F, 1.6F},
                    .size = {0.5F, 0.8F},
                    .fade = 0.4F},
                   {.name = "hearts", .layer = Layer::particle});
}

}  // namespace

Event& Picnic::fetchHoney(Event& cue) {
  cue.add(hiding(bubble_));  // the last line is done with
  // The trail's picture runs through these.
  constexpr Vec2 kBeeStart{-4.2F, 0.7F};
  // The flowers stand in the grass behind the blanket, where their stems go down into it.
  constexpr Vec2 kBlossoms[] = {{-0.5F, 0.4F}, {0.35F, 0.15F}, {1.2F, 0.45F}, {2.05F, 0.2F}};
  constexpr float kFlowerSize = 0.75F;
  constexpr float kStem = 1.36F;  // from the foot of a flower's stem to its head, in its picture
  constexpr Vec2 kOverTheJar = kJar + Vec2{0.1F, 1.45F};
  constexpr float kFillTime = 1.6F;
  const Obj trail = cutOut(meadow_, pictures::beeTrail, {.hidden = true});
  // The bee calls at each flower, which springs up where it is and stays, and ends its flight over the jar.
  List<Obj> points;
  for (std::size_t n = 0; n < pictures::flower.size(); ++n) {
    cue.add(activity_, &SceneActivity::ShowObj,
            sprite(meadow_, pictures::flower[n],
                   {.name = "flower",
                    .at = kBlossoms[n] - Vec2{0, kStem * kFlowerSize},
                    .scale = kFlowerSize,
                    .lift = -2,
                    .hidden = true}));
    points.push_back(group(meadow_, {.name = "visit", .at = kBlossoms[n]}));
  }
  points.push_back(group(meadow_, {.name = "overTheJar", .at = kOverTheJar}));
  const Obj jar = sprite(meadow_, pictures::honeyEmpty, {.name = "jar", .at = kJar, .hidden = true});
  cue.add(activity_, &SceneActivity::ShowObj, jar);
  // The honey rises in the jar from the bottom up as the bee lets it run in.
  const Obj filling = cutOut(meadow_, pictures::honey, {.name = "filling", .at = kJar, .lift = 1, .hidden = true});
  filling->get<Image>()->fillFrom = Image::FillFrom::bottom;
  filling->get<Image>()->fill = 0;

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

  // Over the jar she hovers and lets her honey run in, and then rests on the blossom by it.
  const Obj restingBee =
      sprite(meadow_, pictures::bee, {.name = "restingBee", .at = kOverTheJar, .scale = 0.8F, .hidden = true});
  const auto honeyRun = props::stream(restingBee, {0, -0.55F}, {props::Flow::liquid, rgb(0xffb52e), 0.6F});
  props::aim(honeyRun, {.targets = {jar}, .at = {0, 0.35F}, .width = 0.3F, .clearance = 0, .endsCleanly = true});
  const auto events = jar->add<ObjAnimControl>();
  const auto fill = animate(
      jar, Clip("fill")
               .fill(filling, {{0, 0}, {kFillTime, 1, Ease::easeInOutQuad}})
               .position(restingBee, {{kFillTime, kOverTheJar}, {kFillTime + 0.8F, kBlossoms[3] + Vec2{0, 0.55F}}})
               .event(kFillTime, [honeyRun] { honeyRun->stop(); })
               .event(kFillTime + 0.8F, callback(events, &ObjAnimControl::GotoNextStep)));
  flight->Oncomplete.add(hiding(trail));
  flight->Oncomplete.add(activity_, &SceneActivity::ShowObj, restingBee);
  flight->Oncomplete.add(showing(filling));
  flight->Oncomplete.add([honeyRun, fill] {
    honeyRun->play();
    fill->play();
  });
  restingBee->add<Floating>()->floatDistance = 0.12F;
  Event& full = events->NextStep.emplace_back();
  full.add(hiding(jar));
  full.add(hiding(filling));
  full.add(props::starBurst(kStage, kJar), &ParticleSystem::play);

  cue.add(activity_, &SceneActivity::ShowObjWithFun, bee);
  addStep(bee, remark("Tap the bee to make honey!", lines::tapBee, {pictures::bee, pictures::honey}));
  return full;
}

void Picnic::feedTeddy(Event& cue) {
  cue.add(hiding(bubble_));  // the last line is done with
  const Obj honey = sprite(meadow_, pictures::honey, {.at = kJar, .hidden = true});
  circle(honey, 1.1F);
  const auto drag = honey->add<DragEvents>();
  // Where the child let go of it, so that Teddy's jar is taken on from there.
  const auto letGo = std::make_shared<Vec3>();
  drag->began.add(activity_, &SceneActivity::BeginDrag, honey);
  drag->dragged.add(activity_, &SceneActivity::onDrag);
  drag->ended.add([honey, letGo] { *letGo = honey->position(); });
  drag->ended.add(activity_, &SceneActivity::EndDrag);

  const Obj bear = thought_->object();
  // His lap, where the jar sits once he has it, under his chin.
  activity_->dragEndObj = group(bear, {.name = "tummy", .at = {0, -1.9F}});
  activity_->hitValue = 2.3F;
  const Obj hint = props::strokingHand(meadow_, "dragHint", kJar, kTeddy - Vec2{0, 1.9F});
  activity_->hand = hint;
  // After a miss the honey is back on the blanket, and the hand shows the way again.
  drag->ended.add([honey, hint] { hint->setActive(honey->active()); });

  const Obj teddysHoney = sprite(bear, pictures::honey, {.name = "teddysHoney", .at = kBesideTeddy, .hidden = true});
  // Then he opens his honey, and he and Mia eat what the child set out, in turn.
  const auto feast = feast_;
  feast->treats = served_;
  feast->eaters = {{.arm = teddysArm_,
                    .rest = kTeddyRests,
                    .tummy = kTeddysTummy,
                    .lips = teddyLips_,
                    .thought = thought_,
                    .mouthSide = 1,
                    .crumbs = crumbs(),
                    .hearts = hearts()},
                   {.arm = miasArm_,
                    .rest = kMiaWaves,
                    .tummy = kMiasTummy,
                    .lips = miaLips_,
                    .mouthSide = -1,
                    .crumbs = crumbs(),
                    .hearts = hearts()}};
  feast->honey = teddysHoney;
  feast->openHoney = pictures::honeyOpen;
  feast->done.add(activity_, &SceneActivity::GotoNextstep);

  Event& fed = activity_->dropped;
  // The jar goes on from where it was let go to his side, where it stays within his reach.
  fed.add([teddysHoney, letGo] {
    teddysHoney->setPosition(*letGo);
    teddysHoney->show();
    tween::moveTo(teddysHoney, {.position = Vec3{kBesideTeddy.x, kBesideTeddy.y, 0},
                                .time = 0.5F,
                                .ease = Ease::easeInOutQuad,
                                .local = true});
    tween::scaleTo(teddysHoney, {.scale = Vec3{kBesideTeddyScale, kBesideTeddyScale, 1}, .time = 0.5F});
  });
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
  // Full and happy, Teddy thanks them for the picnic while they rub their tummies; then Mia says it is time to go.
  feast_->full.add(says(teddyLips_, pictures::speech[1], "Yum! My tummy is full! Thank you!", lines::full,
                        {pictures::plate, pictures::teddy}));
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
