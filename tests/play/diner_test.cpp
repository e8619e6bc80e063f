// The diner played by the end panels' Next alone: each dish leads to the next, the bakery's among them, and the batter
// goes on to the slush.
#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "play/rig.h"
#include "play/walkthrough.h"
#include "play/walkthroughs/diner.h"
#include "scenes/catalogue.h"

namespace play {
namespace {

struct Dish {
  void (*make)(Player&);
  const char* next;  // the scene that its Next opens
};

// Plays the dishes from the scene `first`, each taking the child on by its Next, and then `last` where they lead.
std::string playOn(const char* first, std::vector<Dish> dishes, void (*last)(Player&), Walkthrough::Outcome expected) {
  const engine::Catalogue& catalogue = scenes::catalogue();
  Rig rig(catalogue, *catalogue.byId(first), {});
  std::ostringstream report;
  const Walkthrough walk(std::string("diner from ") + first, expected, [&dishes, last](Player& child) {
    for (const auto& [make, next] : dishes) {
      make(child);
      child.tap("endNext");
      child.waitForScene(next);
    }
    last(child);
  });
  return walk.walk(rig, report) ? "" : report.str();
}

// The batter needs no Next: it goes on to the slush by itself.
void batterToTheSlush(Player& child) {
  diner::makeBatter(child);
  child.waitForScene("sweets/slush");
}

// Each dish with its interstitial; only the bakery's earn coins.
TEST(Diner, IsPlayedFromTheFriesToTheSlushByNextAlone) {
  EXPECT_EQ(playOn("diner/fries",
                   {{diner::makeFries, "diner/juices"},
                    {diner::makeJuices, "diner/pasta"},
                    {diner::makePasta, "diner/pizza"},
                    {diner::makePizza, "diner/burger"},
                    {diner::makeBurger, "diner/omelette"},
                    {diner::makeOmelette, "diner/chocolate-cake"},
                    {diner::makeChocolateCake, "diner/sandwich"},
                    {diner::makeSandwich, "diner/potato-egg"},
                    {diner::makePotatoEgg, "diner/batter"}},
                   batterToTheSlush, {.coins = 26, .interstitials = 10}),
            "");
}

TEST(Diner, GoesOnFromThePotatoAndEggPiecesToTheSlush) {
  EXPECT_EQ(playOn("diner/potato-egg", {{diner::makePotatoEgg, "diner/batter"}}, batterToTheSlush,
                   {.coins = 6, .interstitials = 2}),
            "");
}

}  // namespace
}  // namespace play
