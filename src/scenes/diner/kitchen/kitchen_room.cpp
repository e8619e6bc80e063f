#include "scenes/diner/kitchen/kitchen_room.h"

#include "art/kitchen.h"
#include "scenes/props/cue.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/props/hand.h"
#include "scenes/sweets/beside_the_card.h"
#include "sound/fx.h"

namespace scenes::kitchen {
namespace {

constexpr Vec3 kServingTable{0, -2.3F};

// The sounds that several of the kitchen's steps share. Those that a step starts again on every physics step are
// short; those that run while a finger holds a tool on, loop.
void addSounds(levelFries& level, Obj sounds) {
  level.waterSound = loopingAudio(sounds, sound::fx::tapFlow);
  level.oilPourSound = loopingAudio(sounds, sound::fx::pour);
  level.pouringSound = audio(sounds, sound::fx::pour);
  level.saltSound = audio(sounds, sound::fx::powder);
  level.dropSound = audio(sounds, sound::fx::drop);
  level.rubSound = audio(sounds, sound::fx::rub);
  level.decApplySound = audio(sounds, sound::fx::apply);
  level.eating.eatSound = audio(sounds, sound::fx::bite);
  level.eating.drinkSound = audio(sounds, sound::fx::slurp);
  level.machines.juicerSound = loopingAudio(sounds, sound::fx::juicer);
  level.machines.fridgeSound = loopingAudio(sounds, sound::fx::fridge);
}

// The prompt to eat is built by each dish at its end; once it is there, its hand points at the next piece still to be
// bitten (or sipped), so that the finger is always shown a plate or a glass, never the wall between them. Of a
// serving's pieces it points at the one furthest up and to the right: the hand hangs above and right of its fingertip,
// so it lies beside the food, and then over what has been eaten, rather than over the dish.
class PointsAtNextBite final : public Component {
 public:
  levelFries* level = nullptr;

  void onLateFrame() override {
    const Obj prompt = level->eating.eatText;
    if (!prompt || prompt->childCount() < 2) return;
    props::overruleClip(prompt->child(1), [level = level] { return nextBite(*level); });
    remove();
  }

  static std::optional<Vec2> nextBite(const levelFries& level) {
    const game::kitchen::Eating::Meal meal = game::kitchen::Eating::mealOf(sceneName());
    const List<Obj>& servings = meal.fromGlasses ? level.glasses : level.cones;
    for (std::size_t serving = 0; serving < 2 && serving < servings.size(); ++serving) {
      if (!servings[serving] || servings[serving]->childCount() <= meal.group) continue;
      std::optional<Vec2> outermost;
      for (const Obj piece : servings[serving]->child(meal.group)->children()) {
        const auto shape = piece->get<CircleShape>();
        if (!piece->active() || !shape || !shape->enabled()) continue;
        const Vec2 at = piece->position().xy();
        if (!outermost || at.x + at.y > outermost->x + outermost->y) outermost = at;
      }
      if (outermost) return outermost;
    }
    return std::nullopt;
  }
};

// The bites only take a fingertip each out of what lies on a plate, which leaves scraps standing once its food is
// gone: when every bite of a plate has been taken, what was on it goes too, and the clean plate (or the cone, its
// "holder") stays.
class ClearsThePlates final : public Component {
 public:
  levelFries* level = nullptr;

  void onLateFrame() override {
    const game::kitchen::Eating::Meal meal = game::kitchen::Eating::mealOf(sceneName());
    if (meal.fromGlasses || !clearsPlates(level->dish()) || level->cones.size() < 2) return;
    bool bothClear = true;
    for (std::size_t serving = 0; serving < 2; ++serving) {
      const Obj plate = level->cones[serving];
      if (plate->childCount() <= meal.group) return;
      if (eaten(plate->child(meal.group))) {
        for (int child = 0; child < plate->childCount(); ++child) {
          const Obj thing = plate->child(child);
          if (child != meal.group && thing->name != "plate" && thing->name != "holder") thing->hide();
        }
      } else {
        bothClear = false;
      }
    }
    if (bothClear) remove();
  }

  static bool eaten(Obj bites) {
    if (bites->childCount() == 0) return false;
    for (const Obj piece : bites->children()) {
      if (!piece->active() || !piece->get<SpriteMask>()->enabled()) return false;
    }
    return true;
  }

  static bool clearsPlates(levelFries::Dish dish) {
    using Dish = levelFries::Dish;
    return dish == Dish::fries || dish == Dish::pasta || dish == Dish::burger || dish == Dish::omelette ||
           dish == Dish::potatoEgg || dish == Dish::sandwich;
  }
};

// Celebrations stay around the work and the dish: at the size they have in the bigger rooms, they reach the diners'
// faces and the coins.
void keepClose(const Ref<ParticleSystem>& burst, float reach) {
  Emitter& emitter = burst->emitter;
  emitter.burst = 26;
  emitter.area = {0.5F, 0.3F};
  emitter.speed = {1.2F * reach, 3.2F * reach};
  emitter.life = {0.55F, 0.85F};
  emitter.size = {0.35F, 0.7F};
  emitter.gravity = 2.5F;
}

void layOutTables(levelFries& level) {
  level.table1 = group(kStage, {.name = "table1"});
  level.table2 =
      sprite(kStage, art::kitchen::tableCloth, {.name = "table2", .at = kServingTable, .order = 20, .hidden = true});
  level.characters = props::audience();
  level.eating.eatParticle = props::starBurst(kStage);
  keepClose(level.eating.eatParticle, 0.7F);
  const Obj meal = group(kStage, {.name = "meal"});
  meal->add<PointsAtNextBite>()->level = &level;
  meal->add<ClearsThePlates>()->level = &level;
}

}  // namespace

Room kitchenRoom() {
  const auto level = group(kStage, {.name = "levelFries"})->add<levelFries>();
  Room room{.frame = props::kitchen(level, art::kitchen::dinerBackdrop), .level = level};
  addSounds(*level, room.frame.sounds);
  layOutTables(*level);
  for (const Ref<ParticleSystem>& burst : level->explosion) keepClose(burst, 1);
  // Every kitchen dish has been eaten by the end: the card stands in the middle, and its confetti falls behind the card
  // and the chef, never over the words, the stars, a face or the coins.
  ending::confettiBehindTheCard(*level);
  props::leaveForTheCard(level->characters, level->levelUp);
  return room;
}

void seatDiners(const levelFries& level, Obj owner) {
  const auto decorating = [row = level.decoration.stage.gridBtns, mark = level.decoration.stage.gridPos1] {
    return row->shown() && row->position().x < mark->position().x + 1;
  };
  props::cue(owner, decorating, [&level] {
    for (const Obj diner : level.characters) diner->hide();
  });
  props::cue(
      owner, [decorating, table = level.table2] { return table->shown() && !decorating(); },
      [&level] {
        for (const Obj diner : level.characters) diner->show();
      });
}

void curlsWhenPeeled(Obj owner, Obj patch, Ref<ParticleSystem> curls) {
  props::cue(
      owner, [patch] { return patch->shown() && patch->get<SpriteMask>()->enabled(); },
      [patch, curls] {
        curls->object()->setPosition(patch->position());
        curls->play();
      });
}

Obj kitchenItem(Obj object, props::Handling handling) {
  props::draggable<levelFriesDragTool>(object, handling);
  object->add<Body>();
  return object;
}

}  // namespace scenes::kitchen
