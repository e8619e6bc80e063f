#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/levels/frozen_slush/frozen_slush.h"
#include "play/sight.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"
#include "play/walkthroughs/frozen_treat.h"

namespace play {
namespace {

std::string numbered(const std::string& name, int number) {
  return name + std::to_string(number);
}

// A target that has taken all it takes switches its shape off.
Condition full(const Target& target) {
  return [target] { return !liveShapeOf(target.find()); };
}

// Four of the five fruits are cut, and their pieces go into the moulds, three to each.
void cutFruit(Player& child) {
  for (const std::string fruit : {"1", "3", "0", "2"}) {
    child.drag("gridFruit/" + fruit, "cuttingBoard");
    child.rub("fruitKnife", tagged("Finish"), gone("arrows"));
  }
  // Pictures of the cut fruit on its way from the plate to the board, where its pieces wait for the moulds.
  child.waitUntilShown("pieces/0");
  frozen::shootOnTheWay(child, {"the cut fruit leaves the plate", "the cut fruit comes to the board"});
  for (int piece = 0; piece < 12; ++piece) {
    child.drag("pieces/" + std::to_string(piece), "mouldRack/" + std::to_string(piece / 3));
  }
}

// One colour into each mould, water into all four, and the freeze button held.
void freezeMoulds(Player& child) {
  for (int mould = 0; mould < 4; ++mould) {
    const std::string bottle = "hanger/" + std::to_string(mould);
    child.waitUntilPressable(bottle);
    child.holdOver(bottle, "mouldRack/" + std::to_string(mould), coinEarned());
  }
  child.tap("tickBtn");
  for (int mould = 0; mould < 4; ++mould) {
    const std::string target = "mouldRack/" + std::to_string(mould);
    child.holdOver("jug3", target, full(target));
  }
  child.hold("btn1");
}

void freezeTray(Player& child) {
  child.drag("gridTray/2", "trayIce");
  child.drag("gridTray/1", "trayIce");
  child.tap("tickBtn2");
  for (int cell = 0; cell < 4; ++cell) {
    const std::string target = numbered("trayIce/cell", cell);
    child.holdOver("jug2", target, full(target));
    // The jug fills the heart it is held over, and none beside it.
    const engine::Obj tray = game::level5::instance->trayIce;
    bool othersEmpty = true;
    for (int later = cell + 1; later < 4; ++later) othersEmpty = othersEmpty && tray->child(later)->scale().x < 0.4F;
    child.expect(othersEmpty, "heart " + std::to_string(cell) + " fills alone");
  }
  child.drag("trayIce", "fridge");
  child.hold("btnFridge");
}

void crushIce(Player& child) {
  child.drag("hammer", "trayIce2");
  child.tap("wrapper");
  // Between its blow and its turn at the wrapper the hammer lies on its side on the counter.
  const engine::Obj picture = game::level5::instance->ice.hammer->child(0);
  const float drawn = std::remainder(picture->angle() + picture->flourish.rotation.z, 360.0F);
  child.expect(std::abs(drawn - 90) < 2, "the hammer lies on the counter between its turns");
  for (int cube = 0; cube < 4; ++cube) child.drag("bowlIce/" + std::to_string(cube), "wrapper");
  child.rub("hammer", "wrapper");
  child.holdOver("wrapper", "bowlIce2");
  // Pictures of the crushed ice going aside to wait, and of the batter's bowl coming in after it.
  frozen::shootOnTheWay(child, {"the crushed ice goes aside to wait", "the batter's bowl comes in"});
}

void mixBatter(Player& child) {
  for (const char* ingredient : {"powder", "jug", "powder2", "milk"}) {
    frozen::expectToolsApart(child, ingredient);
    child.holdOver(ingredient, "bowl");
  }
  frozen::expectToolsApart(child, "egg");
  child.drag("egg", "bowl");
  child.wait(1.05F);
  child.shoot("the egg cracks over the bowl");
  frozen::expectToolsApart(child, "sugar");
  child.holdOver("sugar", "bowl");
  child.rub("grander", "bowlCollider");
}

void makeIceCream(Player& child) {
  for (int cup = 0; cup < 8; ++cup) {
    const Target target = where(numbered("cup ", cup), [cup](engine::Object& object) {
      return object.name == "machineCollider" && object.siblingIndex() == cup;
    });
    child.holdOver("bowl", target, full(target));
  }
  for (int cream = 0; cream < 4; ++cream) {
    const Target cup = where(numbered("cup ", cream), [cream](engine::Object& object) {
      return object.name == "machineCollider" && object.siblingIndex() == cream;
    });
    child.holdOver("hanger5/" + std::to_string(cream), cup);
  }
  child.hold("btnMachine5");
}

void fillGlass(Player& child) {
  child.drag("gridWaffles/1", "places/1");
  child.drag("gridWaffles/2", "places/2");
  child.tap("GridTickButton");
  // A layer from each of the four taps, so that every colour made is in the glass.
  child.hold("slushMachine/3", elapsed(0.8F));
  child.hold("slushMachine/0", elapsed(1.1F));
  child.hold("slushMachine/2", elapsed(1.4F));
  child.hold("slushMachine/1");
}

void topGlass(Player& child) {
  for (int lump = 0; lump < 3; ++lump) {
    child.drag("spoonIce", tagged("circle2"));
    const engine::Obj spoon = engine::world().find("spoonIce");
    child.expect(!spoon->child(lump)->shown(), "the spoon's ice has gone into the glass as it is dropped there");
  }
  frozen::expectTheMachineToHandOverTheCones(child);
  child.drag("gridStick/0", tagged("circle2"));
  child.drag("gridStick/3", tagged("circle2"));
  child.tap("tickBtn6");
  child.waitUntilPressable("hangerDec/2");
  child.wait(0.3F);
  child.shoot("the stamps are offered");
  const engine::Obj firstStamp = engine::world().find("hangerDec")->find("0");
  child.expect(
      std::ranges::any_of(fingertips(), [&](engine::Vec2 tip) { return (tip - middleOf(firstStamp)).length() < 0.8F; }),
      "the hand points at a stamp to choose once they have come");
  child.tap("hangerDec/2");
  child.tap("scope");
  child.tap("hangerDec/4");
  child.tap(Target("scope").by(0, 0.3F));
  child.tap("tickBtn7");
}

// Bites taken out of the pieces of the treat that are in view.
int biteMarksInView(engine::Obj part = engine::world().find("cakeEat")) {
  int marks = 0;
  for (const engine::Obj& in : part->children()) {
    if (!in->shown()) continue;
    if (in->name == "biteMark") {
      ++marks;
    }
    marks += biteMarksInView(in);
  }
  return marks;
}

void decorateAndEat(Player& child) {
  for (int category = 0; category < 4; ++category) {
    child.tap(numbered("categories/", category));
    child.tap(numbered(numbered("grid", category) + "/", 1));
  }
  child.tap("tickBtnDec");
  child.waitUntilPressable("cakeEat");
  frozen::expectTheTreat(child);
  child.expect(!game::level5::instance->machines.machine4->shown(), "the ice-cream machine has gone");
  child.tap("cakeEat");
  child.wait(2);
  child.shoot("the first bite taken");
  child.expect(biteMarksInView() > 0, "the first bite leaves the marks of teeth in what it bit into");
  frozen::expectTheSaucedConesInView(child);
  // The cones on the saucer stand under the glass: while a bite drinks the slush down they stay where they stand.
  const auto conesOnTheSaucer = [] {
    std::vector<engine::Vec2> at;
    for (const engine::Obj& part : engine::world().find("cakeEat")->children()) {
      for (const engine::Obj& cone : part->children()) {
        if (part->shown() && cone->shown() && cone->name == "iceCream") at.push_back(cone->position().xy());
      }
    }
    return at;
  };
  const std::vector<engine::Vec2> standing = conesOnTheSaucer();
  child.tap("cakeEat");
  child.wait(1);
  bool stayed = true;
  for (const engine::Vec2 cone : conesOnTheSaucer()) {
    stayed =
        stayed && std::ranges::any_of(standing, [cone](engine::Vec2 was) { return (was - cone).length() < 0.05F; });
  }
  child.expect(stayed, "the cones on the saucer stay where they stand while the slush is drunk");
  child.wait(1);
  // Each bite takes what it reaches: the second drinks the slush below the mouth, and takes the ice that sat on it, so
  // that none is left hanging over the slush.
  bool iceLeft = false;
  for (const engine::Obj& part : engine::world().find("cakeEat")->children()) {
    const engine::Obj ice = part->shown() ? part->find("ice") : nullptr;
    iceLeft = iceLeft || (ice && ice->shown() && ice->scale().x > 0.01F);
  }
  child.expect(!iceLeft, "no ice is left hanging over the slush after the second bite");
  // The straw drinks the slush from the top: its surface goes down through the layers, and each layer below it stays
  // whole until the surface reaches it.
  const engine::Obj poured = game::level5::instance->CurrentGlass->child(game::level5::kSlushLayers);
  const auto fillOf = [](engine::Obj layer) { return layer->get<engine::Image>()->fill; };
  child.tap("cakeEat");
  child.wait(0.25F);
  bool drainsFromTheTop = false;
  for (const engine::Obj& part : engine::world().find("cakeEat")->children()) {
    const engine::Obj layers = part->shown() ? part->find("layers") : nullptr;
    if (!layers || layers->childCount() != poured->childCount() || !layers->child(0)->get<engine::Image>()) continue;
    float surface = 0;
    for (const engine::Obj& layer : layers->children()) surface = std::max(surface, fillOf(layer));
    if (surface >= fillOf(poured->child(0)) - 0.05F) continue;  // a helping not being drunk
    bool whole = true;
    for (int i = 0; i < layers->childCount(); ++i) {
      whole = whole && fillOf(layers->child(i)) >= std::min(fillOf(poured->child(i)), surface) - 0.001F;
    }
    drainsFromTheTop = drainsFromTheTop || whole;
  }
  child.expect(drainsFromTheTop, "the slush is drunk from the top down");
  child.wait(2);
  // What the child stuck on stays on the glass: the stick and its stamps stand in the empty glass with the straw, at
  // the size they had before the last bite.
  int stamps = 0;
  for (const engine::Obj& part : engine::world().find("cakeEat")->children()) {
    const engine::Obj stick = part->shown() ? part->find("scope") : nullptr;
    if (!stick || !stick->shown() || stick->scale().x < 0.99F * game::level5::instance->decoration.scope->scale().x) {
      continue;
    }
    for (const engine::Obj& stamp : stick->children()) stamps += stamp->shown() && stamp->sprite() ? 1 : 0;
  }
  child.expect(stamps > 0, "the stick and its stamps are still on the glass once it is drunk");
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

const Walkthrough kFrozenSlush{"sweets/frozen-slush", {.coins = 18}, [](Player& child) {
                                 cutFruit(child);
                                 freezeMoulds(child);
                                 freezeTray(child);
                                 crushIce(child);
                                 mixBatter(child);
                                 makeIceCream(child);
                                 fillGlass(child);
                                 topGlass(child);
                                 decorateAndEat(child);
                                 child.tap("endReplay");
                                 child.waitUntilPressable("gridFruit/0");
                                 child.expect(inScene("sweets/frozen-slush")(), "replay brings the same dish");
                               }};

// The crushed-ice machine stands over the bowl while the tray is broken.
const Walkthrough kCrusher{"sweets/frozen-slush-crusher", {.coins = 13}, [](Player& child) {
                             crushIce(child);
                             mixBatter(child);
                             makeIceCream(child);
                             fillGlass(child);
                             topGlass(child);
                             decorateAndEat(child);
                           }};

// The machine crushes the ice, and four bowls of it are filled before the glass.
const Walkthrough kCrushedIce{"sweets/frozen-slush-crushed-ice", {.coins = 0}, [](Player& child) {
                                child.hold("machine");
                                for (int bowl = 0; bowl < 4; ++bowl) {
                                  const std::string target = "iceBowls/" + std::to_string(bowl);
                                  child.holdOver("bowlIce", target, full(target));
                                }
                                frozen::expectTheIceInTheBowls(child);
                                frozen::expectTheTanksTakeTheIce(child);
                                fillGlass(child);
                                topGlass(child);
                                decorateAndEat(child);
                              }};

// Stirs the four small bowls and pours each into its tank of the slush machine.
void stirAndPour(Player& child) {
  for (int bowl = 0; bowl < 4; ++bowl) {
    const std::string target = "smallBowls/" + std::to_string(bowl);
    child.rub("spoon", target, full(target));
  }
  for (int bowl = 0; bowl < 4; ++bowl) {
    const std::string target = "slushMachine/" + numbered("tank", bowl);
    child.holdOver("smallBowls/" + std::to_string(bowl), target, full(target));
  }
}

// Four fruits juiced, each into its small bowl, before the spoon.
const Walkthrough kJuicer{"sweets/frozen-slush-juicer", {.coins = 0}, [](Player& child) {
                            for (int fruit = 0; fruit < 4; ++fruit) {
                              child.drag("plate2", "jugJuicer");
                              child.hold("juicer");
                              child.drag("jugJuicer", "smallBowls/" + std::to_string(fruit));
                            }
                            stirAndPour(child);
                            fillGlass(child);
                            topGlass(child);
                            decorateAndEat(child);
                          }};

// Glitter in each small bowl, each stirred and poured into the slush machine, before the glass.
const Walkthrough kGlitter{"sweets/frozen-slush-glitter", {.coins = 4}, [](Player& child) {
                             for (int bowl = 0; bowl < 4; ++bowl) {
                               const std::string number = std::to_string(bowl);
                               child.tap("hanger2/" + number);
                               child.holdOver("glitterBottles/" + number, "smallBowls/" + number, coinEarned());
                             }
                             child.tap("tickBtn4");
                             stirAndPour(child);
                             fillGlass(child);
                             topGlass(child);
                             decorateAndEat(child);
                           }};

// The batter is poured into the stand mixer, tinted and whipped by its three buttons, ladled into the moulds, and
// frozen before the tray.
const Walkthrough kMixer{"sweets/frozen-slush-mixer", {.coins = 14}, [](Player& child) {
                           child.wait(3.5F);
                           child.shoot("the batter pours into the mixer");
                           child.holdOver("powder3", "mixerStand/machineM/powderCollider", coinEarned());
                           // The child switches the mixer on, button after button, and each whips the batter on.
                           for (const char* button : {"btn2", "btn3", "btn4"}) child.hold(button);
                           // The ladle fills each mould in turn, seen pouring into it, and is left in the mixer's
                           // bowl.
                           const engine::Obj ladle = engine::world().find("batterLadle");
                           child.wait(1.5F);
                           for (int mould = 1; mould <= 4; ++mould) {
                             child.shoot("the ladle pours the batter into mould " + std::to_string(mould));
                             child.wait(1.5F);
                           }
                           child.wait(0.6F);
                           child.expect(ladle->shown() && ladle->parent() == engine::world().find("machineM"),
                                        "the ladle is left standing in the mixer's bowl");
                           child.shoot("the ladle stands in the mixer's bowl");
                           child.hold("btn1");
                           freezeTray(child);
                           crushIce(child);
                           mixBatter(child);
                           makeIceCream(child);
                           fillGlass(child);
                           topGlass(child);
                           decorateAndEat(child);
                         }};

// The bowl of cream goes into the fridge to chill, and the recipe follows from the fruit.
const Walkthrough kFridge{"sweets/frozen-slush-fridge", {.coins = 18}, [](Player& child) {
                            const engine::Obj cream = game::level5::instance->batter.bowl->find("chilledCream");
                            child.expect(cream && cream->alpha() > 0.9F, "the bowl goes into the fridge with cream");
                            const engine::Obj bowl = game::level5::instance->batter.bowl;
                            const float size = bowl->scale().x;
                            child.drag("bowl", "fridge");
                            child.wait(1);
                            child.expect(bowl->scale().x > size * 0.99F && bowl->scale().x < size * 1.08F,
                                         "the bowl keeps its size from the counter to the fridge's shelf");
                            child.shoot("the fridge takes the bowl");
                            cutFruit(child);
                            freezeMoulds(child);
                            freezeTray(child);
                            crushIce(child);
                            const engine::Obj frost = game::level5::instance->batter.bowl->find("frosted");
                            child.expect(frost && frost->alpha() > 0.9F, "the bowl comes back frosted from the fridge");
                            child.expect(cream->alpha() > 0.9F, "the cream comes back with it, for the batter");
                            mixBatter(child);
                            child.expect(frost->alpha() < 0.1F, "the frost has melted as the batter was whisked");
                            child.expect(cream->alpha() < 0.1F, "the cream is whisked into the batter");
                            makeIceCream(child);
                            fillGlass(child);
                            topGlass(child);
                            decorateAndEat(child);
                          }};

// A glass is chosen and filled at the taps that the level's own tick opens.
const Walkthrough kTaps{"sweets/frozen-slush-taps", {.coins = 0}, [](Player& child) {
                          fillGlass(child);
                          topGlass(child);
                          decorateAndEat(child);
                        }};

}  // namespace
}  // namespace play
