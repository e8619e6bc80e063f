// The toy shop: two pictures on the wall that lead to the picnic and to the outfit, and toys on the counter that make
// their noise when they are tapped. All toys but the duck come wrapped as presents, which a rewarded ad opens.
#include <string>

#include "art/dishes.h"
#include "art/people.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/ads/item_lock.h"
#include "game/frame/menu_manager.h"
#include "game/frame/switch_scene.h"
#include "scenes/builders.h"
#include "scenes/props/ads.h"
#include "scenes/props/dialog.h"
#include "scenes/props/effects.h"
#include "scenes/props/screen_buttons.h"
#include "scenes/props/settings.h"
#include "sound/fx.h"
#include "sound/shop.h"

namespace scenes {
namespace {

constexpr float kPictureY = 104;
constexpr float kCounterY = -274;

void layOutRoom() {
  const Obj room = group(kStage, {.name = "room", .layer = Layer::backdrop});
  sprite(room, art::shop::backdrop);
  const Obj chef = sprite(room, art::people::chef, {.at = {-6.7F, -0.2F}});
  // She sways for four seconds in every ten and stands still in between, since she is large to draw again.
  animateOnShow(chef, Clip("sway").angle(chef, {{0, -1.5F}, {2, 1.5F}, {4, -1.5F}}).lasting(10).looping());
  sprite(room, art::shop::counter, {.at = {0, -2.4F}});
}

// The chef greets the child. She has one voice, so that a new line cuts the last one short.
Ref<AudioSource> shopkeepersVoice() {
  const Ref<AudioSource> voice = audio(kStage, sound::shop::welcome, "voice");
  voice->playOnShow = true;
  return voice;
}

void addEntry(Ref<MenuManager> menu, const std::string& name, Sprite picture, float x) {
  const int index = menu->btns.count();
  const Ref<Button> entry = button(menu->object(), art::shop::card.at(index), {.name = name, .at = {x, kPictureY}});
  entry->onClick.add(menu, &MenuManager::LoadLevel, index);
  image(entry->object(), picture, {.at = {0, -4}});

  const Obj lock = group(entry->object(), {.name = "lock", .at = {0, -4}});
  image(lock, art::shop::frosting);
  image(lock, art::ui::lock, {.scale = 1.15F});

  menu->btns.push_back(entry->object());
  menu->locks.push_back(lock);
  menu->levelNames.push_back("playroom/" + name);
}

// A locked picture lets presses through. The wall behind it says what opens it, and the picnic's picture waves.
void explainLock(Obj wall, Obj picnic, Ref<AudioSource> voice) {
  Event& press = wall->add<Button>()->onClick;
  press.add([voice, line = AudioClip(sound::shop::picnicFirst)] {
    voice->clip = line;
    voice->play();
  });
  const auto wave = animate(picnic, Clip("wave").angle(picnic, {{0, 0}, {0.2F, 7}, {0.6F, -7}, {1, 7}, {1.3F, 0}}));
  press.add([wave] { wave->play(); });
}

// The pictures hop in turn, now and then, to be tapped; in between they hang still, since they are large to draw again.
void hopInTurn(Obj menu, const List<Obj>& pictures) {
  constexpr float kFirstHop = 1.5F;
  constexpr float kNextHop = 3;
  constexpr float kHeight = 14;
  Clip hops("hop");
  float start = kFirstHop;
  for (const Obj& picture : pictures) {
    const Vec3 rest = picture->localPosition();
    const Vec3 up = rest + Vec3{0, kHeight};
    const Vec3 bounce = rest + Vec3{0, kHeight / 4};
    hops.position(picture, {{0, rest},
                            {start, rest},
                            {start + 0.2F, up, Ease::easeOutQuad},
                            {start + 0.4F, rest, Ease::easeInQuad},
                            {start + 0.52F, bounce, Ease::easeOutQuad},
                            {start + 0.64F, rest, Ease::easeInQuad}});
    start += kNextHop;
  }
  animateOnShow(menu, hops.lasting(start).looping());
}

void layOutMenu(Obj screen) {
  const Ref<MenuManager> menu = group(screen, {.name = "menu"})->add<MenuManager>();
  constexpr float kOutfitX = 190;
  const Obj wall =
      image(menu->object(), {}, {.name = "wall", .at = {kOutfitX, kPictureY}, .size = {250, 230}, .alpha = 0});
  addEntry(menu, "picnic", art::dishes::picnic, -140);
  addEntry(menu, "outfit", art::dishes::outfit, kOutfitX);
  explainLock(wall, menu->btns[0], shopkeepersVoice());
  hopInTurn(menu->object(), menu->btns);
}

// Returns the toy's place on the counter, which bears its name.
Obj toy(Obj screen, const std::string& name, Sprite picture, AudioClip noise, float x) {
  const Obj place = group(screen, {.name = name, .at = {x, kCounterY}});
  const Obj body = image(place, picture, {.name = "toy"});
  const Ref<Button> tap = body->add<Button>();
  tap->onClick.add(audio(place, noise, "noise"), &AudioSource::play);
  tap->onClick.add([body] { tween::punchScale(body, {.x = -0.15F, .y = 0.25F, .time = 0.9F}); });
  return place;
}

// The unlock is stored under the names of the present and its place: "presentTeddy".
void wrap(Obj place, Sprite paper, Ref<ItemLock> lock) {
  const Ref<Button> present = props::clicking(button(place, paper, {.name = "present"}));
  present->onClick.add(lock, &ItemLock::SaveOBect);
  present->onClick.add([lock, paper] { lock->Panel1->find("prize")->setSprite(paper); });
  image(present->object(), art::ui::lock, {.at = {0, 58}, .scale = 0.72F});
  lock->locks.push_back(present->object());
}

// No words are needed: this button, then that present.
Ref<Button> layOutOffer(Obj overlay, Ref<ItemLock> lock) {
  const Obj offer = veil(overlay, {.name = "offer", .color = props::kShade, .hidden = true});
  const Obj box = props::dialogBox(offer, {680, 400}, "A present!");
  const Ref<Button> watch = button(box, art::ui::buttonVideo, {.name = "watch", .at = {-185, -2}, .scale = 1.7F});
  const Obj face = watch->object();
  animateOnShow(face, Clip("beckon").uniformScale(face, {{0, 1.7F}, {0.6F, 1.87F}, {1.2F, 1.7F}}).looping());
  label(box, "Watch an ad", 30, {.at = {-185, -135}, .color = props::kInk});
  image(box, art::ui::arrow, {.at = {-5, 0}, .scale = 0.8F});
  image(box, art::shop::gift[0], {.name = "prize", .at = {180, -95}});
  label(box, "Get a toy", 30, {.at = {180, -135}, .color = props::kInk});

  const Ref<Button> close = button(box, art::ui::buttonClose, {.name = "closeOffer", .at = {325, 180}, .scale = 1.15F});
  props::clicking(close)->onClick.add(hiding(offer));
  lock->Panel1 = offer;
  return watch;
}

void layOutNotice(Obj overlay, Ref<ItemLock> lock) {
  // Keeps fingers off the offer while the notice is up.
  lock->Panel2 = veil(overlay, {.name = "offerCover", .color = props::kShade, .hidden = true});
  lock->VideoNotAvailable = group(overlay, {.name = "noVideo", .hidden = true});
  const Obj box = props::dialogBox(lock->VideoNotAvailable, {440, 340}, "Try later");
  image(box, art::shop::noVideo, {.at = {0, 15}, .scale = 1.1F});
  label(box, "No video just now", 30, {.at = {0, -108}, .color = props::kInk});
  audio(box, sound::fx::oops)->playOnShow = true;
}

void layOutToys(Obj screen) {
  const Ref<ItemLock> lock = group(kStage, {.name = "itemLock"})->add<ItemLock>();
  toy(screen, "Duck", art::shop::duck, sound::shop::duck, -235);
  wrap(toy(screen, "Teddy", art::shop::teddy, sound::shop::teddy, -10), art::shop::gift[0], lock);
  wrap(toy(screen, "Drum", art::shop::drum, sound::shop::drum, 225), art::shop::gift[1], lock);
  wrap(toy(screen, "Train", art::shop::train, sound::shop::train, 460), art::shop::gift[2], lock);

  const Obj overlay = canvas("overlay", Layer::panel);
  const Ref<Button> watch = layOutOffer(overlay, lock);
  layOutNotice(overlay, lock);

  const Ref<ParticleSystem> stars = props::starBurst(kStage);
  const Ref<AudioSource> chime = audio(kStage, sound::fx::unlock);
  const auto unwrap = [lock, stars, chime] {
    lock->giveReward();
    stars->object()->setPosition(lock->tempOBj->position() + Vec3{0, 1.2F});
    stars->play();
    chime->play();
  };
  const auto apologise = [lock] {
    lock->Panel2->show();
    lock->videoNotAvailable();
  };
  props::watchButton(props::clicking(watch), unwrap, apologise);
}

}  // namespace

void buildShop() {
  layOutRoom();
  const Obj screen = canvas("screen");
  // Before the toys, so that the gear lies under the offer's shade like everything else in the shop.
  const Ref<SwitchSceneCS> exits = props::settingsPanel()->object()->get<SwitchSceneCS>();
  layOutMenu(screen);
  layOutToys(screen);

  props::homeButton(screen, callback(exits, &SwitchSceneCS::LoadLevel, std::string("selection")));
  props::clicking(props::soundButton(screen));
}

}  // namespace scenes
