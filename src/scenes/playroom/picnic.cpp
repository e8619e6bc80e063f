// The picnic. Mia and Teddy chat; the child rolls out the blanket, opens the basket, sets out treats, sends the bee for
// honey and gives it to Teddy; then the cottage doors open. Every step is spoken, and pointed at.
#include "art/picnic.h"

#include "art/ui.h"
#include "game/frame/dialogue.h"
#include "game/frame/dream_control.h"
#include "game/frame/extension_methods.h"
#include "game/frame/eyes.h"
#include "game/frame/grade_control.h"
#include "game/frame/idle_motion.h"
#include "game/frame/path_anim_control.h"
#include "game/frame/scene_activity.h"
#include "game/frame/sequence_controls.h"
#include "game/frame/swipe_control.h"
#include "game/frame/target_manager.h"
#include "scenes/builders.h"
#include "scenes/frame/persistent.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/props/screen_buttons.h"
#include "scenes/props/settings.h"
#include "sound/picnic.h"

namespace scenes {
namespace {

namespace pictures = art::picnic;
namespace lines = sound::picnic;

// Places in the meadow's units. The chapters share them, so a thing can vanish and its successor
// stand in the same spot: kJar sets the empty jar, the star burst, the full honey and the start of
// the dragging hint.
constexpr Vec2 kTeddy{6.7F, -0.9F};
constexpr Vec2 kBlanket{0, -2.75F};
constexpr Vec2 kBasket{-2.6F, -1.1F};
constexpr Vec2 kJar{2.9F, -1.6F};
constexpr Vec2 kDoors{3.6F, 0.63F};
constexpr float kWordsPerSecond = 3;

// An image that stands in the meadow among the sprites, at their size: its own units are the picture's px.
Obj cutOut(Obj parent, Sprite picture, Pose pose = {}) {
  // The scale is divided by kPixelsPerUnit and the size multiplied by it, so the picture comes out
  // at its sprite size times the caller's scale. Children placed inside it are therefore laid out
  // in px, like the speech label of 790 by 130. A size given in the pose is overwritten.
  pose.scale = pose.scale * (1 / kPixelsPerUnit);
  pose.size = sizeOf(*picture) * kPixelsPerUnit;
  return image(parent, picture, pose);
}

// A round button under a pointing hand, hidden until it is the way on.
Ref<Button> wayOn(Obj parent, Sprite picture, std::string name, Vec2 at) {
  // The picture, the touch circle and the hand all hang from the holder, so showing or hiding this
  // one object switches the whole button. Callers reach it through the returned button's object().
  const Obj holder = group(parent, {.name = std::move(name), .at = at, .layer = Layer::ui, .hidden = true});
  sprite(holder, picture, {.scale = 1.2F});
  circle(holder, 1);
  props::handAt(holder, {0.45F, 0.1F});
  return holder->add<Button>();
}

// The handle is captured by value, so the callback can run long after the builder's local
// variables are gone.
Callback showing(Obj object) {
  return [object] { object->show(); };
}

Callback hiding(Obj object) {
  return [object] { object->hide(); };
}

// Builds the story in the order in which it is told. Each chapter takes its cue from the one before, and returns the
// event that is the cue for the next.
class Picnic {
 public:
  // The three layouts come first because the chapters use the activity, the lips and the thought
  // made there. The nested calls run from the inside out, chat first, so addStep is called in the
  // order of the story. goHome comes last and adds Mia's farewell to the same drop event that
  // feedTeddy has already filled.
  void build() {
    layOutMeadow();
    layOutMia();
    layOutTeddy();
    feedTeddy(fetchHoney(setOutTreats(openBasket(rollOutBlanket(chat())))));
    goHome();
  }

 private:
  void layOutMeadow();
  void layOutMia();
  void layOutTeddy();
  Event& chat();
  Event& rollOutBlanket(Event& cue);
  Event& openBasket(Event& cue);
  Event& setOutTreats(Event& cue);
  Event& fetchHoney(Event& cue);
  void feedTeddy(Event& cue);
  void goHome();

  // Each call makes a separate writer, but all of them write into the one speech_ label and speak
  // through the one voice_.
  Ref<Typewritter> writer(std::string name, List<std::string> texts, List<AudioClip> spoken);
  Callback remark(std::string text, AudioClip spoken);
  Event& addStep(Obj object, Callback prompt);

