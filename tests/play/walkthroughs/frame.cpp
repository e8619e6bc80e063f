// The screens around the recipes.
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

void chooseASweet(Player& child) {
  child.shoot("the page opens");
  child.waitUntilShown("hand");
  child.shoot("first visit");
  child.tap("more games");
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
