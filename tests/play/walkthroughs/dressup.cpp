// The three dress-up scenes.
#include "play/walkthrough.h"

namespace play {
namespace {

// The part is looked up afresh at each call, so the condition can be polled while the scene
// changes, or called once on the spot. A part that isn't there counts as not wearing the picture.
// The names are captured by copy because the condition outlives the arguments it was made from.
Condition wears(const std::string& part, const std::string& picture) {
  return [=] {
    const engine::Obj image = engine::world().find(part);
    return image && image->sprite()->name == picture;
  };
}

// The prop is dropped on the model whatever the part, and only the part's picture tells that it
// was taken. Waiting for it keeps the next step from starting before the change has happened.
void putOn(Player& child, const std::string& prop, const std::string& part, const std::string& picture) {
  child.drag(prop, "model");
  child.waitUntil(wears(part, picture), picture + " to be worn", 1);
}

// Stops at the end panel without leaving it, so the caller picks the way on: replay, next or more.
void finish(Player& child) {
  child.tap("done");
  child.waitUntilPressable("endNext");
  child.wait(1);
  child.shoot("the end");
}

const Walkthrough kFairy{"playroom/dressup", {}, [](Player& child) {
                           child.waitUntilShown("hint");
                           child.tap("part0");
                           child.wait(2);
                           child.shoot("hint");
                           // Prop numbers run on from part to part instead of starting again, in
                           // step with six to a part: props/8 gives hair 2 (8 - 6), and props/19
                           // gives hat 1 (19 - 18).
                           putOn(child, "props/1", "dress", "dressup/dress_1");
                           child.tap("propsDown");
                           child.tap("Reward5");
                           putOn(child, "props/5", "dress", "dressup/dress_5");
                           child.tap("part1");
                           putOn(child, "props/8", "hair", "dressup/hair_2");
                           child.tap("part2");
                           // Dropped at a point instead of on the model, and not checked here; the
                           // shoes are looked for after the replay.
                           child.drag("props/13", at(0, -4));
                           child.tap("partsDown");
                           child.tap("part3");
                           putOn(child, "props/19", "hat", "dressup/hat_1");
                           child.tap("part4");
                           child.drag("props/25", at(1.5F, -1.5F));
                           child.tap("part5");
                           child.drag("props/32", at(0, -1));
                           finish(child);

                           child.tap("endReplay");
                           child.waitUntilPressable("part0");
                           // The shoes and the toy come from props/13 and props/25, which were
                           // dragged without a check in the first round. Nothing is dragged after
                           // the replay, so they can only be worn if the scene kept them.
                           child.expect(wears("shoes", "dressup/shoes_1")() && wears("toy", "dressup/toy_1")(),
                                        "she remembers her things");
                           child.tap("home");
                           child.waitForScene("frame/selection");
                         }};

const Walkthrough kCostumes{"playroom/dressup-scroll", {}, [](Player& child) {
                              child.tap("part0");
                              putOn(child, "trunk/1", "top", "dressup/top_1");
                              child.tap("part1");
                              child.drag("trunk/8", at(0, -3));
                              child.tap("part2");
                              child.tap("propsDown");
                              child.drag("trunk/17", at(0, -4));
                              child.tap("partsDown");
                              child.tap("part3");
                              // This costume is not meant to be worn: the drag only moves the
                              // trunk, and the cap then comes from trunk/19.
                              child.drag("trunk/21", at(7.2F, -4.5F));  // a drag along the trunk scrolls it
                              child.waitUntilPressable("propsDown");
                              putOn(child, "trunk/19", "cap", "dressup/cap_1");
                              child.tap("part4");
                              putOn(child, "trunk/25", "eyes", "dressup/eyes_1");
                              // Nothing has been put on for part5 yet, so the button that finish
                              // taps must still be hidden.
                              child.expect(!shown("done")(), "one part is still bare");
                              child.tap("part5");
                              child.drag("trunk/30", at(-3, 2));
                              child.drag("trunk/31", at(3, 2));
                              child.drag("stickers/sticker", at(-3, -1));
                              // Three drags but two stickers: the third moves one already placed
                              // instead of adding another.
                              child.expect(engine::world().find("stickers")->childCount() == 2,
                                           "both stickers are placed");
                              finish(child);
                              child.tap("endNext");
                              child.waitForScene("frame/selection");
                            }};

const Walkthrough kOutfit{"playroom/outfit", {}, [](Player& child) {
                            child.waitUntilShown("hint");
                            child.wait(0.4F);
                            child.shoot("hint");
                            putOn(child, "outfits/0", "costume", "outfit/costume_4");
                            // Goes on over the first costume: both use the same part, so its
                            // picture must change from 4 to 7.
                            putOn(child, "outfits/3", "costume", "outfit/costume_7");
                            finish(child);
                            child.tap("more");
                            // The same place in the row now holds another costume: outfits/0 gave
                            // costume 4 before "more" and gives costume 0 after it.
                            putOn(child, "outfits/0", "costume", "outfit/costume_0");
                            finish(child);
                          }};

}  // namespace
}  // namespace play
