#include <algorithm>
#include <string>
#include <vector>

#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"
#include "play/walkthroughs/cupcake_fruit.h"

namespace play {
namespace {

void mixBatter(Player& child) {
  for (const char* ingredient : {"powder", "jug", "powder2", "milk"}) child.holdOver(ingredient, "bowl");
  child.drag("egg", "bowl");
  child.wait(1.2F);
  child.shoot("the egg cracks over the bowl");
  child.holdOver("sugar", "bowl");
  child.rub("grander", "bowlCollider");
  child.holdOver("bowl", "tray");
}

void topIt(Player& child) {
  child.tap("gridCream/2");
  child.tap("tickBtn");
  child.tap("platesF/0");
  child.tap("tickBtn2");
}

// The sponge is baked in its tin with its toppings on its dome; then it comes out of the tin and grows into the dome
// of her skirt.
void turnOut(Player& child) {
  child.wait(2.8F);
  child.shoot("the sponge is baked in its tin");
  child.wait(0.3F);
  child.shoot("the sponge comes out of its tin as the dome of her skirt");
}

// Whether the skirt of the finished dress has a row of kisses in this cream.
bool kissesIn(const std::string& cream) {
  const engine::Obj skirt = engine::world().find("finalCake")->find("skirt");
  return std::ranges::any_of(skirt->children(), [&cream](engine::Obj part) {
    return part->name == "kiss" && cake::looksOf(part) == "doll_cake/dress_kiss." + cream;
  });
}

// The bag is filled with the chosen cream: it is drawn in that cream, and its stream's core is the cream's deeper
// shade, the colour of the beads it leaves on her skirt, not the bag's pink or the skirt's own pale cream.
void expectTheBagPipesItsCream(Player& child, const std::string& cream, const engine::Color& beads) {
  const engine::Obj cone = engine::world().find("cone");
  const engine::Color piped = cone->find("strand")->get<engine::ParticleSystem>()->emitter.colors.at(0);
  child.expect(cake::looksOf(cone->child(0)->child(0)) == "doll_cake/piping_bag." + cream,
               "the bag is filled with the chosen cream");
  child.expect(piped == beads, "the bag pipes the chosen cream's colour");
}

// One coin for the shelf, seven for the batter and the tin, one for the dress.
const Walkthrough kDollCake{
    "sweets/doll-cake", {.coins = 9, .interstitials = 1}, [](Player& child) {
      cake::tidyShelf(child, 9);
      child.wait(0.8F);
      child.shoot("the shelf is tidy");
      mixBatter(child);
      topIt(child);
      child.drag("tray", "oven");
      cake::burnAndRetry(child);
      cake::bake(child);
      turnOut(child);
      // Vanilla, a deep gold that shows on the pale gold of her skirt.
      constexpr engine::Color vanilla = engine::rgb(0xf2b81e);
      cake::pipe(child, "cone", [&child, vanilla] { expectTheBagPipesItsCream(child, "2", vanilla); });
      cake::decorate(child, "1");
      // Her dress is the vanilla cream of the tin, with its strawberries round her waist.
      const engine::Obj doll = engine::world().find("finalCake");
      child.expect(cake::looksOf(doll->find("skirt")) == "doll_cake/dress.2", "the doll wears the vanilla cream");
      child.expect(cake::looksOf(doll->find("stars")) == "doll_cake/dress_stars",
                   "the vanilla cream's stars are piped on her skirt");
      child.expect(cake::looksOf(doll->find("beads")) == "doll_cake/piped_beads.2",
                   "the beads the bag piped stay on her skirt, in its cream");
      child.expect(cake::looksOf(doll->find("garland")) == "doll_cake/topping_0",
                   "the strawberries are round her waist");
      cake::expectDecoration(child, doll, "1", 3);
      cake::reachTheEnd(child);
    }};

// A coin for each bowl filled from a cone; the decoration pays nothing.
const Walkthrough kCones{"sweets/doll-cake-cones", {.coins = 2, .interstitials = 1}, [](Player& child) {
                           child.holdOver("hangerCone/0", "creamBowl");
                           child.holdOver("hangerCone/1", "creamBowl");
                           child.wait(0.8F);  // the cone glides home to its rack
                           child.shoot("two bowls of cream");
                           child.tap("tickBtn4");
                           child.wait(1.7F);
                           child.shoot("the cake comes out of its tin as her skirt");
                           cake::decorate(child, "3");
                           // The pink and the chocolate creams are piped round her skirt.
                           child.expect(kissesIn("0"), "the pink cream is on the dress");
                           child.expect(kissesIn("1"), "the chocolate cream is on the dress");
                           cake::reachTheEnd(child);
                         }};

// Eight coins for the four juices, one for each bowl of cream and one for the dress.
const Walkthrough kShapes{
    "sweets/doll-cake-shapes", {.coins = 13, .interstitials = 1}, [](Player& child) {
      child.drag("shapes", "tray");
      child.wait(4.5F);
      child.shoot("shapes in the batter");
      child.waitUntilPressable("gridFruit/0");
      cutAndJuiceFruit(child);
      // Each syringe squirts a rosette of its own onto the batter in the tin.
      std::vector<engine::Obj> rosettes;
      for (const engine::Obj& place : engine::world().find("tray")->children()) {
        if (place->name == "creamBowl") rosettes.push_back(place);
      }
      child.expect(rosettes.size() == 4, "the tin has a place for each syringe's rosette");
      for (std::size_t i = 0; i < rosettes.size(); ++i) child.holdOver("hanger/" + std::to_string(i), rosettes[i]);
      child.tap("tickBtn3");
      // The tin has taken presses since the shape press, so wait for the oven to come.
      child.waitUntil(shown("ovenPlace/oven"), "the oven");
      child.drag("tray", "oven");
      cake::bake(child);
      turnOut(child);
      cake::pipe(child);
      cake::decorate(child, "0");
      // The shapes are baked into her skirt, and the four bowls' creams are piped round it.
      child.expect(cake::looksOf(engine::world().find("finalCake")->find("shapes")) == "doll_cake/dress_shapes",
                   "the hearts and stars are on the dress");
      child.expect(kissesIn("0") && kissesIn("5") && kissesIn("6") && kissesIn("7"),
                   "the red, orange, green and purple creams are on the dress");
      cake::reachTheEnd(child);
    }};

}  // namespace
}  // namespace play
