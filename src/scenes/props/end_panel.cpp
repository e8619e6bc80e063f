#include "scenes/props/end_panel.h"

#include "art/kitchen.h"
#include "art/people.h"
#include "art/ui.h"

namespace scenes::props {
namespace {

void popIn(Clip& clip, Obj object, float time) {
  clip.uniformScale(object, {{0, 0}, {time, 0}, {time + 0.4F, object->scale().x, Ease::easeOutBack}});
}

void addWayOn(Obj card, Sprite picture, const Pose& pose, Callback go) {
  button(card, picture, pose)->onClick.add(std::move(go));
}

void addChef(Clip& opening, Obj panel) {
  const Obj waist = group(panel, {.name = "chef", .at = {-478, -385}, .scale = 1.08F});
  const Obj girl = image(waist, art::people::chefCheering, {.at = {0, 185}});
  animateOnShow(waist, Clip("dance").angle(waist, {{0, 2}, {0.6F, -5}, {1.2F, 2}}).looping());
  opening.position(girl, {{0, {0, -240}}, {0.2F, {0, -240}}, {0.7F, girl->localPosition(), Ease::easeOutCubic}});
}

void addRays(Obj panel) {
  const Obj rays = image(panel, art::kitchen::rays, {.at = {0, 60}, .scale = 3.4F});
  animateOnShow(rays, Clip("turn").angle(rays, {{0, 0}, {3, -30, Ease::linear}}).looping());
}

}  // namespace

Obj endPanel(const WaysOn& ways, CardPlace place) {
  const Obj panel = canvas("levelUp", Layer::panel);
  panel->hide();
  const bool aside = place != CardPlace::middle;
  veil(panel, {.color = rgb(0xffa9d4, aside ? 0 : 0.72F)});
  if (!aside) addRays(panel);

  // Aside and on the wall the card is smaller, and its buttons larger on it, so that they stay a finger's size
  // (about 116 px) wherever it stands; inside a narrow stage's walls, about 125 px.
  const bool onWall = place == CardPlace::wall;
  const bool aboveCounter = place == CardPlace::aboveCounter;
  const float buttonScale = aboveCounter ? 2.1F : onWall ? 1.95F : place == CardPlace::aside ? 1.6F : 1.35F;
  const float buttonStep = aboveCounter ? 212 : onWall ? 205 : place == CardPlace::aside ? 172 : 180;
  // On the wall it stands clear of the narrow stage's pillar and inside the screen's right edge; above the counter,
  // its stars stay under the banner and its foot above the dish.
  const Pose cardPose = onWall                      ? Pose{.at = {435, -30}, .scale = 0.64F}
                        : aboveCounter              ? Pose{.at = {0, 92}, .scale = 0.72F}
                        : place == CardPlace::aside ? Pose{.at = {380, -45}, .scale = 0.8F}
                                                    : Pose{.at = {0, -45}};
  Pose namedCard = cardPose;
  namedCard.name = "card";
  const Obj card = image(panel, art::kitchen::endPanel, namedCard);
  Clip opening("open");
  popIn(opening, card, 0.01F);
  popIn(opening, image(card, art::kitchen::endStar, {.at = {-165, 190}, .scale = 0.85F, .angle = 16}), 0.3F);
  popIn(opening, image(card, art::kitchen::endStar, {.at = {165, 190}, .scale = 0.85F, .angle = -16}), 0.7F);
  popIn(opening, image(card, art::kitchen::endStar, {.at = {0, 220}, .scale = 1.15F}), 0.5F);
  if (!aside) addChef(opening, panel);
  animateOnShow(panel, std::move(opening));

  label(card, "Well done!", 58, {.at = {0, 6}, .color = rgb(0xc2366d)});
  addWayOn(card, art::ui::buttonHome, {.name = "endHome", .at = {-buttonStep, -112}, .scale = buttonScale}, ways.home);
  addWayOn(card, art::ui::buttonReplay, {.name = "endReplay", .at = {0, -112}, .scale = buttonScale}, ways.replay);
  addWayOn(card, art::ui::buttonNext, {.name = "endNext", .at = {buttonStep, -112}, .scale = buttonScale}, ways.next);
  return panel;
}

}  // namespace scenes::props
