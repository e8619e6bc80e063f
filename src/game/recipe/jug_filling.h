// The juicer's jug is filled: the juicer comes, the plate of cut fruit is tipped into the jug, and powder, water and
// sugar are poured after it, each brought to the jug's side in its turn. The level owns the filling, keeps the juicer
// and its jug, and says what comes after the sugar.
#pragma once

#include <functional>

#include "game/recipe/juicer.h"
#include "game/recipe/pouring.h"

namespace game {

class JugFilling {
 public:
  static constexpr Vec3 kJuicerPlace{3.64F, -1.28F};
  static constexpr Vec3 kPlatePlace{-1.36F, -1.29F};
  // Where a pourer waits for its turn, and where it goes after.
  static constexpr Vec3 kPourerPlace{-2.75F, -0.75F};
  static constexpr Vec3 kPourerAway{-2.75F, -10.75F};
  static constexpr float kPouringTilt = -50;

  JugFilling(RecipeLevel& level, std::function<Juicing()> juicing, std::function<void()> afterSugar)
      : level_(level), juicing_(std::move(juicing)), afterSugar_(std::move(afterSugar)) {}

  Obj plate2;
  Obj powder;
  Obj jug;  // of water
  Obj sugar;

  // The rules of the plate and the three pourers, and of the ice that goes in after them: while one is held, the
  // jug's lid stands open and `hint` is shown. The jug is the level's field, read when a pourer is pressed.
  void addRules(TouchRules& rules, const Obj& jugJuicer, Pourer ice, std::function<void(Obj)> hint);

  Routine juicerCome();
  Routine plateFruitBlink() { return bringIn(plate2, kPlatePlace, 0.5F, 0.5F); }
  void fruitMoveFun() { level_.start(fruitMove()); }
  Routine fruitMove();
  Routine powderCome() { return bringIn(powder, kPourerPlace, kPourerLead, 0.5F); }
  void powderPourFun() {
    if (pour(powder, level_.powderound, Juicing::kPowderLayer, kPourerPlace)) level_.start(jugCome());
  }
  Routine jugCome() { return nextPourer(powder, 0.8F, jug, 1); }
  void waterPourFun() {
    if (pour(jug, level_.waterSound, Juicing::kWaterLayer, kPourerPlace)) level_.start(sugarCome());
  }
  Routine sugarCome() { return nextPourer(jug, 0.4F, sugar, 0.5F); }
  // The sugar is sent away at once.
  void sugarPourFun() {
    if (pour(sugar, level_.powderound, Juicing::kSugarLayer, kPourerAway)) afterSugar_();
  }

 private:
  static constexpr float kPourerLead = 0.4F;  // from the pour before to the next pourer's coming

  // The pourer before goes away, and `gap` later the next one comes in.
  Routine nextPourer(Obj before, float gap, Obj next, float settle);
  bool pour(Obj tool, Ref<AudioSource> sound, Juicing::JugChild layer, Vec3 rest) const;

  RecipeLevel& level_;
  std::function<Juicing()> juicing_;
  std::function<void()> afterSugar_;
};

}  // namespace game