  Ref<SceneActivity> activity_;
  Obj meadow_;
  Obj guide_;
  Ref<LipControl> miaLips_, teddyLips_;
  Ref<MyMoveControl> teddy_;
  Ref<DreamControl> thought_;
  Ref<Text> speech_;
  Ref<AudioSource> voice_;
};

// The list must hold at least one frame, since the first one gives the mouth its picture and size.
// The height y is in the face's own units, not in px.
Ref<LipControl> mouth(Obj face, const List<Sprite>& frames, float y) {
  const auto lips = cutOut(face, frames[0], {.name = "mouth", .at = {0, y}})->add<LipControl>();
  lips->isScriptControl = true;
  lips->sprs0 = frames;
  return lips;
}

void Picnic::layOutMeadow() {
  // Made before anything else: the other builders hang their callbacks, steps and writers on this
  // activity.
  activity_ = group(kStage, {.name = "picnic"})->add<SceneActivity>();
  activity_->isFinalLevel = true;
  activity_->bg = cutOut(kStage, pictures::meadow, {.layer = Layer::backdrop});
  activity_->bgSprs = {pictures::meadow};
  activity_->startPos = group(kStage, {.name = "basketMouth", .at = kBasket + Vec2{0, 0.4F}});
  activity_->moveTime = 0.8F;
  activity_->dragParent = group(kStage, {.name = "held", .layer = Layer::ui});
  meadow_ = group(kStage, {.name = "meadow", .layer = Layer::items});

  // The arrow waits out of sight until the chat is over.
  guide_ = group(kStage, {.name = "guide", .layer = Layer::particle, .hidden = true});
  // The arrow has two switches. The guide above it is shown once, by the first step, while the
  // steps hide the arrow itself when the child acts. Hiding the guide instead would leave nothing
  // to show it again after the first step.
  activity_->arrow = group(guide_, {.name = "arrow"});
  const Obj tip = sprite(activity_->arrow, art::ui::arrow, {.scale = 0.85F, .angle = -90});
  // The last key equals the first, so the loop has no jump: the tip dips from 1.7 to 1.35 above
  // the arrow's place and is back at 0.8 seconds.
  animateOnShow(tip, Clip("bob").position(tip, {{0, {0, 1.7F}}, {0.4F, {0, 1.35F}}, {0.8F, {0, 1.7F}}}).looping());

  const Obj bubble =
      cutOut(kStage, pictures::speech[0], {.name = "speech", .at = {0, 3.45F}, .layer = Layer::items, .hidden = true});
  speech_ = label(bubble, "", 44, {.size = {790, 130}, .color = rgb(0x7a4a8c)});
  voice_ = audio(kStage, {}, "voice");

  props::soundFacade();
  const Obj hud = canvas("hud");
  props::homeButton(hud, callback(activity_, &SceneActivity::LoadScene, std::string("selection")));
  props::soundButton(hud);
}

void Picnic::layOutMia() {
  const Obj mia = sprite(meadow_, pictures::mia, {.at = {-6.9F, 0}});
  const auto lids = sprite(mia, pictures::miaLids[0])->add<EyeBlinkControl>();
  lids->isScriptControl = true;
  lids->sprs0 = pictures::miaLids;
  miaLips_ = mouth(mia, pictures::miaMouth, -0.54F);
}

void Picnic::layOutTeddy() {
  // The height is that of his seat, so the walk is level: from 11 to 6.7, which is 4.3 units in
  // 1.2 seconds.
  constexpr Vec2 kOffStage{11, kTeddy.y};
  teddy_ = group(meadow_, {.name = "teddy", .at = kOffStage})->add<MyMoveControl>();
  teddy_->startPos = group(meadow_, {.name = "teddyStart", .at = kOffStage});
  teddy_->endPos = group(meadow_, {.name = "teddySeat", .at = kTeddy});
  teddy_->time = 1.2F;
  teddy_->defaultStart = true;

  // The bear is a child of the object that travels. The hop moves the bear within its parent while
  // the parent slides to the seat, so the two movements add up instead of overwriting each other.
  const Obj bear = sprite(teddy_->object(), pictures::teddy, {.name = "bear"});
  // Three hops of 0.4 seconds each, up for 0.2 and down for 0.2. The last takes off at 0.8 and
  // lands at 1.2, just when the walk ends; a change to the walking time needs a change here too.
  Keys<Vec3> hops{{0, {}}};
  for (const float takeOff : {0.F, 0.4F, 0.8F}) {
    hops.push_back({takeOff + 0.2F, {0, 0.5F}, Ease::easeOutQuad});
    hops.push_back({takeOff + 0.4F, {}, Ease::easeInQuad});
  }
  animateOnShow(bear, Clip("hop").position(bear, hops));
  bear->add<EyeClose>()->closeEye = sprite(bear, pictures::teddyLids, {.hidden = true});
  teddyLips_ = mouth(bear, pictures::teddyMouth, -0.58F);
  cutOut(bear, pictures::bowTie[0], {.at = {0, -1.1F}})->add<GradeControl>()->mySprs = pictures::bowTie;

  thought_ = bear->add<DreamControl>();
  // The cloud hangs from the meadow, not from the bear, so it stays still while he hops. Its x is
  // that of his seat.
  thought_->dream = cutOut(meadow_, pictures::thought, {.at = {6.7F, 2.1F}, .lift = 1});
  thought_->dreamTxt = label(thought_->dream, "", 46, {.at = {0, -26}, .color = rgb(0xc2366d)});
  thought_->words = {"Yum!", "Mmm!", "Tasty!"};
}

Ref<Typewritter> Picnic::writer(std::string name, List<std::string> texts, List<AudioClip> spoken) {
  const auto made = group(activity_->object(), {.name = std::move(name)})->add<Typewritter>();
  made->Dialogues = std::move(texts);
  made->spokenLines = std::move(spoken);
  made->InfoTxt = speech_;
  made->voice = voice_;
  made->wordsPerSecond = kWordsPerSecond;
  // Nothing is typed until some event calls StartTyping, which is how each chapter decides when
  // its words come.
  made->StartOnPlay = false;
  return made;
}

// One line of Mia's.
Callback Picnic::remark(std::string text, AudioClip spoken) {
  // The writer is made now, while the scene is built; the returned callback merely starts it, and
  // so can be hung on any event.
  const auto line = writer("remark", {std::move(text)}, {spoken});
  line->lipCtrl = miaLips_;
  return callback(line, &Typewritter::StartTyping);
}

// Makes the object the next step. Returns the link of the chain that opens it; adding another step ends that reference.
Event& Picnic::addStep(Obj object, Callback prompt) {
  Event& opening = activity_->activities.emplace_back();
  // The first step shows the guide, as there is no earlier step to leave; later ones move the
  // activity on. With no objects yet, the blanket's link gets showing(guide_); the basket's finds
  // one object and gets GotoNextstep. The test has to come before the object is added below, or
  // the first step would count as a later one.
  opening.add(activity_->objs.empty() ? showing(guide_) : Callback(callback(activity_, &SceneActivity::GotoNextstep)));
  opening.add(std::move(prompt));
  // One link and one object are added per call, so the same index in both lists means the same
  // step.
  activity_->objs.push_back(object);
  return opening;
}

Event& Picnic::chat() {
  constexpr Vec2 kBetweenThem{0, -1.6F};
  const auto talk = writer(
      "chat", {"Hello, Teddy! Let's have a picnic!", "Oh yes! My tummy is rumbling!", "Will you help us get ready?"},
      lines::chat);
  talk->EnableSound = true;
  talk->TypeSoundIndex = kTypeShot;
  talk->isConversation = true;
  talk->pop = talk->object()->add<Popupchange>();
  talk->pop->type = talk;
  talk->pop->popup = speech_->object()->parent();
  talk->pop->lips = {miaLips_, teddyLips_};
  talk->pop->popupSpr = pictures::speech;
  // One entry for each line of the chat, choosing from the lips above: Mia, then Teddy, then Mia
  // again.
  talk->pop->characterOrder = {0, 1, 0};
  // The talk begins when Teddy has arrived. The continue button calls the same StartTyping to go
  // on with it.
  teddy_->OnComplete.add(talk, &Typewritter::StartTyping);

  const auto more = wayOn(meadow_, art::ui::buttonNext, "continue", kBetweenThem);
  more->onClick.add(talk, &Typewritter::StartTyping);
  talk->continueBtn = more->object();
  const auto begin = wayOn(meadow_, art::ui::buttonTick, "begin", kBetweenThem);
  begin->onClick.add(hiding(begin->object()));
  talk->NextBtn = begin->object();
  // The event belongs to the button in the scene, so the reference stays good after the local
  // handle has gone.
  return begin->onClick;
}

Event& Picnic::rollOutBlanket(Event& cue) {
  constexpr float kRollTime = 1.1F;
  constexpr Vec2 kRolledUp = kBlanket - Vec2{4.4F, 0};
  constexpr Vec2 kRolledOut = kBlanket + Vec2{4.9F, 0};
  const Obj blanket = cutOut(meadow_, pictures::blanket, {.at = kBlanket, .lift = -1});
  // An empty fill keeps the blanket out of sight while its object stays active, ready to carry the
  // unrolling animation.
  blanket->get<Image>()->fill = 0;
  const Obj roll = sprite(meadow_, pictures::blanketRoll, {.at = kRolledUp, .hidden = true});
  cue.add(activity_, &SceneActivity::ShowObjWithFun, roll);

  const Obj hint = props::strokingHand(meadow_, "swipeHint", kRolledUp, kBlanket + Vec2{2, 0});

  const auto events = blanket->add<ObjAnimControl>();
  // The roll travels 9.3 units, from 4.4 left of the blanket's middle to 4.9 right of it, while
  // the blanket fills behind it at a steady rate. The roll thins to half its width by 1.0 second
  // and to nothing at 1.1, when the blanket is full. The event at that moment leads to the next
  // chapter, so it must stay at the end of the clip.
  const auto unrolling = animate(
      blanket, Clip("unroll")
                   .position(roll, {{0, kRolledUp}, {kRollTime, kRolledOut, Ease::linear}})
                   .scale(roll, {{0, {1, 1}}, {kRollTime - 0.1F, {0.5F, 0.9F}, Ease::linear}, {kRollTime, {0, 0.9F}}})
                   .fill(blanket, {{0, 0.05F}, {kRollTime, 1, Ease::linear}})
                   .event(0, callback(events, &ObjAnimControl::PlaySound, kPopShot))
                   .event(kRollTime, callback(events, &ObjAnimControl::GotoNextStep)));

  // A stroke in any direction will do for small hands.
  const auto swipe = hint->add<SwipeControl>();
  swipe->Left = swipe->Right = swipe->Up = swipe->Down = true;
  // All four directions get the same three callbacks: the hint and the arrow go away and the
  // blanket unrolls.
  for (Event* stroke : {&swipe->SwipeLeft, &swipe->SwipeRight, &swipe->SwipeUp, &swipe->SwipeDown}) {
    stroke->add(hiding(hint));
    stroke->add(hiding(activity_->arrow));
    stroke->add([unrolling] { unrolling->play(); });
  }
  addStep(roll, remark("Swipe to roll out the blanket!", lines::rollOut)).add(showing(hint));
  // The entry added here is the cue for the basket, reached through the GotoNextStep event at the
  // end of the clip.
  return events->NextStep.emplace_back();
}

Event& Picnic::openBasket(Event& cue) {
  const Obj basket = cutOut(meadow_, pictures::basketShut, {.name = "basket", .at = kBasket, .hidden = true});
  const auto taps = basket->add<MyClickControl>();
  taps->sprs = pictures::basket;
  taps->arrow = activity_->arrow;
  basket->add<Button>()->onClick.add(taps, &MyClickControl::MyClick);

  cue.add(activity_, &SceneActivity::ShowObjWithFun, basket);
  // The link of this step both speaks the prompt and calls StartClick on the basket.
  addStep(basket, remark("Tap the basket to open it!", lines::openBasket)).add(taps, &MyClickControl::StartClick);
  return taps->OnComplete;
}

// Each treat that is set out unlocks the next, for this picnic and all later ones.
Event& Picnic::setOutTreats(Event& cue) {
  // Two places in the upper row and four in the lower, one for each treat by index. A seventh
  // treat picture would need a seventh place, or the loop below would read past the end.
  constexpr Vec2 kPlaces[] = {{-0.2F, -1.8F}, {1.35F, -1.8F}, {-2.7F, -3.3F},
                              {-0.9F, -3.3F}, {0.9F, -3.3F},  {2.7F, -3.3F}};
  // The distance between the middles of neighbouring tiles, in px. The row starts at -2.5 * 170 =
  // -425, so six tiles run from -425 to 425 and sit centred on the tray; another number of treats
  // needs another start.
  constexpr float kPitch = 170;
  const Obj shelf = group(kStage, {.name = "treats", .at = {0, 1.45F}, .layer = Layer::ui, .hidden = true});
  const Obj tray = slicedImage(shelf, art::ui::panel, 80, {.scale = 1 / kPixelsPerUnit, .size = {1090, 230}});
  // The step's place is the first treat's, so that the arrow points there.
  const Obj choices = group(tray, {.name = "choices", .at = {-2.5F * kPitch, 0}});

  const Obj rosette = cutOut(shelf, pictures::rosette, {.at = {7.9F, 0.2F}, .scale = 1.1F});
  const auto targets = rosette->add<TargetManager>();
  targets->levelMode = "PicnicTreats";
  targets->texts = {image(rosette, pictures::basketShut, {.size = {110, 80}}),
                    image(rosette, pictures::rosetteStar, {.size = {90, 90}})};
  rosette->add<Button>()->onClick.add(targets, &TargetManager::HidePop);
  ExtensionMethods::VisibleObj(rosette, false);

  const auto enough = wayOn(meadow_, art::ui::buttonTick, "enoughTreats", {6.4F, 1.45F});
  // Its hand waits for the last treat, so that it hurries nobody.
  const Obj hand = enough->object()->find("hand");
  hand->hide();
  for (std::size_t n = 0; n < pictures::treat.size(); ++n) {
    const Obj treat = sprite(meadow_, pictures::treat[n], {.at = kPlaces[n], .hidden = true});
    const Obj cell = image(choices, art::ui::tile, {.at = {static_cast<float>(n) * kPitch, 0}, .size = {162, 166}});
    const auto pick = button(cell, pictures::treat[n],
                             {.name = "treat" + std::to_string(n), .size = sizeOf(pictures::treat[n]) * 88});
    pick->object()->get<Image>()->reach = 24;
    pick->object()->add<Pulsate>();
    // The button goes but its tile stays, so the row keeps its shape and the same treat cannot be
    // picked twice.
    pick->onClick.add(hiding(pick->object()));
    pick->onClick.add(hiding(activity_->arrow));
    pick->onClick.add(activity_, &SceneActivity::MoveObj, treat);
    pick->onClick.add(activity_, &SceneActivity::PlayParticleSound, kSparkleSound);
    pick->onClick.add(targets, &TargetManager::LevelEndCheck);
    // The tick appears with the first treat picked, so the child may stop at one or go on to all
    // six.
    pick->onClick.add(showing(enough->object()));
    // Buttons and locks are added in the same turn of the loop, so the same index in both lists
    // means the same treat.
    targets->btns.push_back(pick->object());
    targets->locks.push_back(image(cell, art::ui::lock, {.at = {40, -34}, .size = {67, 82}}));
  }
  // Needs the filled list, and so comes after the loop. The tick is already shown by then; this
  // adds the hand that points at it.
  targets->btns.back()->get<Button>()->onClick.add(showing(hand));

  cue.add(activity_, &SceneActivity::ShowObjWithFun, shelf);
  addStep(choices, remark("Pick some tasty treats!", lines::pickTreats));
  enough->onClick.add(hiding(enough->object()));
  enough->onClick.add(hiding(shelf));
  return enough->onClick;
}

Event& Picnic::fetchHoney(Event& cue) {
  // The trail's picture runs through these.
  constexpr Vec2 kBeeStart{-4.2F, 0.7F};
  constexpr Vec2 kBlossoms[] = {{-2.9F, 1.7F}, {-1.5F, 0.5F}, {-0.1F, 1.6F}, {1.3F, 0.3F}};
  const Obj trail = cutOut(meadow_, pictures::beeTrail, {.hidden = true});
  List<Obj> points;
  // The blossoms go in from left to right and the jar is added after them, because the order of
  // the points is the order of the flight. Each blossom picture needs its place in kBlossoms.
  for (std::size_t n = 0; n < pictures::blossom.size(); ++n) {
    points.push_back(sprite(meadow_, pictures::blossom[n], {.at = kBlossoms[n], .hidden = true}));
  }
  // The jar's object is 0.5 above kJar and its picture 0.5 below the object, so the picture stands
  // at kJar while the point on the path is higher, at (2.9, -1.1), and the bee ends over the jar,
  // not in its middle.
  const Obj jar = group(meadow_, {.name = "jar", .at = kJar + Vec2{0, 0.5F}, .hidden = true});
  sprite(jar, pictures::honeyEmpty, {.at = {0, -0.5F}});
  points.push_back(jar);
  for (const Obj point : points) cue.add(activity_, &SceneActivity::ShowObj, point);

  const Obj bee = group(meadow_, {.name = "bee", .at = kBeeStart, .hidden = true});
  // The hovering moves the body inside the bee, leaving the bee's own position free for the
  // flight.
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
      sprite(meadow_, pictures::bee, {.name = "restingBee", .at = {1.1F, 0.5F}, .scale = 0.8F, .hidden = true});
  restingBee->add<Floating>()->floatDistance = 0.12F;
  // The end of the flight is also the cue for feedTeddy, which shows the full honey at kJar. The
  // empty jar is hidden here so that the two do not stand in one place.
  flight->Oncomplete.add(hiding(trail));
  flight->Oncomplete.add(hiding(jar));
  flight->Oncomplete.add(activity_, &SceneActivity::ShowObj, restingBee);
  flight->Oncomplete.add(props::starBurst(kStage, kJar), &ParticleSystem::play);

  cue.add(activity_, &SceneActivity::ShowObjWithFun, bee);
  addStep(bee, remark("Tap the bee to make honey!", lines::tapBee));
  return flight->Oncomplete;
}

void Picnic::feedTeddy(Event& cue) {
  const Obj honey = sprite(meadow_, pictures::honey, {.at = kJar, .hidden = true});
  circle(honey, 1.1F);
  const auto drag = honey->add<DragEvents>();
  drag->began.add(activity_, &SceneActivity::BeginDrag, honey);
  drag->dragged.add(activity_, &SceneActivity::onDrag);
  drag->ended.add(activity_, &SceneActivity::EndDrag);

  // The thought was added to the bear itself, so its object is the bear. The tummy and the honey
  // he receives hang from him and hop along.
  const Obj bear = thought_->object();
  activity_->dragEndObj = group(bear, {.name = "tummy", .at = {0, -0.9F}});
  activity_->hitValue = 2.3F;
  const Obj hint = props::strokingHand(meadow_, "dragHint", kJar, kTeddy - Vec2{0, 1.6F});
  activity_->hand = hint;

  // A reference to the activity's own event, not a copy: goHome adds Mia's last words to the same
  // one.
  Event& fed = activity_->dropped;
  fed.add(hiding(activity_->arrow));
  fed.add(activity_, &SceneActivity::ShowObj,
          sprite(bear, pictures::honey, {.name = "teddysHoney", .at = {0, -2.05F}, .scale = 0.85F, .hidden = true}));
  // The animation is looked up while the scene is built, so layOutTeddy must already have given
  // the bear its hop.
  fed.add([hop = bear->get<Animation>()] { hop->play(); });
  fed.add(thought_, &DreamControl::ShowDream);
  // No later addStep follows to move the activity on, so this last step does it itself.
  fed.add(activity_, &SceneActivity::GotoNextstep);

  cue.add(activity_, &SceneActivity::ShowObjWithFun, honey);
  addStep(honey, remark("Give the honey to Teddy!", lines::feedTeddy)).add(showing(hint));
}

void Picnic::goHome() {
  const auto confetti = props::confettiRain(kStage);
  // The confetti starts when it is shown, so it is hidden here and handed to the activity as its
  // winning effect.
  confetti->playOnShow = true;
  confetti->object()->hide();
  activity_->winParticle = confetti->object();
  activity_->dropped.add(remark("What a lovely picnic! Let's go home.", lines::goHome));

  // Each door draws back towards its hinge.
  const Obj left = cutOut(kStage, pictures::door[0], {.at = kDoors - Vec2{0.36F, 0}, .layer = Layer::backdrop});
  const Obj right = cutOut(kStage, pictures::door[1], {.at = kDoors + Vec2{0.36F, 0}, .layer = Layer::backdrop});
  right->get<Image>()->fillFrom = Image::FillFrom::right;
  activity_->Doors = {left, right};

  const auto enter = wayOn(meadow_, art::ui::buttonPlay, "goHome", kDoors - Vec2{0, 1.6F});
  enter->onClick.add(hiding(enter->object()));
  enter->onClick.add(activity_, &SceneActivity::opendoor);
  // The button is hidden by wayOn, and nothing here shows it: that is left to the activity, which
  // receives it as nextBtn.
  activity_->nextBtn = enter->object();
}

}  // namespace

void buildPicnic() {
  // The builder is gone once this statement ends. What it made lives on in the scene, so a
  // callback must capture the handles it needs by value, and never the builder itself.
  Picnic().build();
}

}  // namespace scenes
