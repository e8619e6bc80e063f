#include "scenes/diner/kitchen/kitchen_room.h"

#include "art/kitchen.h"
#include "scenes/props/cue.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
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

void layOutTables(levelFries& level) {
  level.table1 = group(kStage, {.name = "table1"});
  level.table2 =
      sprite(kStage, art::kitchen::tableCloth, {.name = "table2", .at = kServingTable, .order = 20, .hidden = true});
  level.characters = props::audience();
  level.eating.eatParticle = props::starBurst(kStage);
}

}  // namespace

Room kitchenRoom() {
  const auto level = group(kStage, {.name = "levelFries"})->add<levelFries>();
  Room room{.frame = props::kitchen(level, art::kitchen::dinerBackdrop), .level = level};
  addSounds(*level, room.frame.sounds);
  layOutTables(*level);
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

Obj kitchenItem(Obj object, props::Handling handling) {
  props::draggable<levelFriesDragTool>(object, handling);
  object->add<Body>();
  return object;
}

}  // namespace scenes::kitchen
