#include "play/walkthroughs/frozen_treat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/levels/frozen_slush/frozen_slush.h"
#include "play/sight.h"
#include "play/walkthroughs/cake_steps.h"

namespace play::frozen {
namespace {

// The picture of a part of the glass, which is hidden once the treat has taken its place.
std::string pictureOf(engine::Obj part) {
  return part && part->sprite() ? std::string(part->sprite()->name) : "nothing";
}

// Whether a point lies within a quad whose corners go round it one way.
bool within(const std::array<engine::Vec2, 4>& corners, engine::Vec2 point) {
  int left = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const engine::Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    const engine::Vec2 to = point - corners[i];
    left += edge.x * to.y - edge.y * to.x > 0 ? 1 : -1;
  }
  return std::abs(left) == static_cast<int>(corners.size());
}

// Where in the frame's draw list a picture is drawn: the quad of its sprite whose middle is the picture's, in pixels.
std::optional<std::size_t> quadOf(engine::Obj picture, const engine::DrawList& list) {
  const engine::Ref<engine::Graphic> look = picture ? picture->get<engine::Graphic>() : nullptr;
  if (!look || !look->sprite) return std::nullopt;
  const engine::Rect bounds = engine::boundsOf(*picture->sprite());
  const engine::Vec2 middle = engine::world().camera().toPixels()(picture->toWorld()((bounds.min + bounds.max) / 2));
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const engine::Quad& quad = list.items[i].quad;
    engine::Vec2 at{};
    for (const engine::Vec2 corner : quad.corners) at = at + corner / 4;
    if (quad.sprite == look->sprite && (at - middle).length() < 2) return i;
  }
  return std::nullopt;
}

