#include "play/walkthroughs/frozen_treat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/levels/frozen_slush/frozen_slush.h"
#include "play/sight.h"
#include "play/walkthroughs/cake_steps.h"

namespace play::frozen {
namespace {

// The picture of a part of the glass, which is hidden once the treat has taken its place.
std::string pictureOf(engine::Obj part) {
  return part && part->sprite() ? std::string(part->sprite()->name) : "nothing";
}

// The height of a tank's slush.
float slushIn(int tank) {
  return engine::world().find("slushMachine")->find("tank" + std::to_string(tank))->child(0)->scale().y;
}

}  // namespace

// The machine comes with a little syrup of each flavour in its tanks, which the white ice tipped in fills with slush
// of that colour; and the bowl that the glass's ice is spooned from is not standing by, full, before it slides in.
void expectTheTanksTakeTheIce(Player& child) {
  child.waitUntilShown("slushMachine");
  std::array<float, 4> syrup{};
  for (int tank = 0; tank < 4; ++tank) syrup[tank] = slushIn(tank);
  child.wait(0.6F);
  child.shoot("the-machine-comes-with-a-little-syrup");
  child.wait(1);
  child.shoot("the-ice-soaks-up-the-syrup");
  child.waitUntilPressable("gridWaffles/1");
  child.expect(!stage().contains(game::level5::instance->bowlIce2->position().xy()),
               "the bowl for the glass's ice is out of view while the glass is chosen");
  child.wait(3);
  for (int tank = 0; tank < 4; ++tank) {
    child.expect(slushIn(tank) > syrup[tank] * 2, "the ice fills tank " + std::to_string(tank) + " with slush");
  }
}

// Each small bowl's crushed ice stands on the bowl's floor, above its foot, and within its sides.
void expectTheIceInTheBowls(Player& child) {
  for (const engine::Obj& bowl : engine::world().find("iceBowls")->children()) {
    const engine::Obj picture = bowl->child(0)->find("heap")->child(0);
    const engine::Affine& toWorld = picture->toWorld();
    const engine::Rect local = engine::boundsOf(*picture->sprite());
    const engine::Vec2 low = toWorld(local.min);
    const engine::Vec2 high = toWorld(local.max);
    // The glass bowl's body ends at 1 below its middle, where its foot begins, and its rim is 1.65 either side.
    const engine::Affine& ofTheBowl = bowl->toWorld();
    const engine::Vec2 floor = ofTheBowl(engine::Vec2{0, -1});
    const float rim = ofTheBowl(engine::Vec2{1.65F, 0}).x - ofTheBowl(engine::Vec2{}).x;
    child.expect(low.y > floor.y && high.x - low.x < 2 * rim, "the ice in bowl " + bowl->name + " stands within it");
  }
}

// What was made is what is eaten: the treat is the glass filled, with its slush in the layers poured at every bite. It
// is eaten from the top down: the topper, the garnish and the top of the cream go with the first bite; the rest of the
// cream, the crushed ice and the other cones with the second; the stick chosen, with its two stamps, with the last,
// and the straw stays in the empty glass.
void expectTheTreat(Player& child) {
  using game::level5;
  const engine::Obj glass = level5::instance->CurrentGlass;
  const engine::Obj treat = engine::world().find("cakeEat");
  child.expect(cake::looksOf(treat->find("front")) == pictureOf(glass->child(3)), "the treat is the glass filled");
  const engine::Obj poured = glass->child(level5::kSlushLayers);
  for (int bite = 0; bite < 3; ++bite) {
    const engine::Obj helping = treat->child(bite)->find("layers");
    bool same = helping->childCount() == poured->childCount() && helping->childCount() > 0;
    for (int layer = 0; same && layer < poured->childCount(); ++layer) {
      same = pictureOf(helping->child(layer)) == pictureOf(poured->child(layer));
    }
    child.expect(same, "bite " + std::to_string(bite) + " has the slush's layers as they were poured");
  }
  const auto on = [&](int bite, const std::string& part) { return cake::looksOf(treat->child(bite)->find(part)); };
  child.expect(on(0, "cream") == "slush/cream_1" && on(0, "topper") == "cupcake/topper_1",
               "the cream and its topper are on top");
  child.expect(pictureOf(treat->child(1)->find("cream")) == "slush/cream_1", "the first bite leaves some of the cream");
  child.expect(on(1, "crushed") == "ice/crushed_ice", "the crushed ice is on the slush");
  child.expect(on(0, "garnish") == "slush/garnish_1", "the garnish is on it");
  // Every scene that makes the ice cream crowns the glass with it, the creamed cups first.
  const auto& cups = level5::instance->creamBowl;
  const bool madeIceCream = !cups.empty() && cups[0]->name == "machineCollider" && cups[0]->child(0)->scale().x > 0.5F;
  // The cones are shared between the first two bites: the outer two go with the first.
  const engine::Obj scoops = treat->child(1)->find("scoops");
  const auto shownIn = [](engine::Obj group, const std::string& name) {
    std::vector<engine::Obj> found;
    for (int i = 0; group && i < group->childCount(); ++i) {
      if (group->child(i)->name == name && group->child(i)->shown()) found.push_back(group->child(i));
    }
    return found;
  };
  const auto first = shownIn(treat->child(0)->find("scoops"), "iceCream");
  const auto second = shownIn(scoops, "iceCream");
  child.expect(!madeIceCream || (first.size() == 2 && second.size() == 2 &&
                                 cake::looksOf(second[0]->find("scoop")) == "ice/cup_scoop"),
               "the ice cream made is on it, two cones for each of the first two bites");
  // The fruit frozen in the moulds comes down from the tanks onto the glass.
  bool frozeFruit = false;
  for (const engine::Obj& mould : level5::instance->basketCollider) {
    frozeFruit = frozeFruit || (mould->child(0)->active() && mould->child(level5::kFrozen)->alpha() > 0.5F);
  }
  child.expect(!frozeFruit || !shownIn(scoops, "frozenFruit").empty(), "the frozen fruit is on it");
  // A mould frozen with cream alone, as the mixer fills them, comes onto the glass as chunks of that frozen cream, in
  // its colour, each eaten with the second bite.
  std::vector<engine::Color> creamFrozen;
  for (const engine::Obj& mould : level5::instance->basketCollider) {
    const bool fruity = mould->child(0)->active() || mould->child(1)->active() || mould->child(2)->active();
    const engine::Obj frost = mould->child(level5::kFrozen);
    if (!fruity && frost->alpha() > 0.5F) creamFrozen.push_back(frost->get<engine::Graphic>()->color);
  }
  // Each chunk is the colour its mould showed frozen.
  const auto chunks = shownIn(scoops, "frozenCream");
  bool inItsColour = true;
  for (const engine::Obj& chunk : chunks) {
    const engine::Color tint = chunk->child(0)->get<engine::Graphic>()->color;
    inItsColour = inItsColour && std::ranges::any_of(creamFrozen, [tint](engine::Color frost) {
                    return std::abs(frost.r - tint.r) + std::abs(frost.g - tint.g) + std::abs(frost.b - tint.b) < 0.05F;
                  });
  }
  child.expect(creamFrozen.empty() || (!chunks.empty() && chunks.size() <= creamFrozen.size() && inItsColour &&
                                       shownIn(treat->child(0)->find("scoops"), "frozenCream").empty()),
               "the cream frozen in the moulds is on it, in its colour, and goes with the second bite");
  child.expect(on(2, "straw") == "slush/straw_1", "the straw is in it");
  child.expect(cake::looksOf(treat->child(2)->find("scope")) == "ice/stick_3", "the stick chosen is in it");
  // The stamps are stuck on the stick, and go with it in the last bite, so that none is left hanging in the empty
  // glass.
  const engine::Obj stick = treat->child(2)->find("scope");
  child.expect(!treat->find("stamps") && stick->childCount() == 2 &&
                   cake::looksOf(stick->child(0)) == "slush/stamp_2" &&
                   cake::looksOf(stick->child(1)) == "slush/stamp_4",
               "the two stamps are on the stick, eaten with it");
  // Every cone filled is on the dish: four crown the glass and the others stand on its saucer, one going with each of
  // the first two bites and two with the last.
  int filled = 0;
  for (const engine::Obj& cup : cups)
    filled += cup->name == "machineCollider" && cup->child(0)->scale().x > 0.5F ? 1 : 0;
  int onTheSaucer = 0;
  for (int bite = 0; bite < 3; ++bite) {
    for (const engine::Obj& part : treat->child(bite)->children()) onTheSaucer += part->name == "iceCream" ? 1 : 0;
  }
  child.expect(filled <= 4 || (onTheSaucer == filled - 4 && treat->find("saucer")),
               "the cones the glass had no room for are on its saucer");
}

}  // namespace play::frozen
