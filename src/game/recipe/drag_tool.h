// The two components on a level's items. DragTool lets an item follow the finger and glide home, and ItemCollider
// passes its contacts on; what either means is in the level's TouchRules. Each level derives both, to say whose they
// are: most through DragToolOf and ColliderOf, which find the level by its `instance`.
#pragma once

#include "game/prelude.h"
#include "game/recipe/touch_rules.h"

namespace game {

class RecipeLevel;

class DragTool : public Touchable {
 public:
  bool isStop = false;  // frozen: a press still counts, a drag and a release do not
  bool isDone = false;  // gliding home
  Vec3 startPos;        // home: where the item was last picked up
  int itemOrder = 0;    // its drawing order before a press raised it

  // Freezing also ends a glide, which would drag a finished item back on stage.
  void setFrozen(bool frozen);
  bool isHeld() const { return pointer().held() == object(); }

  void onStart() override;
  void onPress() override;
  void onDrag() override;
  void onRelease() override;
  void onFrame() override;

 private:
  virtual RecipeLevel& level() const = 0;
  // In world units a frame.
  virtual float glideStep() const { return 0.7F; }
};

class ItemCollider : public Component {
 public:
  void onContactBegin(Obj other) override { report(TouchRules::Contact::begin, other); }
  void onContactStay(Obj other) override;
  void onContactEnd(Obj other) override { report(TouchRules::Contact::end, other); }

 private:
  virtual RecipeLevel& level() const = 0;
  void report(TouchRules::Contact phase, Obj other) const;
};

template <class Level>
class DragToolOf : public DragTool {
  RecipeLevel& level() const final { return *Level::instance; }
};

template <class Level>
class ColliderOf : public ItemCollider {
  RecipeLevel& level() const final { return *Level::instance; }
};

}  // namespace game
