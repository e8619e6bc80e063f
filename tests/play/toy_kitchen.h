// The smallest level that the simulated players can be tried on: a jug slides in and is poured into a bowl, which earns
// a coin; a tick then brings the end panel.
#pragma once

#include "engine/engine.h"

namespace play {

class ToyJug final : public engine::Touchable {
 public:
  engine::Obj bowl;

  void onPress() override { bowl->enable<engine::Shape>(); }
  void onDrag() override { object()->setPosition(engine::pointer().position()); }
  void onRelease() override { bowl->disable<engine::Shape>(); }
};

class ToySpout final : public engine::Component {
 public:
  engine::Obj tick;

  void onContactStay(engine::Obj other) override {
    if (other->name != "bowl" || ++reports_ < 100) return;
    object()->parent()->hide();
    engine::prefs().setInt("TotalCoins", 1);
    tick->show();
  }

 private:
  int reports_ = 0;
};

inline engine::Catalogue toyKitchen() {
  using namespace engine;
  const auto box = [](const char* name, Obj parent, Vec2 at) {
    const Obj object = Object::create(name, parent);
    object->setLocalPosition(at);
    object->add<BoxShape>();
    return object;
  };
  const auto build = [box] {
    const Obj counter = Object::create("counter");
    const Obj bowl = box("bowl", counter, {-3, -1});
    bowl->disable<Shape>();
    const Obj jug = box("jug", counter, {12, 0});
    jug->add<Body>();
    jug->add<ToyJug>()->bowl = bowl;
    tween::moveTo(jug, {.position = {4, 0}, .time = 1, .ease = Ease::linear});

    const Obj panel = Object::create("levelUp");
    box("home", panel, {0, 0})->add<Button>();
    panel->hide();
    const Obj tick = box("tick", {}, {5, -3});
    tick->add<Button>()->onClick.add([tick, panel] {
      tick->hide();
      panel->show();
    });
    tick->hide();
    box("spout", jug, {-2, 1.5F})->add<ToySpout>()->tick = tick;
  };
  return {.scenes = {{.id = "toy/kitchen", .build = build}}};
}

}  // namespace play
