// The roll cake scenes that open at a step of the second set.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "engine/shapes.h"
#include "game/levels/roll_cake/roll_cake.h"
#include "game/stages/slush_glass.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/roll_cake.h"
#include "scenes/props/fruits.h"

namespace play {
namespace {

constexpr int kBowls = 4;

Target numberedAs(const std::string& tag, int number) {
  return where(tag + " " + std::to_string(number), [tag, name = std::to_string(number)](engine::Object& thing) {
    return thing.name == name && thing.tag == tag;
  });
}

Target creamBowl(int number) {
  return numberedAs("dummy2", number);
}

Condition finished(const Target& thing) {
  return [thing] {
    const engine::Obj found = thing.find();
    return found && !found->get<engine::Shape>()->enabled();
  };
}

void holdButtons(Player& child) {
  for (const char* button : {"btn1", "btn2", "btn3", "btn4"}) child.hold(button);
}

void fillCreamBowls(Player& child) {
  for (int i = 0; i < kBowls; ++i) {
    child.holdOver("bowl2", creamBowl(i), [bowl = finished(creamBowl(i))] { return bowl() || gone("bowl2")(); });
  }
}

void cutFruit(Player& child) {
  for (const std::string fruit : {"1", "3", "0", "4", "2"}) {
    child.drag("gridFruit/" + fruit, "cuttingBoard");
    child.rub("fruitKnife", tagged("Finish"), gone("arrows"));
  }
}

void juice(Player& child) {
  for (int i = 0; i < kBowls; ++i) {
    child.drag("plate2", "jugJuicer");
    child.hold("juicer");
    child.drag("jugJuicer", creamBowl(i));
    child.wait(0.9F);
    child.shoot("pouring-the-juice");
  }
}

void stir(Player& child) {
  for (int i = kBowls - 1; i >= 0; --i) child.rub("spoon", creamBowl(i), finished(creamBowl(i)));
}

void pourIntoTanks(Player& child) {
  for (int i = 0; i < kBowls; ++i) child.holdOver(creamBowl(i), "hanger3/tank" + std::to_string(i));
}

void fillGlass(Player& child) {
  child.drag("gridWaffles/2", "places/1");
  child.tap("tickBtn5");
  child.hold("hanger3/3", elapsed(0.9F));
  child.hold("hanger3/2", elapsed(1.2F));
  child.hold("hanger3/0", elapsed(1.8F));
  child.hold("hanger3/1");
}

// The juice of the fruit on a plate, known by the picture of its first slice.
std::optional<engine::Color> juiceOfPlate(engine::Obj servings) {
  for (const scenes::props::Fruit& fruit : scenes::props::kFruits) {
    if (servings->sprite()->name == fruit.slice.name) return fruit.juice;
  }
  return std::nullopt;
}

// Each fruit's juice is its colour in the jug, in the bowl it is poured into, and from its tank's tap into the glass.
void expectEachJuiceKeepsItsColour(Player& child) {
  const game::SecondSet& set = game::level3::instance->secondSet;
  // A stream's core, inside its darker rim, is the colour of what it pours.
  const auto colourOf = [](engine::Obj stream) {
    return stream->find("strand")->get<engine::ParticleSystem>()->emitter.colors.at(0);
  };
  const engine::Obj machine = set.slushMachine.icecreamBowls.at(0)->parent();
  std::vector<engine::Obj> nozzles;
  for (const engine::Obj part : machine->children()) {
    if (part->name == "nozzle") nozzles.push_back(part->find("stream"));
  }
  for (int i = 0; i < kBowls; ++i) {
    const engine::Color jug = colourOf(set.juicing.juiceFall.at(i)->object());
    const engine::Color bowl = colourOf(set.creamBowl.at(i)->find("stream"));
    const engine::Color tap = colourOf(nozzles.at(i));
    const std::optional<engine::Color> fruit = juiceOfPlate(set.juicing.fruitsPlate.at(i));
    child.expect(fruit && *fruit == jug && jug == bowl && bowl == tap,
                 "juice " + std::to_string(i) + " keeps its fruit's colour to the glass");
  }
}

void cupAndServe(Player& child) {
  child.drag("gridCups/2", "plateRool");
  child.tap("tickBtn6");
  expectEachJuiceKeepsItsColour(child);
  sprinkleAndEat(child);
  // The slush stands beside the cake to be drunk with it: after the last bite the glass is empty.
  const engine::Obj glass = game::level3::instance->secondSet.CurrentGlass;
  bool drunk = true;
  for (const engine::Obj& layer : glass->child(game::SlushGlass::kLayersChild)->children()) {
    drunk = drunk && layer->get<engine::Image>()->fill <= 0.01F;
  }
  child.expect(drunk, "the slush made beside the cake is drunk with it, sip by sip");
}

const Walkthrough kMixer{"sweets/roll-cake-mixer", {.coins = 0}, [](Player& child) {
                           holdButtons(child);
                           fillCreamBowls(child);
                           cutFruit(child);
                           juice(child);
                           stir(child);
                           pourIntoTanks(child);
                           fillGlass(child);
                           cupAndServe(child);
                         }};

void decorateGlass(Player& child) {
  for (int category = 0; category < 4; ++category) {
    child.tap("glassDecoration/categories/" + std::to_string(category));
    child.tap("glassDecoration/grid" + std::to_string(category) + "/" + std::to_string(category + 1));
  }
  child.tap("glassDecoration/tickBtnDec");
  for (int bite = 0; bite < 3; ++bite) child.tap("cakeEat");
  child.waitUntilPressable("endReplay");
  child.wait(1);
  child.shoot("the end");
}

const Walkthrough kIce{"sweets/roll-cake-ice", {.coins = 1}, [](Player& child) {
                         child.rub("hammer", "ice");
                         decorateGlass(child);
                       }};

const Walkthrough kJug{"sweets/roll-cake-jug", {.coins = 7}, [](Player& child) {
                         child.rub("jug2", "trayIce", gone("jug2"));
                         // The full tray is carried along the counter and onto the fridge's top shelf.
                         const auto& level = *game::level3::instance;
                         child.waitUntil([&] { return level.secondSet.trayIce->parent() == level.fridgeStage.fridge; },
                                         "the tray to be carried to the fridge");
                         child.wait(0.4F);
                         child.shoot("the fridge opens for the tray of water");
                         child.drag("bowl3", "fridge");
                         child.expect(level.secondSet.trayIce->parent() == level.fridgeStage.fridge &&
                                          std::abs(level.secondSet.trayIce->position().y) < 0.1F,
                                      "the tray stands on the fridge's top shelf");
                         child.hold("btnFridge");
                         // The tray comes out frozen and tips its cubes into a basin, and the tin is set down in it: an
                         // ice bath.
                         child.wait(0.6F);
                         child.shoot("the frozen tray is lifted over the ice bath");
                         child.wait(0.4F);
                         child.shoot("the tray tips its ice into the bath");
                         child.wait(1.6F);
                         child.shoot("the tin stands in its ice bath");
                         const engine::Obj bath = engine::world().find("iceBath");
                         child.expect(bath && bath->find("ice") && level.secondSet.trayIce->position().y < -6,
                                      "the cubes lie in the bath, and the empty tray has been taken away");
                         // Once the tin is lifted out, the basin is carried off, its cubes melting into water.
                         child.drag("bowl3", "machine3");
                         child.wait(0.4F);
                         child.shoot("the tin is turned out over the plate");
                         child.rub("ballTool", "choclateBall");
                         child.wait(0.6F);
                         child.shoot("the chilled sheet shines");
                         child.expect(bath->position().x < -9 && level.ball->find("ice") == nullptr &&
                                          level.machine3->find("ice") == nullptr,
                                      "the ice bath is carried away, and no ice or water is left on the chocolate");
                         top(child);
                         bake(child);
                         roll(child);
                         glazeAndCup(child);
                         sprinkleAndEat(child);
                       }};

const Walkthrough kGlitter{"sweets/roll-cake-glitter", {.coins = 2}, [](Player& child) {
                             for (const int pot : {2, 0}) {
                               child.tap("hanger2/" + std::to_string(pot));
                               child.holdOver(numberedAs("dummy3", pot), creamBowl(pot == 2 ? 1 : 3));
                             }
                             child.tap("tickBtn4");
                             stir(child);
                             pourIntoTanks(child);
                             fillGlass(child);
                             cupAndServe(child);
                           }};

// A chocolate that has taken the red and the purple juices is a berry purple, not a brown: it leans to the purple
// juice's blue over the brown's green, and is redder and bluer than the plain chocolate.
bool berryChocolate(engine::Color colour) {
  const engine::Color chocolate = engine::rgb(0x5b2c14);  // the batter's own colour, with nothing whisked into it
  return colour.r > chocolate.r && colour.b > chocolate.b + 0.15F && colour.b > colour.g + 0.1F;
}

engine::Color colourOf(engine::Obj thing) {
  return thing->get<engine::SpriteRenderer>()->color;
}

// The juices poured on the chocolate are whisked in: none lies on top any more, and the chocolate has taken their
// colour, which the rolls that are eaten keep.
void expectJuicesWhiskedIn(Player& child) {
  for (const engine::Obj juice : game::level3::instance->secondSet.jarsStage.juiceBowl) {
    child.expect(juice->alpha() <= 0, "no juice lies unwhisked on the chocolate");
  }
  const engine::Obj batter = game::level3::instance->batter.bowl->child(game::level3::kBatterLayer);
  child.expect(berryChocolate(colourOf(batter)), "the whisked chocolate has taken the juices' colour");
}

// Out of the oven, the white cream piped on the sheet is still white, warmed a shade at most, not toasted brown.
void expectCreamStillWhite(Player& child) {
  for (const engine::Obj zone : game::level3::instance->toppings.creamLayers) {
    for (const engine::Obj cream : {zone, zone->child(0)}) {
      const engine::Color colour = colourOf(cream);
      child.expect(colour.r > 0.95F && colour.g > 0.9F && colour.b > 0.8F, "the baked cream keeps the colour chosen");
    }
  }
}

// A berry sheet out of the oven reads as baked: its golden crust is wholly there, and goes on with the strips.
void expectBakedBerrySheet(Player& child) {
  const engine::Obj crust = game::level3::instance->bakedLayer->find("crust");
  child.expect(crust && crust->alpha() >= 0.99F, "the baked berry sheet shows its golden crust");
}

// At the first bite, the rolls eaten are the berry chocolate the juices made, with their cream still cream.
void expectBerryRolls(Player& child) {
  const engine::Obj treat = engine::world().find("cakeEat");
  for (int roll = 0; roll < game::level3::kRolls; ++roll) {
    const engine::Obj bite = treat->child(roll);
    const engine::Color sponge = colourOf(bite);
    // Over the grey copy, the colour given is lighter than what shows; it must still lean as the batter did.
    child.expect(sponge.b > sponge.g + 0.15F && sponge.r > sponge.g,
                 "roll " + std::to_string(roll) + " eaten is the juices' berry chocolate");
    const engine::Obj cream = bite->find("filling");
    child.expect(cream && cream->shown() && colourOf(cream) != sponge,
                 "roll " + std::to_string(roll) + " eaten shows its cream spiral, not the sponge's colour");
  }
}

// Each jar shows its fruit on its label and pours that fruit's juice, which is the layer it lays on the chocolate.
void expectEachJarPoursItsFruit(Player& child) {
  const game::SecondSet& set = game::level3::instance->secondSet;
  const auto streamColour = [](engine::Obj jar) {
    return jar->find("stream")->find("strand")->get<engine::ParticleSystem>()->emitter.colors.at(0);
  };
  for (int i = 0; i < std::ssize(set.jars); ++i) {
    const engine::Obj jar = set.jars[i];
    const engine::Obj label = jar->find("label");
    const std::string drawn{label ? label->child(0)->sprite()->name : std::string_view{}};
    bool pours = false;
    for (const scenes::props::Fruit& fruit : scenes::props::kFruits) {
      if (drawn == fruit.whole.name || drawn == fruit.slice.name) pours = fruit.juice == streamColour(jar);
    }
    child.expect(pours, "jar " + std::to_string(i) + " pours the juice of the fruit on its label");
  }
}

const Walkthrough kFridge{"sweets/roll-cake-fridge", {.coins = 11}, [](Player& child) {
                            expectEachJarPoursItsFruit(child);
                            child.tap("fridge");
                            // The bowl is lifted off its shelf and carried out of the fridge to the counter.
                            child.wait(0.1F);
                            child.shoot("the bowl comes out of the fridge");
                            child.wait(0.3F);
                            child.shoot("the bowl on its way to the counter");
                            for (const int jar : {0, 3}) child.holdOver(numberedAs("flower", jar), "bowl");
                            child.wait(1.5F);
                            for (const int jar : {0, 3}) {
                              child.expect(game::level3::instance->secondSet.jars[jar]->position().y < -5,
                                           "an emptied jar is put away, not left on the counter as an empty glass");
                            }
                            child.tap("tickBtn");
                            child.rub("grander", "bowl");
                            expectJuicesWhiskedIn(child);
                            child.wait(1.2F);
                            child.shoot("the whisked berry batter in the bowl");
                            child.holdOver("bowl", "bowl3");
                            chill(child);
                            top(child);
                            bake(child);
                            expectCreamStillWhite(child);
                            expectBakedBerrySheet(child);
                            roll(child);
                            glazeAndCup(child);
                            sprinkleAndEat(child, [&child] { expectBerryRolls(child); });
                          }};

const Walkthrough kFruit{"sweets/roll-cake-fruit", {.coins = 0}, [](Player& child) {
                           child.drag("bowl", "fridge");
                           cutFruit(child);
                           juice(child);
                           stir(child);
                           pourIntoTanks(child);
                           fillGlass(child);
                           cupAndServe(child);
                         }};

const Walkthrough kHammer{"sweets/roll-cake-hammer", {.coins = 15}, [](Player& child) {
                            child.hold("machine");
                            mixBatter(child);
                            chill(child);
                            top(child);
                            bake(child);
                            roll(child);
                            glazeAndCup(child);
                            sprinkleAndEat(child);
                          }};

const Walkthrough kCrushedIce{"sweets/roll-cake-crushed-ice", {.coins = 0}, [](Player& child) {
                                for (int i = 0; i < kBowls; ++i) {
                                  child.holdOver("bowlIce", "hanger3/tank" + std::to_string(i));
                                }
                                fillGlass(child);
                                cupAndServe(child);
                              }};

}  // namespace
}  // namespace play
