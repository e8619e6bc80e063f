// The screens around the recipes.
#include "engine/graphics.h"
#include "game/frame/selection_screens.h"
#include "play/sight.h"
#include "play/walkthrough.h"

namespace play {
namespace {

void tryTheSettings(Player& child) {
  child.tap("settings");
  child.tap("controls/music");
  child.drag("effects volume", Target("effects volume").by(-1.4F, 0));
  child.tap("tutorial");
  child.tap("done");
  child.waitUntil(gone("shade"), "the settings to close");
  const float volume = engine::prefs().getFloat("SoundVolume", 1);
  child.expect(volume > 0.1F && volume < 0.4F, "the effects are turned down");
  child.expect(engine::prefs().getInt("MiniTutor", 1) == 0, "the tutorial switch is stored");
}

void lookAroundTheTitle(Player& child) {
  child.tap("sound");
  tryTheSettings(child);

  child.tap("learn more");
  // Only a grown-up gets past the gate to the store.
  child.tap("Learn/Rate this game");
  child.shoot("grown-up gate");
  child.tap("grown-up gate/box/close");
  child.waitUntil(gone("grown-up gate"), "the grown-up gate to close");
  child.tap("Learn/More games");
  child.tap("See our ad");
  for (const std::string panel : {"BigAd", "Moregame", "Learn"}) {
    child.tap(panel + "/close");
    child.waitUntil(gone(engine::world().find(panel)), panel + " to close");
  }

  child.pressBack();
  child.tap("Stay");

  child.tap("play");
  child.wait(0.3F);
  child.shoot("flowers");
  child.waitForScene("frame/selection");
}

Target hutOf(const std::string& scene) {
  return where("the hut of " + scene,
               [scene](engine::Object& object) { return object.parent() && object.parent()->name == scene; });
}

// Turns the village's pages with one of its arrows, each time until the page has come to rest, until the hut shows.
void turnPagesTo(Player& child, const std::string& arrow, const Target& hut) {
  for (int page = 0; page < 12 && !shown(hut)(); ++page) {
    child.tap(arrow);
    child.wait(0.8F);
  }
  child.expect(shown(hut)(), hut.description() + " is on a page");
}

void walkThroughTheVillage(Player& child) {
  turnPagesTo(child, "next page", hutOf("frame/shop"));
  child.tap(hutOf("frame/shop"));
  child.waitForScene("frame/shop");
  child.tap("home");
  child.waitForScene("frame/selection");
  child.expect(shown(hutOf("frame/shop"))(), "the village is open at the page that was left");

  turnPagesTo(child, "previous page", hutOf("frame/sweets"));
  child.tap(hutOf("frame/sweets"));
  child.waitForScene("frame/sweets");
  child.tap("home");
  child.tap("play");
  child.waitForScene("frame/selection");
  child.tap("home");
  child.waitForScene("frame/title");
}

// Each play button stands with its own hut, touching it, clear of every other hut and of every name, and large enough
// for a small finger; the first visit's hand points at the first of them.
void lookAtThePlayButtons(Player& child) {
  const engine::Ref<game::selection1> screen = game::selection1::Instance();
  const auto bounds = [](engine::Obj object) { return object->get<engine::Widget>()->bounds(); };
  const float pxPerUnit = 1280 / stage().size().x;
  const int huts = screen->selecHuts.count();
  child.expect(huts == 6, "six huts stand on the page");
  for (int button = 0; button < huts; ++button) {
    const engine::Rect play = bounds(screen->selecBtns[button]);
    const std::string which = "play button " + std::to_string(button + 1);
    // 116 px would be kinder still, but six buttons that large, each beckoning, cost the untouched page more than its
    // share of a core.
    child.expect(play.size().x * pxPerUnit >= 100, which + " is at least 100 px across");
    for (int hut = 0; hut < huts; ++hut) {
      const bool meets = play.overlaps(bounds(screen->selecHuts[hut]->find("hut")));
      child.expect(meets == (hut == button),
                   which + (meets ? " touches hut " : " misses hut ") + std::to_string(hut + 1));
      child.expect(!play.overlaps(bounds(screen->seleText[hut])), which + " keeps off name " + std::to_string(hut + 1));
    }
  }
  const engine::Rect first = bounds(screen->selecBtns[0]);
  const std::vector<engine::Vec2> tips = fingertips();
  child.expect(tips.size() == 1 && first.contains(tips[0]), "the hand points at the first play button");
}

void chooseASweet(Player& child) {
  child.shoot("the page opens");
  child.waitUntilShown("hand");
  child.shoot("first visit");
  lookAtThePlayButtons(child);
  child.tap("more games");
  // The store leaves the game, so only a grown-up gets past the sum to it; the ad is a picture in the game.
  child.tap("Open the store");
  child.expect(shown("grown-up gate")(), "the store waits behind the grown-up gate");
  child.tap("grown-up gate/box/close");
  child.waitUntil(gone("grown-up gate"), "the grown-up gate to close");
  child.tap("See our ad");
  child.tap("BigAd/close");
  child.tap("Moregame/close");
  child.tap("plot/play");
  child.waitForScene("sweets/slush");
}

void readTheNotice(Player& child) {
  child.tap("back");
  child.waitForScene("frame/title");
  child.tap("privacy");
  child.tap("Ads and consent");
  child.waitForScene("frame/consent");
}

const Walkthrough kTitle{"frame/title", {}, lookAroundTheTitle};
const Walkthrough kSelection{"frame/selection", {}, walkThroughTheVillage};
const Walkthrough kSweets{"frame/sweets", {}, chooseASweet};
const Walkthrough kConsent{"frame/consent", {}, readTheNotice};

}  // namespace
}  // namespace play
