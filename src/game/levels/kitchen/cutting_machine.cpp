#include "game/levels/kitchen/cutting_machine.h"

#include "game/levels/kitchen/kitchen.h"

namespace game::kitchen {

CuttingMachine::CuttingMachine(levelFries& kitchen) : kitchen_(kitchen) {}

void CuttingMachine::machineDoneFun() {}

}  // namespace game::kitchen
