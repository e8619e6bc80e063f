#include "scenes/playroom/picnic/picnic.h"

#include <memory>

#include "art/ui.h"
#include "game/frame/extension_methods.h"
#include "game/frame/eyes.h"
#include "game/frame/grade_control.h"
#include "scenes/builders.h"
#include "scenes/frame/persistent.h"
#include "scenes/props/hand.h"
#include "scenes/props/screen_buttons.h"
#include "scenes/props/settings.h"
#include "scenes/props/staging.h"

namespace scenes::picnic {
namespace {

constexpr float kWordsPerSecond = 3;

// The lips are drawn over what is held to them, so that each bite goes into the mouth.
Ref<LipControl> mouth(Obj face, const List<Sprite>& frames, float y) {
  const auto lips = cutOut(face, frames[0], {.name = "mouth", .at = {0, y}, .lift = 3})->add<LipControl>();
  lips->isScriptControl = true;
  lips->sprs0 = frames;
  return lips;
}

}  // namespace

Obj cutOut(Obj parent, Sprite picture, Pose pose) {
  pose.scale = pose.scale * (1 / kPixelsPerUnit);
  pose.size = sizeOf(*picture) * kPixelsPerUnit;
  return image(parent, picture, pose);
}

List<Sprite> wishes() {
  List<Sprite> wished;
  for (std::size_t n = 0; n < kWished; ++n) wished.push_back(pictures::treat[n]);
  return wished;
}

Ref<Button> wayOn(Obj parent, Sprite picture, std::string name, Vec2 at) {
  const Obj holder = group(parent, {.name = std::move(name), .at = at, .layer = Layer::ui, .hidden = true});
  sprite(holder, picture, {.scale = 1.2F});
  circle(holder, 1);
  props::handAt(holder, {0.45F, 0.1F});
  return holder->add<Button>();
}

void Picnic::build() {
  layOutMeadow();
  layOutMia();
  layOutTeddy();
  feedTeddy(fetchHoney(setOutTreats(openBasket(rollOutBlanket(chat())))));
  goHome();
}

void Picnic::layOutMeadow() {
  activity_ = group(kStage, {.name = "picnic"})->add<SceneActivity>();
  feast_ = activity_->object()->add<Feast>();
  activity_->isFinalLevel = true;
  activity_->bg = cutOut(kStage, pictures::meadow, {.layer = Layer::backdrop});
  activity_->bgSprs = {pictures::meadow};
  activity_->startPos = group(kStage, {.name = "basketMouth", .at = kBasket + Vec2{0, 0.4F}});
  activity_->moveTime = 0.4F;  // a treat lifted out of the basket is soon where it goes
  activity_->dragParent = group(kStage, {.name = "held", .layer = Layer::ui});
  meadow_ = group(kStage, {.name = "meadow", .layer = Layer::items});

  // What marks the step to tap is a hand that taps it. It waits out of sight until the chat is over.
  guide_ = group(kStage, {.name = "guide", .layer = Layer::particle, .hidden = true});
  activity_->arrow = group(guide_, {.name = "arrow"});
  props::handAt(activity_->arrow, {0.2F, 0.1F});

  bubble_ =
      cutOut(kStage, pictures::speech[0], {.name = "speech", .at = {0, 3.45F}, .layer = Layer::items, .hidden = true});
  // The children who play cannot read yet: each line is spoken, and the bubble shows a picture of what it is about.
  // The words are kept out of sight, where they only time the speaker's mouth.
  speech_ = label(group(bubble_, {.name = "words", .hidden = true}), "", 44, {.size = {790, 130}});
  voice_ = audio(kStage, {}, "voice");

  props::soundFacade();
  const Obj hud = canvas("hud");
  props::homeButton(hud, callback(activity_, &SceneActivity::LoadScene, std::string("selection")));
  props::soundButton(hud);
}

void Picnic::layOutMia() {
  const Obj mia = sprite(meadow_, pictures::miaBody, {.name = "mia", .at = {-6.9F, 0}});
  props::declare(mia, props::StagingKind::face, Rect{{-1.55F, -0.85F}, {1.5F, 1.5F}});  // her hair to her chin
  const auto lids = sprite(mia, pictures::miaLids[0])->add<EyeBlinkControl>();
  lids->isScriptControl = true;
  lids->sprs0 = pictures::miaLids;
  miaLips_ = mouth(mia, pictures::miaMouth, -0.54F);
  // Her right arm, raised to wave until she is given something to eat: from under her sleeve, and her hand over what
  // it holds.
  miasArm_ = mia->add<Arm>();
  miasArm_->upper = sprite(mia, pictures::miaUpperArm, {.name = "miasArm", .at = {0.46F, -1.12F}, .lift = -1});
  miasArm_->fore = sprite(miasArm_->upper, pictures::miaForearm, {.name = "miasHand", .at = {0.6F, 0}, .lift = 5});
  miasArm_->upperLength = 0.6F;
  miasArm_->foreLength = 0.68F;
  miasArm_->reach(kMiaWaves, 0);
}

void Picnic::layOutTeddy() {
  constexpr Vec2 kOffStage{11, kTeddy.y};
  teddy_ = group(meadow_, {.name = "teddy", .at = kOffStage})->add<MyMoveControl>();
  teddy_->startPos = group(meadow_, {.name = "teddyStart", .at = kOffStage});
  teddy_->endPos = group(meadow_, {.name = "teddySeat", .at = kTeddy});
  teddy_->time = 1.2F;
  teddy_->defaultStart = true;

  const Obj bear = sprite(teddy_->object(), pictures::teddyBody, {.name = "bear"});
  props::declare(bear, props::StagingKind::face, Rect{{-1.4F, -0.95F}, {1.45F, 1.3F}});  // his ears to his chin
  Keys<Vec3> hops{{0, {}}};
  for (const float takeOff : {0.F, 0.4F, 0.8F}) {
    hops.push_back({takeOff + 0.2F, {0, 0.5F}, Ease::easeOutQuad});
    hops.push_back({takeOff + 0.4F, {}, Ease::easeInQuad});
  }
  animateOnShow(bear, Clip("hop").position(bear, hops));
  bear->add<EyeClose>()->closeEye = sprite(bear, pictures::teddyLids, {.hidden = true});
  teddyLips_ = mouth(bear, pictures::teddyMouth, -0.58F);
  // His right arm, by his side until he lifts something to eat, his paw over what it holds.
  teddysArm_ = bear->add<Arm>();
  teddysArm_->upper = sprite(bear, pictures::teddyUpperArm, {.name = "teddysArm", .at = {-0.78F, -1.08F}, .lift = 1});
  teddysArm_->fore =
      sprite(teddysArm_->upper, pictures::teddyForearm, {.name = "teddysPaw", .at = {0.55F, 0}, .lift = 3});
  teddysArm_->upperLength = 0.55F;
  teddysArm_->foreLength = 0.56F;
  teddysArm_->reach(kTeddyRests, 0);
  cutOut(bear, pictures::bowTie[0], {.at = {0, -1.1F}})->add<GradeControl>()->mySprs = pictures::bowTie;

  thought_ = bear->add<DreamControl>();
  thought_->dream = cutOut(meadow_, pictures::thought, {.at = {6.7F, 2.1F}, .lift = 1});
  thought_->dreamTxt = label(thought_->dream, "", 46, {.at = {0, -26}, .color = rgb(0xc2366d)});
  // The hearts of the picture say it: the children who play cannot read yet.
  thought_->words = {""};
}

Ref<Typewritter> Picnic::writer(std::string name, List<std::string> texts, List<AudioClip> spoken) {
  const auto made = group(activity_->object(), {.name = std::move(name)})->add<Typewritter>();
  made->Dialogues = std::move(texts);
  made->spokenLines = std::move(spoken);
  made->InfoTxt = speech_;
  made->voice = voice_;
  made->wordsPerSecond = kWordsPerSecond;
  made->StartOnPlay = false;
  return made;
}

Obj Picnic::sign(const List<Sprite>& about) {
  constexpr float kHeight = 140;  // px of the bubble
  constexpr float kGap = 24;
  const Obj made = group(bubble_, {.name = "sign", .at = {0, 6}, .hidden = true});
  List<Vec2> sizes;
  float width = -kGap;
  for (const Sprite picture : about) {
    const Vec2 size = sizeOf(*picture) * (kHeight / sizeOf(*picture).y);
    sizes.push_back(size);
    width += size.x + kGap;
  }
  float x = -width / 2;
  for (std::size_t n = 0; n < about.size(); ++n) {
    image(made, about[n], {.at = {x + (sizes[n].x / 2), 0}, .size = sizes[n]});
    x += sizes[n].x + kGap;
  }
  return made;
}

Callback Picnic::saying(Obj shown) {
  return [bubble = bubble_, shown] {
    for (const Obj other : bubble->children()) {
      if (other->name == shown->name) other->setActive(other == shown);
    }
    bubble->show();
  };
}

Callback Picnic::remark(std::string text, AudioClip spoken, const List<Sprite>& about) {
  return says(miaLips_, pictures::speech[0], std::move(text), spoken, about);
}

Callback Picnic::says(Ref<LipControl> lips, Sprite bubble, std::string text, AudioClip spoken,
                      const List<Sprite>& about) {
  const auto line = writer("remark", {std::move(text)}, {spoken});
  line->lipCtrl = std::move(lips);
  return [said = saying(sign(about)), line, popup = bubble_, bubble] {
    ExtensionMethods::SetSprite(popup, bubble, kPixelsPerUnit, true);
    said();
    line->StartTyping();
  };
}

Event& Picnic::addStep(Obj object, Callback prompt) {
  Event& opening = activity_->activities.emplace_back();
  opening.add(activity_->objs.empty() ? showing(guide_) : Callback(callback(activity_, &SceneActivity::GotoNextstep)));
  opening.add(std::move(prompt));
  activity_->objs.push_back(object);
  return opening;
}

void Picnic::addStroke(Obj object, Callback prompt, Obj hand) {
  Event& opening = addStep(object, std::move(prompt));
  opening.add(hiding(activity_->arrow));
  opening.add(showing(hand));
}

Event& Picnic::chat() {
  constexpr Vec2 kBetweenThem{0, -1.6F};
  const auto talk = writer(
      "chat", {"Hello, Teddy! Let's have a picnic!", "Oh yes! My tummy is rumbling!", "Will you help us get ready?"},
      lines::chat);
  talk->isConversation = true;
  talk->pop = talk->object()->add<Popupchange>();
  talk->pop->type = talk;
  talk->pop->popup = bubble_;
  talk->pop->lips = {miaLips_, teddyLips_};
  talk->pop->popupSpr = pictures::speech;
  talk->pop->characterOrder = {0, 1, 0};
  // Mia asks Teddy to a picnic, Teddy is hungry for treats, and Mia wants the blanket rolled out.
  List<Callback> signs{saying(sign({pictures::basketShut})), saying(sign(wishes())),
                       saying(sign({pictures::blanket, pictures::basketShut}))};
  const auto nextSign = [signs, line = std::make_shared<std::size_t>(0)] {
    if (*line < signs.size()) signs[(*line)++]();
  };
  teddy_->OnComplete.add(nextSign);
  teddy_->OnComplete.add(talk, &Typewritter::StartTyping);

  const auto more = wayOn(meadow_, art::ui::buttonNext, "continue", kBetweenThem);
  more->onClick.add(nextSign);
  more->onClick.add(talk, &Typewritter::StartTyping);
  talk->continueBtn = more->object();
  const auto begin = wayOn(meadow_, art::ui::buttonTick, "begin", kBetweenThem);
  begin->onClick.add(hiding(begin->object()));
  talk->NextBtn = begin->object();
  return begin->onClick;
}

}  // namespace scenes::picnic

void scenes::buildPicnic() {
  picnic::Picnic().build();
}
