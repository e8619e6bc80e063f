// The hub: a village with a hut for every scene of the catalogue that has a picture, on pages for each book in turn.
// A dish's variants stand beside it, in huts like its own.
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

// A dish and its variants: the scenes that share a name, or whose ids only add to the first one's.
using Family = std::vector<const SceneEntry*>;

struct Book {
  std::string_view name;
  std::vector<Family> families;
};

// The frame has no page: its scenes stand with the book that they lead into.
std::string_view pageOf(const SceneEntry& scene) {
  if (scene.id == "frame/sweets") return "sweets";
  if (scene.id == "frame/shop") return "playroom";
  return scene.book();
}

bool belongsTo(const SceneEntry& scene, const Family& family) {
  const SceneEntry& first = *family.front();
  if (!scene.name.empty()) return scene.name == first.name;
  return first.name.empty() && scene.id.starts_with(first.id + "-");
}

// The books in the order of the catalogue, each with its own scenes first and the frame's after them.
std::vector<Book> books() {
  std::vector<Book> all;
  for (const bool guests : {false, true}) {
    for (const SceneEntry& scene : world().catalogue().scenes) {
      if (!scene.icon || (pageOf(scene) != scene.book()) != guests) continue;
      auto book = std::ranges::find(all, pageOf(scene), &Book::name);
      if (book == all.end()) book = all.insert(book, {.name = pageOf(scene)});
      auto family = std::ranges::find_if(book->families,
                                         [&](const Family& family) { return !guests && belongsTo(scene, family); });
      if (family == book->families.end()) family = book->families.insert(family, Family{});
      family->push_back(&scene);
    }
  }
  return all;
}

// A family's huts share a design, which the next family's differs from.
void addHuts(Obj sheet, const HutPage& page, const std::vector<Family>& families, std::vector<int>& shown,
             int firstDesign, Ref<selection> hub) {
  for (int place = 0; place < std::ssize(page.places); ++place) {
    const int family = page.families[place];
    const SceneEntry& scene = *families[family][shown[family]++];
    const int index = hub->huts.count();
    hub->huts.push_back(group(sheet, {.name = scene.id, .at = page.places[place], .scale = kHubHutScale}));
    hut(hub->huts[index], firstDesign + family, *scene.icon, std::to_string(index), place)
        ->onClick.add(hub, &selection::GoToLevel, scene.id);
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
  int firstDesign = 0;
  for (const Book& book : books()) {
    std::vector<int> sizes;
    for (const Family& family : book.families) sizes.push_back(static_cast<int>(family.size()));
    std::vector<int> shown(sizes.size());
    int sheet = 0;
    for (const HutPage& page : hutPages(sizes)) {
      const std::string name = std::string(book.name) + (sheet++ > 0 ? " " + std::to_string(sheet) : "");
      addHuts(group(turner->strip, {.name = name, .at = {x, 0}}), page, book.families, shown, firstDesign, hub);
      x += turner->pageWidth;
    }
    firstDesign += static_cast<int>(book.families.size());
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

int hutDesign(std::string_view name) {
  const SceneEntry* scene = world().catalogue().resolve(name, nullptr);
  int firstDesign = 0;
  for (const Book& book : books()) {
    for (int family = 0; family < std::ssize(book.families); ++family) {
      if (std::ranges::find(book.families[family], scene) != book.families[family].end()) return firstDesign + family;
    }
    firstDesign += static_cast<int>(book.families.size());
  }
  return 0;
}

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

// The hub, opened at the bakery's page, to which the bakery's scenes lead back.
void buildBakeryHub() {
  buildSelection();
  const Ref<PageTurner> turner = world().find("screen")->get<PageTurner>();
  const Obj bakery = turner->strip->find("bakery");
  if (bakery) turner->startAt = bakery->siblingIndex();
}

}  // namespace scenes