// Every picture of a part of the dish, and of each of its parts, that is shown.
void picturesOf(engine::Obj part, std::vector<engine::Obj>& pictures) {
  if (!part->shown()) return;
  if (const engine::Ref<engine::Graphic> look = part->get<engine::Graphic>(); look && look->sprite) {
    pictures.push_back(part);
  }
  for (const engine::Obj& in : part->children()) picturesOf(in, pictures);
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

// Every cone whose ice cream the child sauced stands on the dish with its sauce in view: the middle of the sauce is
// drawn over by nothing else of the dish, neither the crown on the glass nor the glass nor another cone.
void expectTheSaucedConesInView(Player& child) {
  using game::level5;
  const engine::Obj treat = engine::world().find("cakeEat");
  std::vector<engine::Obj> sauces;
  for (const engine::Obj& cup : level5::instance->creamBowl) {
    const engine::Obj sauce = cup->name == "machineCollider" ? cup->child(0)->child(0) : nullptr;
    if (sauce && cup->child(0)->scale().x > 0.5F && sauce->alpha() > 0.5F) sauces.push_back(sauce);
  }
  std::vector<engine::Obj> cones;
  for (const engine::Obj& bite : treat->children()) {
    for (const engine::Obj& part : bite->children()) {
      if (part->name == "iceCream" && part->shown()) cones.push_back(part);
      if (part->name == "saucer" || part->name == "scoops") {
        for (const engine::Obj& cone : part->children()) {
          if (cone->name == "iceCream" && cone->shown()) cones.push_back(cone);
        }
      }
    }
  }
  const engine::DrawList& list = engine::world().draw();
  std::vector<engine::Obj> dish;
  picturesOf(treat, dish);
  int seen = 0;
  for (const engine::Obj& sauce : sauces) {
    const engine::Color colour = sauce->get<engine::Graphic>()->color;
    const auto same = [&](engine::Obj cone) {
      const engine::Obj its = cone->find("scoop") ? cone->find("scoop")->child(0) : nullptr;
      if (!its || its->get<engine::Graphic>()->sprite != sauce->get<engine::Graphic>()->sprite || its->alpha() < 0.5F) {
        return false;
      }
      const engine::Color c = its->get<engine::Graphic>()->color;
      return std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < 0.05F;
    };
    const auto cone = std::ranges::find_if(cones, same);
    if (cone == cones.end()) continue;
    const engine::Obj its = (*cone)->find("scoop")->child(0);
    const std::optional<std::size_t> drawn = quadOf(its, list);
    if (!drawn) continue;
    std::vector<engine::Obj> ownParts;
    picturesOf(*cone, ownParts);
    std::vector<std::size_t> own;
    for (const engine::Obj& part : ownParts) {
      if (const auto at = quadOf(part, list)) own.push_back(*at);
    }
    engine::Vec2 middle{};
    for (const engine::Vec2 corner : list.items[*drawn].quad.corners) middle = middle + corner / 4;
    bool covered = false;
    for (const engine::Obj& part : dish) {
      const std::optional<std::size_t> over = quadOf(part, list);
      covered = covered || (over && *over > *drawn && std::ranges::find(own, *over) == own.end() &&
                            within(list.items[*over].quad.corners, middle));
    }
    seen += covered ? 0 : 1;
  }
  child.expect(seen == std::ssize(sauces), std::to_string(seen) + " of the " + std::to_string(sauces.size()) +
                                               " cones the child sauced stand on the dish with the sauce in view");
}

// Where ice cream was made, the machine comes back with it and hands its cones to the glass's saucer: on the counter
// it stands wholly in view, never part way across the screen's edge, and it goes once it is empty.
void expectTheMachineToHandOverTheCones(Player& child) {
  const auto& cups = game::level5::instance->creamBowl;
  if (!cups.empty() && cups[0]->name == "machineCollider" && cups[0]->child(0)->scale().x > 0.5F) {
    const engine::Obj machine = game::level5::instance->machines.machine4;
    child.waitUntil([&] { return machine->shown(); }, "the ice-cream machine to come back with the cones");
    bool wholly = true;
    const auto inView = [&] {
      const engine::Rect bounds = engine::boundsOf(*machine->get<engine::Graphic>()->sprite);
      const engine::Affine& toWorld = machine->toWorld();
      for (const engine::Vec2 corner : {bounds.min, bounds.max, engine::Vec2{bounds.min.x, bounds.max.y},
                                        engine::Vec2{bounds.max.x, bounds.min.y}}) {
        wholly = wholly && (!machine->shown() || stage().contains(toWorld(corner)));
      }
      return !machine->shown();
    };
    // Pictures of the cones on their way, so that they are seen coming from the machine to the saucer.
    for (const char* moment : {"the ice-cream machine comes back with the cones", "its cones go to the saucer"}) {
      const Condition soon = elapsed(0.5F);
      child.waitUntil([&] { return inView() || soon(); }, "the ice-cream machine at work");
      child.shoot(moment);
    }
    child.waitUntil(inView, "the empty ice-cream machine to go");
    child.expect(wholly, "the ice-cream machine stands wholly in view while it brings the cones");
  }
}

// What was made is what is eaten: the treat is the glass filled, with its slush in the layers poured at every bite. It
// is eaten from the top down: the topper, the garnish and the top of the cream go with the first bite; the rest of the
// cream and the crushed ice with the second; the stick chosen, with its two stamps, with the last, and the straw stays
// in the empty glass. The cones on the saucer go across the three bites, the plain ones first.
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
  const engine::Obj scoops = treat->child(1)->find("scoops");
  const auto shownIn = [](engine::Obj group, const std::string& name) {
    std::vector<engine::Obj> found;
    for (int i = 0; group && i < group->childCount(); ++i) {
      if (group->child(i)->name == name && group->child(i)->shown()) found.push_back(group->child(i));
    }
    return found;
  };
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
  child.expect(cake::looksOf(treat->child(2)->find("scope")) == "ice/glass_stick_3", "the stick chosen is in it");
  // The stamps are stuck on the stick, and go with it in the last bite, so that none is left hanging in the empty
  // glass.
  const engine::Obj stick = treat->child(2)->find("scope");
  child.expect(!treat->find("stamps") && stick->childCount() == 2 &&
                   cake::looksOf(stick->child(0)) == "slush/stamp_2" &&
                   cake::looksOf(stick->child(1)) == "slush/stamp_4",
               "the two stamps are on the stick, eaten with it");
  // Every cone filled is on the dish, standing on the saucer under the glass rather than on its crown, and the bites
  // share them out: the plain ones go first, so the first bite takes no sauced cone.
  int filled = 0;
  for (const engine::Obj& cup : cups)
    filled += cup->name == "machineCollider" && cup->child(0)->scale().x > 0.5F ? 1 : 0;
  int onTheSaucer = 0;
  bool saucedFirst = false;
  for (int bite = 0; bite < 3; ++bite) {
    for (const engine::Obj& part : treat->child(bite)->children()) {
      if (part->name != "iceCream") continue;
      ++onTheSaucer;
      saucedFirst = saucedFirst || (bite == 0 && part->find("scoop")->child(0)->alpha() > 0.5F);
    }
  }
  child.expect(!madeIceCream || (onTheSaucer == filled && treat->find("saucer") && !saucedFirst &&
                                 cake::looksOf(treat->child(2)->find("iceCream")->find("scoop")) == "ice/cup_scoop"),
               "every cone filled stands on the saucer, the sauced ones eaten after the first bite");
  child.expect(shownIn(treat->child(0)->find("scoops"), "iceCream").empty() && shownIn(scoops, "iceCream").empty(),
               "no cone is heaped on the glass's crown");
  expectTheSaucedConesInView(child);
}

void expectToolsApart(Player& child, const std::string& next) {
  constexpr float kToolWidth = 1.6F;
  child.waitUntilPressable(next);
  child.wait(1.2F);  // for the last of them to have come in or gone
  const game::BatterStage& batter = game::level5::instance->batter;
  const std::array tools{batter.powder, batter.jug, batter.powder2, batter.milk, batter.egg, batter.sugar};
  const engine::Rect view = stage();
  bool apart = true;
  for (std::size_t i = 0; i < tools.size(); ++i) {
    for (std::size_t j = i + 1; j < tools.size(); ++j) {
      const engine::Vec2 a = tools[i]->position().xy();
      const engine::Vec2 b = tools[j]->position().xy();
      const bool bothOnTheCounter = tools[i]->shown() && tools[j]->shown() && view.contains(a) && view.contains(b);
      apart = apart && (!bothOnTheCounter || std::abs(a.x - b.x) >= kToolWidth);
    }
  }
  child.expect(apart, "the tools on the counter stand apart when the " + next + " is offered");
}

void shootOnTheWay(Player& child, std::initializer_list<const char*> moments) {
  for (const char* moment : moments) {
    child.wait(0.3F);
    child.shoot(moment);
  }
}

}  // namespace play::frozen
