/*
 * Cuts each fruit on the board, then turns the fruit into juices one at a time, for the cupcake
 * and doll cake walkthroughs alike.
 */
#include "play/walkthroughs/cupcake_fruit.h"

namespace play {

void cutAndJuiceFruit(Player& child) {
  for (const std::string fruit : {"2", "4", "0", "3", "1"}) {
    child.drag("gridFruit/" + fruit, "cuttingBoard");
    child.rub("fruitKnife", tagged("Finish"), gone("arrows"));
  }
  for (int juice = 0; juice < 4; ++juice) {
    // Pictured before the first drag takes anything from the plate.
    if (juice == 0) {
      child.waitUntilPressable("plate2");
      child.wait(0.6F);
      child.shoot("the plate of fruit");
    }
    child.drag("plate2", "jugJuicer");
    child.rub("grander2", "juicer");
    child.holdOver("juicer", "juiceBowl");
  }
}

}  // namespace play
