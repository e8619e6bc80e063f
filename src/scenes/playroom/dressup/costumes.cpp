// A boy on a little stage, who mixes costumes from a trunk that scrolls. His eyes change colour, and stickers go
// wherever they are dropped.
#include "art/dressup.h"
#include "scenes/builders.h"
#include "scenes/playroom/dressup/wardrobe.h"
#include "sound/dressup.h"

namespace scenes {
namespace {

using namespace dressup;
using Manager = DressupManagerWOVideoAd;

enum PartId { kTop, kTrousers, kBoots, kCap, kEyes, kStickers, kPartCount };

// Every copy keeps these bindings, so they ask which one is held.
Obj stickerTemplate(Ref<Manager> manager, Obj model) {
  const Obj sticker = modelImage(model, {}, {}, "sticker");
  const auto events = sticker->add<DragEvents>();
  events->began.add([manager] { manager->BeginDragDublicateObj(pointer().held()); });
  events->dragged.add(manager, &Manager::OnDragDublicateObj);
  events->ended.add(manager, &Manager::EndDragDublicateObj);
  return sticker;
}

}  // namespace

void buildDressupScroll() {
  namespace pictures = art::dressup;
  const FittingRoom room =
      fittingRoom({.backdrop = pictures::theatre, .greeting = sound::dressup::whatShallIBe, .home = "selection"});
  const List<Color> eyeColors{rgb(0xb9763f), rgb(0x5fbcf7), rgb(0x62cf60), rgb(0xac8cff), rgb(0xff7fab), rgb(0xffa23d)};

  // From back to front.
  std::vector<Part> parts(kPartCount);
  const auto bare = [&](const char* name, Vec2 at) { return modelImage(room.model, {}, at, name); };
  modelImage(room.model, pictures::boy, place::kBody);
  const Obj iris = modelImage(room.model, pictures::iris, place::kEyes);
  iris->get<Image>()->color = eyeColors[0];
  parts[kEyes] = {.image = modelImage(room.model, pictures::eyes[0], place::kEyes, "eyes"),
                  .props = pictures::eyes,
                  .onButtons = pictures::eyeChoice,
                  .shownOnBadge = 1};
  parts[kTrousers] = {.image = bare("trousers", {0, -305}), .props = pictures::trousers, .shownOnBadge = 3};
  parts[kBoots] = {.image = bare("boots", place::kFeet), .props = pictures::boots, .shownOnBadge = 3};
  parts[kTop] = {.image = bare("top", {0, -195}), .props = pictures::top, .shownOnBadge = 1};
  parts[kCap] = {.image = bare("cap", {0, 148}), .props = pictures::cap, .shownOnBadge = 3};
  parts[kStickers] = {
      .image = group(room.model, {.name = "stickers", .at = {0, -70}}), .props = pictures::sticker, .shownOnBadge = 2};

  const auto manager = scrollingDressup(room, parts);
  manager->levelMode = "Costumes";

  manager->isEyeClrChangeMode = true;
  manager->eyeChangPartId = kEyes;
  manager->dressPartIds = {kEyes};
  manager->eyeClrs.resize(std::size_t{kEyes} * kPropsPerPart);
  manager->eyeClrs.insert(manager->eyeClrs.end(), eyeColors.begin(), eyeColors.end());

  manager->isRuntimeObjCreateMode = true;
  manager->runtimeObjPartId = kStickers;
  manager->runObjHitVal = 5;

  // The two modes share one field, so choosing a part says which it means.
  const auto useAsExtra = [manager](Obj extra) { return [manager, extra] { manager->extra = extra; }; };
  manager->bgMove[kEyes].add(useAsExtra(iris));
  manager->bgMove[kStickers].add(useAsExtra(stickerTemplate(manager, room.model)));
}

}  // namespace scenes
