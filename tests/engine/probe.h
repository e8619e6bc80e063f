// A component that writes down what happens to it, and small objects to try things on.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "support/world_test.h"

namespace engine {

struct Probe final : Touchable {
  explicit Probe(std::string& diary) : diary(diary) {}

  void note(const std::string& what) {
    diary += (diary.empty() ? "" : " ") + object()->name + ":" + what;
    if (react) react(what);
  }
  void onWake() override { note("wake"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onDisable() override { note("disable"); }
  void onPress() override { note("press"); }
  void onDrag() override { note("drag"); }
  void onRelease() override { note("release"); }
  void onContactBegin(Obj) override { note("begin"); }
  void onContactStay(Obj) override { note("stay"); }
  void onContactEnd(Obj) override { note("end"); }

  std::string& diary;
  std::function<void(const std::string&)> react;
};

// The diary has to outlive the world, whose end is written into it too.
struct Diary {
  std::string diary;
};

class ProbeTest : protected Diary, public WorldTest {
 protected:
  // What has happened since the last call.
  std::string news() { return std::exchange(diary, {}); }

  static Obj placed(std::string name, Vec3 at = {}, Obj parent = {}) {
    const Obj object = Object::create(std::move(name), parent);
    object->setLocalPosition(at);
    return object;
  }

  // A unit box with a probe, started and with nothing to report yet.
  Obj item(std::string name, Vec3 at = {}, Obj parent = {}) {
    Obj object;
    world().build([&] {
      object = placed(std::move(name), at, parent);
      object->add<BoxShape>();
      object->add<Probe>(diary);
    });
    diary.clear();
    return object;
  }

  static Ref<Image> panel(Vec2 size, Vec3 at = {}, Obj parent = {}) {
    const auto image = placed("panel", at, parent)->add<Image>();
    image->size = size;
    return image;
  }
};

}  // namespace engine
