// The one component that ends the app. Its object outlives every scene and has two children: the question that the
// back key brings up, and the music, which is shown (and so plays) while the screens' sound switch is on.
#pragma once

#include "game/prelude.h"

namespace game {

class ExitPanel final : public Component {
 public:
  static constexpr int kDialogChild = 0;
  static constexpr int kMusicChild = 1;
  static constexpr Vec3 kOffScreen{1700, 0, 0};

  // The panel that survives; later copies remove themselves.
  static Ref<ExitPanel> Instance() { return instance; }

  // Puts the question away.
  void No();
  void ExitApplication() { world().quit(); }

  void onWake() override;
  void onFrame() override;

 private:
  inline static Ref<ExitPanel> instance;
};

}  // namespace game
