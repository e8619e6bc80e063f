#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/cake_steps.h"
#include "play/walkthroughs/diner.h"
#include "play/walkthroughs/slush.h"
#include "play/walkthroughs/tray_cake_meal.h"

namespace play {
namespace {

using tray::eatTheCake;
using tray::swirlsOf;
using tray::turnOut;

// A picture of what the child sees once the scene has gone on for a while.
void shootAfter(Player& child, float seconds, const std::string& label) {
  child.wait(seconds);
  child.shoot(label);
}

// The chocolate cake's batter has no second powder.
void mixBatter(Player& child, bool secondPowder) {
  child.holdOver("powder", "bowl");
  child.holdOver("jug", "bowl");
  if (secondPowder) child.holdOver("powder2", "bowl");
  child.holdOver("milk", "bowl");
  child.drag("egg", "bowl");
  shootAfter(child, 1.2F, "the egg cracks over the bowl");
  child.holdOver("sugar", "bowl");
  child.rub("grander", "bowlCollider");
}

// The oven has no gauge: the button is held until the cake is baked.
void bake(Player& child) {
  child.drag("tray", "oven");
  child.waitUntilPressable("btnOven");
  child.shoot("the tray in the oven");
  child.hold("btnOven", [] { return !engine::world().find("btnOven")->get<engine::Shape>()->enabled(); });
}

void meltChocolate(Player& child) {
  child.rub("choclate", "crusher");
  child.holdOver("oil", "stove");
  child.rub("spoonD", "choclateChip");
  for (int spoonful = 0; spoonful < 2; ++spoonful) {
    child.waitUntilPressable("spoonD2");
    child.shoot("a spoonful waits");
    child.drag("spoonD2", "cone");
  }
}

// The child pipes the chocolate over the sponge, and the cone empties as it does.
void pipeTheGlaze(Player& child) {
  cake::pipe(child);
  const float left = engine::world().find("cone")->child(2)->scale().x;
  child.expect(left < 0.5F, "the cone is nearly empty once the top is covered, not " + std::to_string(left));
}

// Three stamps spread along the cake's top; then the cake wears what was chosen.
void decorate(Player& child, const std::string& choice) {
  cake::decorate(child, choice, tray::stickersAlongTheTop());
  cake::expectDecoration(child, engine::world().find("cupCake"), choice, 3);
}

// It wears the decoration that was chosen.
void expectDecorated(Player& child, const std::string& choice) {
  cake::expectDecoration(child, engine::world().find("cupCake"), choice, 3);
}

void finishTheCake(Player& child) {
  child.holdOver("bowl", "tray");
  bake(child);
  meltChocolate(child);
  pipeTheGlaze(child);
  turnOut(child);
  decorate(child, "1");
  eatTheCake(child, [&] { expectDecorated(child, "1"); });
}

void bakeTheCake(Player& child, bool secondPowder) {
  mixBatter(child, secondPowder);
  finishTheCake(child);
}

// Six for the batter, one for the tray, and four for the chocolate: grated, oiled, stirred and piped.
const Walkthrough kTrayCake{
    "sweets/tray-cake", {.coins = 11, .interstitials = 1}, [](Player& child) { bakeTheCake(child, true); }};

const Walkthrough kTrayCakePhoto{"sweets/tray-cake-photo", {.coins = 11, .interstitials = 1}, [](Player& child) {
                                   child.waitUntilPressable("btnPc");
                                   child.shoot("the photo to take");
                                   child.tap("btnPc");
                                   bakeTheCake(child, true);
                                 }};

// One more coin, for the tidy shelf.
const Walkthrough kTrayCakeShelf{"sweets/tray-cake-shelf", {.coins = 12, .interstitials = 1}, [](Player& child) {
                                   cake::tidyShelf(child, 6);
                                   bakeTheCake(child, true);
                                 }};

// The flour and the water are in already: three for the batter, one for the tray and four for the chocolate.
const Walkthrough kTrayCakeCheese{"sweets/tray-cake-cheese", {.coins = 8, .interstitials = 1}, [](Player& child) {
                                    child.waitUntilPressable("cheez");
                                    child.shoot("the cheese on its board");
                                    child.drag("cheez", "bowl");
                                    child.holdOver("milk", "bowl");
                                    child.drag("egg", "bowl");
                                    shootAfter(child, 1.2F, "the egg cracks over the bowl");
                                    child.holdOver("sugar", "bowl");
                                    child.rub("grander", "bowlCollider");
                                    child.holdOver("bowl", "tray");
                                    bake(child);
                                    meltChocolate(child);
                                    pipeTheGlaze(child);
                                    turnOut(child);
                                    decorate(child, "1");
                                    eatTheCake(child, [&] {
                                      expectDecorated(child, "1");
                                      const engine::Obj sponge = engine::world().find("cupCake")->find("sponge");
                                      child.expect(cake::looksOf(sponge->find("cheese")) == "bakery/cheese_layer",
                                                   "the cheese is baked into the cake");
                                    });
                                  }};

// The second cone's ribbon is the only coin: the candles and the decoration pay nothing.
const Walkthrough kTrayCakeCandles{
    "sweets/tray-cake-candles", {.coins = 1, .interstitials = 1}, [](Player& child) {
      child.waitUntilPressable("cone2");
      child.shoot("the cone waits in its glass");
      cake::pipe(child, "cone2", [&] { tray::expectNothingBitten(child); });
      child.drag("candles", "candlesC");
      child.waitUntilShown("categories");
      child.wait(0.7F);  // the decoration's buttons have come in, and the chef has made room for them
      child.shoot("the candles on the cake");
      decorate(child, "2");
      // They burn on at the meal until the child blows them out with a tap, and stay in the cake to be eaten with it.
      const engine::Obj candles = engine::world().find("candlesC");
      child.waitUntil([&] { return candles->get<engine::Shape>()->enabled(); }, "the candles to blow out");
      child.expect(cake::looksOf(candles) == "bakery/candles", "the candles still burn at the meal");
      child.tap("candlesC");
      const auto blownOut = [&] {
        int standing = 0;
        for (const engine::Obj& candle : candles->children()) {
          const std::string look = cake::looksOf(candle);
          standing += look.starts_with("bakery/candle_") && candle->alpha() == 1 ? 1 : 0;
        }
        return cake::looksOf(candles) == "nothing" && standing == 3;
      };
      child.expect(blownOut(), "a tap blows the three candles out, and they stand on in the cake");
      shootAfter(child, 2, "the candles blown out");
      eatTheCake(child, [&] {
        expectDecorated(child, "2");
        child.expect(blownOut(), "the three candles stand in the cake at the first bite");
      });
      child.expect(std::ranges::none_of(candles->children(), [](const engine::Obj& candle) { return candle->shown(); }),
                   "the candles are eaten with the cake");
    }};

// What was made is what is eaten: at the first bite the cake has the creams of the cones that filled the bowls, spread
// over its top and in swirls on it, and the decoration as it was chosen.
void expectTheCakeToEat(Player& child, const std::vector<std::string>& cones) {
  const engine::Obj cake = engine::world().find("cupCake");
  const engine::Obj sponge = cake->find("sponge");
  child.expect(cake::variantOf(cake::looksOf(sponge->find("filling"))) == cones[0],
               "the cream of the first bowl is spread over the cake");
  child.expect(cake::variantOf(cake::looksOf(sponge->find("rosettes"))) == cones[1],
               "the cream of the second bowl is in swirls on it");
  cake::expectDecoration(child, cake, "0", 3);
}

// A coin for each bowl filled from a cone; the creams are poured over the sponge, and the cake is decorated and eaten,
// twenty bites.
const Walkthrough kTrayCakeCones{"sweets/tray-cake-cones", {.coins = 2, .interstitials = 1}, [](Player& child) {
                                   child.holdOver("hangerCone/0", "creamBowl");
                                   child.holdOver("hangerCone/2", "creamBowl");
                                   child.wait(0.8F);  // the last tool back in its slot
                                   child.shoot("two bowls of cream");
                                   child.tap("tickBtn4");
                                   shootAfter(child, 0.1F, "the cone rack slides away");
                                   shootAfter(child, 0.9F, "the tin is carried onto the mat");
                                   shootAfter(child, 0.6F, "the mat comes up under the tin");
                                   shootAfter(child, 1.8F, "the creams pour onto the sponge");
                                   shootAfter(child, 1.6F, "the empty bowls are stood down");
                                   child.wait(1.2F);
                                   turnOut(child, false);
                                   decorate(child, "0");
                                   eatTheCake(child, [&] { expectTheCakeToEat(child, {"0", "2"}); });
                                 }};

// The batter is in the tray: a cream and a fruit pay nothing, the chocolate three coins and the piping one.
const Walkthrough kTrayCakeCream{
    "sweets/tray-cake-cream", {.coins = 4, .interstitials = 1}, [](Player& child) {
      child.tap("gridCream/2");
      child.tap("gridCream/0");
      child.tap("tickBtn");
      child.tap("platesF/1");
      child.shoot("a cream and a fruit");
      child.tap("tickBtn2");
      bake(child);
      meltChocolate(child);
      pipeTheGlaze(child);
      turnOut(child);
      decorate(child, "3");
      // The dollop of strawberry cream and the kiwi baked on the batter are on the
      // decorated cake as they were, and nothing else of the cream is.
      eatTheCake(child, [&] {
        expectDecorated(child, "3");
        const engine::Obj sponge = engine::world().find("cupCake")->find("sponge");
        child.expect(cake::looksOf(sponge->find("rosettes")) == "doll_cake/cream_0",
                     "the dollop of strawberry cream is on the cake");
        child.expect(cake::looksOf(sponge->find("filling")) == "nothing", "no stripe of cream that was never put in");
        child.expect(cake::looksOf(sponge->find("fruit")) == "doll_cake/topping_1", "the kiwi is on the cake");
      });
    }};

// Whether a bowl of juice pours into the tin: its stream runs.
bool aJuicePours() {
  return !engine::world()
              .findAll([](engine::Object& it) {
                if (it.name != "stream" || !it.parent() || it.parent()->name != "juiceBowl") return false;
                const auto stream = it.get<engine::ParticleSystem>();
                return stream && stream->isEmitting();
              })
              .empty();
}

// Two coins for each of the four juices, one for each bowl of cream, three for the chocolate and one for the piping.
const Walkthrough kTrayCakeJuice{
    "sweets/tray-cake-juice", {.coins = 14, .interstitials = 1}, [](Player& child) {
      for (int juice = 0; juice < 4; ++juice) {
        child.waitUntilPressable("plate2");
        if (juice == 0) child.shoot("the plate of fruit");
        child.drag("plate2", "jugJuicer");
        if (juice == 0) {
          shootAfter(child, 0.9F, "the fruit slides into the jug");
        }
        child.rub("grander2", "juicer");
        child.holdOver("juicer", "juiceBowl");
      }
      // Each bowl of juice in turn is tipped over the tin and pours; the pictures are of the first and the last.
      int pours = 0;
      bool pouring = false;
      const auto untilPour = [&](int nth) {
        child.waitUntil(
            [&] {
              const bool now = aJuicePours();
              if (now && !pouring) ++pours;
              pouring = now;
              return pours >= nth;
            },
            "a juice to pour into the tin");
        child.wait(0.3F);  // the stream reaches the batter
      };
      untilPour(1);
      child.shoot("the first juice pours into the tin");
      untilPour(4);
      child.shoot("the last juice pours into the tin");
      shootAfter(child, 1.7F, "the tin is carried beside the bowls");
      child.holdOver("hanger/1", "creamBowl");
      child.holdOver("hanger/3", "creamBowl");
      child.wait(0.8F);  // the last tool back in its slot
      child.shoot("two bowls of cream");
      child.tap("tickBtn3");
      shootAfter(child, 0.1F, "the syringe rack slides away");
      shootAfter(child, 0.9F, "the tin is carried onto the mat");
      shootAfter(child, 0.6F, "the mat comes up under the tin");
      shootAfter(child, 1.8F, "the creams pour into the tin");
      shootAfter(child, 1.3F, "the bowls are empty");
      child.waitUntil(shown("ovenPlace/oven"), "the oven");
      bake(child);
      // The two rows of swirls poured on the batter come out of the oven on the sponge's top, in their two creams.
      child.expect(swirlsOf(engine::world().find("tray"), "cream") == "57",
                   "the swirls come out of the oven, not " + swirlsOf(engine::world().find("tray"), "cream"));
      meltChocolate(child);
      pipeTheGlaze(child);
      turnOut(child);
      decorate(child, "2");
      eatTheCake(child, [&] {
        expectDecorated(child, "2");
        const engine::Obj sponge = engine::world().find("cupCake")->find("sponge");
        // The swirls are on the top of the cake that is eaten, as they were on the sponge in its tin.
        child.expect(swirlsOf(sponge, "bakedSwirls") == "57",
                     "the swirls are on the cake, not " + swirlsOf(sponge, "bakedSwirls"));
        // The orange and the grape creams of the syringes are baked in the cake, in two layers.
        const std::string creams = cake::variantOf(cake::looksOf(sponge->find("filling"))) +
                                   cake::variantOf(cake::looksOf(sponge->find("rosettes")));
        child.expect(creams == "57" || creams == "75", "the syringes' creams are the cake's, not " + creams);
        // And each of the four juices soaks its quarter of the sponge.
        std::string juices;
        for (const engine::Obj& layer : sponge->children()) {
          if (layer->name == "juice") juices += cake::looksOf(layer) + " ";
        }
        child.expect(juices == "bakery/juice_0 bakery/juice_1 bakery/juice_2 bakery/juice_3 ",
                     "the four juices are in the cake, not " + juices);
      });
    }};

}  // namespace

// The chocolate cake is baked, coated and decorated, and the diners eat it: at the first bite it wears what was
// chosen, and it goes from the top down to the board.
void diner::makeChocolateCake(Player& child) {
  mixBatter(child, false);
  child.holdOver("bowl", "tray");
  bake(child);
  meltChocolate(child);
  pipeTheGlaze(child);
  turnOut(child);
  decorate(child, "1");
  eatTheCake(child, [&] { cake::expectDecoration(child, engine::world().find("cupCake"), "1", 3); });
}

namespace {

const Walkthrough kChocolateCake{"diner/chocolate-cake", {.coins = 10, .interstitials = 1}, diner::makeChocolateCake};

bool isOn(engine::Object& thing) {
  const auto shape = thing.get<engine::Shape>();
  return shape && shape->enabled();
}

// The dough, the three vegetables, the cheese and the toppings, stamped in three places.
void topThePizza(Player& child) {
  shootAfter(child, 0.9F, "the batter kneaded into dough");
  child.drag("bowl2", "dough");
  shootAfter(child, 0.75F, "the bowl tips the dough out");
  shootAfter(child, 0.35F, "the dough lands on the mat");
  shootAfter(child, 0.5F, "the dough kneaded on the mat");
  child.rub("roller", "dough");
  for (int veg = 0; veg < 3; ++veg) {
    const std::string arrow = "veg" + std::to_string(veg) + "/arrow";
    child.waitUntilPressable("knife");
    if (veg == 0) child.shoot("the first vegetable");
    child.rub("knife", arrow, gone(arrow));
  }
  child.waitUntil(shown("sauceBottle"), "the sauce bottle");
  shootAfter(child, 0.4F, "the crust pressed round");
  child.waitUntil(shown("raw/sauce"), "the sauce");
  shootAfter(child, 0.4F, "the sauce squeezed on");
  shootAfter(child, 0.6F, "the sauce spread over the crust");
  child.rub("cheezN", "crusher2");
  const struct {
    const char* topping;
    Target spots[2];
  } stamps[] = {{"plateVeg/0", {at(0.1F, -0.5F), at(-0.9F, -1.6F)}},
                {"plateVeg/2", {at(1.2F, -1.5F), at(-0.5F, -0.4F)}},
                {"plateVeg/1", {at(0.6F, -2.3F), at(1.3F, -0.6F)}}};
  for (const auto& [topping, spots] : stamps) {
    child.tap(topping);
    for (const Target& spot : spots) child.tap(spot);
  }
  child.shoot("the toppings");
  child.tap("tickBtn2");
}

void eatThePizza(Player& child) {
  const Target slice = where("a slice", [](engine::Object& it) { return it.tag == "circle2" && isOn(it); });
  child.waitUntil([&] { return static_cast<bool>(slice.find()); }, "the slices");
  child.shoot("the baked pizza");
  for (int bite = 0; bite < 12; ++bite) child.tap(slice);
}

}  // namespace

void diner::makeBatter(Player& child) {
  mixBatter(child, true);
}

void diner::makePizza(Player& child) {
  mixBatter(child, true);
  topThePizza(child);
  bake(child);
  eatThePizza(child);
  cake::reachTheEnd(child);
}

namespace {

// Six for the batter, three for the vegetables and one for the cheese.
const Walkthrough kPizza{"diner/pizza", {.coins = 10, .interstitials = 1}, diner::makePizza};

// The batter is carried on into the slush's bowls, and the slush made of it is eaten: six coins for the batter and
// four for the slush.
const Walkthrough kBatter{"diner/batter", {.coins = 10, .interstitials = 1}, [](Player& child) {
                            diner::makeBatter(child);
                            child.waitForScene("sweets/slush");
                            makeSlush(child);
                          }};

}  // namespace
}  // namespace play
