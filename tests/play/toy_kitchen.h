// The smallest level that the simulated players can be tried on: a jug slides in and is poured into a bowl, which earns
// a coin; a tick then brings the end panel. It can be built with a fault that careful play never meets, and with the
// tick there from the start.
#pragma once

#include "engine/engine.h"

namespace play {

enum class ToyFault { none, tickActsTwice, soundOutlivesThePour, droppedJugIsLost };

class ToyJug final : public engine::Touchable {
 public:
  ToyFault fault = ToyFault::none;
  engine::Obj bowl;
  engine::Obj tick;
  engine::Ref<engine::AudioSource> gurgle;
  int poured = 0;

  void onPress() override {
    bowl->enable<engine::Shape>();
    if (fault == ToyFault::soundOutlivesThePour && poured > 0) gurgle->play();
  }
  void onDrag() override { object()->setPosition(engine::pointer().position()); }
  void onRelease() override {
    bowl->disable<engine::Shape>();
    if (fault == ToyFault::droppedJugIsLost) object()->hide();
  }
  void pour() {
    if (++poured < 100) return;
    object()->hide();
    engine::prefs().setInt("TotalCoins", 1);
    tick->show();
  }
};

class ToySpout final : public engine::Component {
 public:
  void onContactStay(engine::Obj other) override {
    if (other->name == "bowl") object()->getAbove<ToyJug>()->pour();
  }
};

class ToyTick final : public engine::Button {
 public:
  ToyFault fault = ToyFault::none;
  engine::Obj panel;
  int presses = 0;

  void onTap() override {
    interactable = fault == ToyFault::tickActsTwice;
    panel->child(presses++)->show();
    after(0.5F, [panel = panel] { panel->show(); });
  }
};

// `tickAtOnce`: the tick is there from the start, as a scene's end is where one press reaches it.
inline void buildToyKitchen(ToyFault fault, bool tickAtOnce) {
  using namespace engine;
  const auto box = [](const char* name, Obj parent, Vec2 at) {
    const Obj object = Object::create(name, parent);
    object->setLocalPosition(at);
    object->add<BoxShape>();
    return object;
  };
  const Obj counter = Object::create("counter");
  const auto jug = box("jug", counter, {12, 0})->add<ToyJug>();
  jug->fault = fault;
  jug->object()->add<Body>();
  box("spout", jug->object(), {-2, 1.5F})->add<ToySpout>();
  tween::moveTo(jug->object(), {.position = {4, 0}, .time = 1, .ease = Ease::linear});
  jug->bowl = box("bowl", counter, {-3, -1});
  jug->bowl->disable<Shape>();
  jug->gurgle = counter->add<AudioSource>();
  jug->gurgle->clip = Sound{"toy/gurgle", 1};
  jug->gurgle->loop = true;

  const auto tick = box("tick", {}, {5, -3})->add<ToyTick>();
  tick->fault = fault;
  tick->panel = Object::create("levelUp");
  box("home", tick->panel, {0, 0})->add<Button>();
  tick->panel->hide();
  jug->tick = tick->object();
  if (!tickAtOnce) jug->tick->hide();
}

inline engine::Catalogue toyKitchen(ToyFault fault = ToyFault::none, bool tickAtOnce = false) {
  return {.scenes = {{.id = "toy/kitchen", .build = [=] { buildToyKitchen(fault, tickAtOnce); }}}};
}

}  // namespace play
