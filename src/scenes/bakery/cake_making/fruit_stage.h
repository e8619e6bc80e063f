// The shake machine's jug as it takes the cut fruit, shared by the milkshake rounds and the full dough.
#pragma once

#include "game/levels/cake_making/fruit_juicer.h"

namespace scenes::cake_making {

// Lying down, the knife has its shadow along it.
void shadowAlongTheKnife(game::Obj knife);

// The places of the first `pieces` pieces to go into the jug: each lies across it on the one before, a little higher,
// so that the heap is seen to grow with every piece, each keeping its own shape, and the milk rises over the top one.
void heapInTheJug(game::FruitJuicer& f, int pieces);

// Below its rim, each cut piece shows only inside the jug's walls once it has gone in over the rim.
void piecesStayInTheJug(game::FruitJuicer& f);

// Poured into the jug, the sugar lies as a white heap on the fruit until the blending takes it in. The full dough,
// whose jug is drawn larger, sets its own heap instead: this one is taken away.
void sugarHeap(game::Obj machine, game::Obj sugar);
void noSugarHeap(game::Obj machine);

}  // namespace scenes::cake_making
