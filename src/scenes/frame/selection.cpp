// The hub: a village with a hut for every scene of the catalogue that has a picture, one page for each book.
#include <algorithm>

#include "art/ui.h"
#include "art/village.h"
#include "game/frame/page_turner.h"
#include "game/frame/selection_screens.h"
#include "scenes/builders.h"
#include "scenes/frame/huts.h"
#include "scenes/props/effects.h"
#include "scenes/props/settings.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

struct Page {
  std::string_view book;
  std::vector<const SceneEntry*> scenes;
};

// The frame has no page: its scenes stand with the book that they lead into.
std::string_view pageOf(const SceneEntry& scene) {
  if (scene.id == "frame/sweets") return "sweets";
  if (scene.id == "frame/shop") return "playroom";
  return scene.book();
}

std::vector<Page> pages() {
  std::vector<Page> all;
  for (const bool guests : {false, true}) {
    for (const SceneEntry& scene : world().catalogue().scenes) {
      if (!scene.icon || (pageOf(scene) != scene.book()) != guests) continue;
      auto page = std::ranges::find(all, pageOf(scene), &Page::book);
      if (page == all.end()) page = all.insert(page, {.book = pageOf(scene)});
      page->scenes.push_back(&scene);
    }
  }
  return all;
}

void addHuts(Obj sheet, const Page& page, Ref<selection> hub) {
  const List<Obj> places = plots(sheet, static_cast<int>(page.scenes.size()), kHutSize);
  int plot = 0;
  for (const SceneEntry* scene : page.scenes) {
    const int index = hub->huts.count();
    hub->huts.push_back(group(places[plot++], {.name = scene->id}));
    hut(hub->huts[index], index, *scene->icon, std::to_string(index))
        ->onClick.add(hub, &selection::GoToLevel, scene->id);
  }
}

Obj pageArrow(Obj screen, Ref<PageTurner> turner, Sprite picture, std::string name, int by) {
  const Ref<Button> arrow =
      button(screen, picture, {.name = std::move(name), .at = {570 * static_cast<float>(by), -30}, .scale = 1.25F});
  arrow->onClick.add(turner, &PageTurner::turn, by);
  arrow->onClick.add([] { SettingsManager::play(&SettingsManager::SlideSnd); });
  return arrow->object();
}

void addPages(Obj screen, Ref<selection> hub) {
  const Ref<PageTurner> turner = screen->add<PageTurner>();
  turner->strip = group(screen, {.name = "pages"});
  turner->pageWidth = kCanvasSize.x;
  float x = 0;
  for (const Page& page : pages()) {
    addHuts(group(turner->strip, {.name = std::string(page.book), .at = {x, 0}}), page, hub);
    x += turner->pageWidth;
  }
  turner->pageCount = std::max(1, turner->strip->childCount());
  turner->backArrow = pageArrow(screen, turner, art::ui::buttonBack, "previous page", -1);
  turner->nextArrow = pageArrow(screen, turner, art::ui::buttonNext, "next page", 1);
}

void butterfly(Sprite picture, Vec2 home, float lap) {
  const Obj flight = group(kStage, {.name = "butterfly"});
  const Obj wings = sprite(flight, picture);
  animateOnShow(wings,
                Clip("flap").scale(wings, {{0, {0.7F, 0.7F}}, {0.3F, {0.3F, 0.7F}}, {0.6F, {0.7F, 0.7F}}}).looping());
  animateOnShow(
      flight,
      Clip("wander")
          .position(flight,
                    {{0, home}, {lap / 3, home + Vec2{0.9F, 0.7F}}, {lap * 2 / 3, home + Vec2{-0.3F, 1}}, {lap, home}})
          .angle(flight, {{0, -20}, {lap / 2, 20}, {lap, -20}})
          .looping());
}

}  // namespace

void buildSelection() {
  sprite(kStage, art::village::backdrop, {.layer = Layer::backdrop});
  butterfly(art::village::butterfly[0], {-7.9F, -3.2F}, 7);
  butterfly(art::village::butterfly[1], {7.2F, -3.6F}, 9);
  audio(kStage, sound::voice::pickADish)->playOnShow = true;

  const Obj screen = canvas("screen");
  const Ref<selection> hub = screen->add<selection>();
  hub->touchParticle = props::touchSparkle(kStage);
  hub->touchSound = audio(kStage, sound::fx::touch);
  addPages(screen, hub);
  props::homeButton(screen, callback(hub, &selection::GoToMain));
  props::clicking(props::soundButton(screen, hub));
  props::settingsPanel();
}

}  // namespace scenes
