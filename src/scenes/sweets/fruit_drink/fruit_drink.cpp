// The fruit drink: fruit from the crate is cut on the board and blended with powder, water, sugar and crushed ice; the
// juice goes into a tall glass, takes a flavour at the flavour machine, and is decorated.
#include "scenes/sweets/fruit_drink/fruit_drink.h"

#include <memory>
#include "art/drink.h"
#include "art/fruit.h"
#include "art/kitchen.h"
#include "game/frame/motion_helpers.h"

#include "game/levels/fruit_drink/fruit_drink.h"
#include "scenes/builders.h"
#include "scenes/props/appliances.h"
#include "scenes/props/chef.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/drinks.h"
#include "scenes/props/fruits.h"
#include "scenes/props/ice.h"
#include "scenes/props/item.h"
#include "scenes/props/kitchen.h"
#include "scenes/props/lying_tool.h"
#include "scenes/props/pourers.h"
#include "scenes/props/utensils.h"
#include "scenes/sweets/beside_the_card.h"
#include "scenes/sweets/ice_stage.h"
#include "sound/drink.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes {
namespace {

using props::kParked;

// Berry powder and the cut fruit blend to a berry pink; the flavour machine then gives the glass its own colour.
constexpr Color kJuice = rgb(0xff7fa0);
constexpr int kJugOrder = props::kToolOrder + props::kVesselDepth + 2;
constexpr int kOverJugOrder = kJugOrder + props::kVesselDepth + 3;

// Where the fruit lies while it is cut, in the board's space, and where each piece ends up on the plate beside it.
constexpr Vec2 kCuttingPlace{0.4F, 0.54F};
constexpr Vec2 kPlate{-5.9F, -0.9F};
constexpr std::array<Vec2, CuttingStage::kFruits> kOnPlate{
    {{-0.8F, 0.95F}, {0.7F, 1}, {-1.05F, 0.25F}, {0.8F, 0.3F}, {-0.05F, 0.55F}}};
// The fruits' own places in their crate.
constexpr std::array<Vec2, CuttingStage::kFruits> kInCrate{
    {{-0.95F, 0.55F}, {0.2F, 0.7F}, {1.15F, 0.5F}, {-0.5F, -0.25F}, {0.65F, -0.2F}}};

Obj item(Obj prop) {
  return props::draggable<level8DragTool, level8Collider>(prop);
}

void layOutCutting(level8& level) {
  CuttingStage& cutting = level.cutting;
  const CuttingStage::Places& places = cutting.places();
  cutting.CuttingTray = props::cuttingBoard(kStage, {.name = "cuttingBoard", .at = {places.board.x, kParked}});
  props::plate(cutting.CuttingTray, {.at = kPlate});
  for (int i = 0; i < CuttingStage::kFruits; ++i) {
    const Obj fruit = props::fruitToCut(cutting.CuttingTray, props::kFruits[i], kCuttingPlace, places.asides[i],
                                        kPlate + kOnPlate[i]);
    fruit->hide();
    cutting.FruitList.push_back(fruit);
  }
  cutting.knife = item(props::knife(kStage, {.name = "fruitKnife", .at = {places.knife.x, kParked}}));
  // Between its cuts it lies along the front of the board, below the fruit and clear of the plate.
  props::knifeLiesFlat(cutting.knife,
                       {{places.knife.xy(), {4.38F, -1.98F}}, {CuttingStage::kKnifeRest.xy(), {0.5F, -0.3F}}});
  cutting.whiteArrow = art::kitchen::arrowWhite;
  cutting.YellowArrow = art::kitchen::arrowYellow;
  cutting.sliceOrder = props::kApplianceOrder + 2;

  // The crate rides in with the board's first coming and stays while fruit is chosen.
  cutting.gridFruit = props::fruitCrate(kStage, {.name = "gridFruit", .at = {5.7F, -1.35F}, .hidden = true});
  for (int i = 0; i < CuttingStage::kFruits; ++i) {
    const Obj fruit = sprite(cutting.gridFruit, props::kFruits[i].whole,
                             {.name = std::to_string(i),
                              .tag = CuttingStage::kWholeFruitTag,
                              .at = kInCrate[i],
                              .scale = 0.62F,
                              .lift = 2 + i});
    circle(fruit, 1.2F, {}, Starts::off);
    cutting.fruitG.push_back(item(fruit));
  }
  level.bgMix = sprite(kStage, art::drink::bottles, {.name = "bgMix", .at = {5.6F, 0.05F}, .order = 4});
}

props::Juicer layOutJug(level8& level, Obj sounds) {
  const props::Juicer juicer = props::juicer(kStage, kJuice, {.name = "juicer", .at = {3.64F, kParked}});
  level.bakery.juices.juicer = props::draggable<level8DragTool>(juicer.machine, {.pulses = false});
  juicer.jug->name = "jugJuicer";
  juicer.jug->setOrder(kJugOrder);
  level.jugJuicer = item(juicer.jug);
  level.bakery.juices.juicerParticle = juicer.whirl;
  level.juicerSound = loopingAudio(sounds, sound::fx::juicer);

  level.filling.plate2 =
      item(props::plate(kStage, {.name = "plate2", .at = {-1.36F, kParked}, .order = kOverJugOrder}));
  box(level.filling.plate2, {4, 2.4F}, {0, 0.3F}, Starts::off);
  // The plate carries the very pieces that were cut, heaped as they lay on the board's plate.
  // It is a tall heap, which rides a little lower on the plate, and the plate tips a little lower, clear of the banner.
  const Obj serving = group(level.filling.plate2->child(0), {.name = "cutFruit", .at = {0, -0.2F}});
  for (int i = 0; i < CuttingStage::kFruits; ++i) {
    const CuttingStage::Aside& aside = level8::kCuttingPlaces.asides[i];
    props::cutPieces(serving, props::kFruits[i], {.at = kOnPlate[i], .scale = {aside.scale.x, aside.scale.y}});
  }
  level.filling.plate2->child(0)->hide();
  // And the same pieces land in the jug, smaller, heaped from its floor.
  constexpr std::array<Vec2, CuttingStage::kFruits> kInJug{
      {{-0.3F, -1}, {0.32F, -1.02F}, {0, -0.68F}, {-0.3F, -0.36F}, {0.3F, -0.34F}}};
  constexpr float kInJugSize = 0.22F;
  const Obj inJug = group(level.jugJuicer->child(props::Juicer::fruit), {.name = "cutFruit", .hidden = true});
  for (int i = 0; i < CuttingStage::kFruits; ++i) {
    props::cutPieces(inJug, props::kFruits[i], {.at = kInJug[i], .scale = kInJugSize});
  }
  animate(level.tableItems, props::tipping("putFruit", {.plate = level.filling.plate2,
                                                        .servings = {serving},
                                                        .jug = level.jugJuicer,
                                                        .mouth = 1.05F,
                                                        .above = 0.3F,
                                                        .pieces = {inJug}}));

  const props::Landing jug = props::intoJug(level.jugJuicer);
  props::Landing lower = jug;  // the water's lip is high, and its handle would go behind the banner
  lower.clearance = 1.8F;
  const auto pourer = [](const props::Ingredient& ingredient, const props::Landing& landing, const char* name) {
    return item(props::pourer(kStage, ingredient.tippedRight(), landing,
                              {.name = name, .at = {-2.75F, kParked}, .order = kOverJugOrder}));
  };
  level.filling.powder = pourer(props::kBerryPowder, jug, "powder");
  level.filling.jug = pourer(props::kWater, lower, "jug");
  level.filling.sugar = pourer(props::kSugar, jug, "sugar");
  return juicer;
}

// The ice bowl is made much smaller to pour than it stands on the counter. It is drawn so that it seems to keep
// nearly its size: a little smaller on the counter and a little larger over the jug than its pose, and pulsing as its
// pose does while it is offered.
class KeepsItsSize final : public Component {
 public:
  void onLateFrame() override {
    constexpr float kPouring = 0.45F;     // of its pose, at and below which it is the bowl that pours
    constexpr float kOverTheJug = 1.35F;  // how much larger than its pose it is drawn then
    constexpr float kOnTheCounter = 0.75F;
    const float posed = object()->scale().x;
    const float poured = kPouring * kOverTheJug;
    const float drawn = posed <= kPouring ? posed * kOverTheJug
                                          : poured + ((posed - kPouring) * (kOnTheCounter - poured) / (1 - kPouring));
    object()->flourish.scale = {drawn - posed, drawn - posed, 0};
  }
};

void layOutIce(level8& level, Obj sounds) {
  const props::Fridge fridge = props::fridge(kStage, {.name = "fridge", .at = level8::kStepPlaces.fridgeGone.xy()});
  level.fridge = fridge.cabinet;
  level.trayIce = item(props::iceTray(level.fridge, {.name = "trayIce", .at = {0.3F, 0.75F}, .order = 50}));

  level.bowlIce = item(props::iceBowl(kStage, props::intoJug(level.jugJuicer),
                                      {.name = "bowlIce", .at = {0.26F, kParked}, .order = kOverJugOrder}));
  // The cubes and the crushed ice lie inside the glass bowl, above its foot, rather than under it.
  level.bowlIce->find("block")->setLocalPosition({0, 0.05F});
  level.bowlIce->find("block")->setScale(0.85F);
  level.bowlIce->find("crushed")->setLocalPosition({0.05F, 0.15F});
  level.bowlIce->find("crushed")->setScale(0.85F);
  // It is offered once it has shrunk to pour, and pulses about that size.
  level.bowlIce->get<ScaleHelper2>()->FinalScale = Vec3{0.4F, 0.4F, 1} * 1.07F;
  level.bowlIce->add<KeepsItsSize>();
  ice_stage::layOutHammer(
      level.ice, kStage, [](Obj hammer) { return item(hammer); },
      {.knock = 0.17F, .reach = 55, .ease = Ease::easeInQuad, .waitsUnderWayOut = true, .order = kOverJugOrder + 2});
  level.ice.hammerSound = audio(sounds, sound::fx::hammer);
}

props::TallGlass layOutGlass(level8& level, const props::Kitchen& kitchen, const props::Juicer& juicer) {
  const props::TallGlass glass =
      props::tallGlass(kStage, art::drink::drink[0], {.name = "glass", .at = {-12.52F, -1.08F}});
  // The glass fills with the blender's berry pink before the flavour machine colours it.
  glass.juice->setSprite(art::drink::berryJuice);
  level.glass = glass.glass;
  level.scopeSprite = art::drink::drink;
  level.decoration.scope = props::draggable<level8DragTool>(glass.scope, {.pulses = false});
  level.cupCake = glass.glass;
  animate(level.tableItems, props::pourIntoGlass("juicePourInGlass", juicer, glass));

  const props::FlavourMachine machine =
      props::flavourMachine(kStage, {.name = "machine", .at = level8::kStepPlaces.machineGone.xy()});
  level.machine = machine.machine;
  props::draggable<level8DragTool>(machine.button, {.pulses = false});
  level.machineSound = loopingAudio(kitchen.sounds, sound::fx::fizz);

  const Ref<level8> self(&level);
  // A flavour is chosen by its fruit, in the order of the drink's colours.
  const List<Sprite> flavours{art::fruit::strawberry, art::fruit::orange, art::fruit::kiwi, art::fruit::plum,
                              art::fruit::watermelon};
  level.gridMachine = props::choiceGrid(kitchen.hud, "gridMachine", props::columnPlace(), flavours,
                                        callback(self, &level8::changeMachine));
  level.bakery.tickBtn2 =
      props::tickButton(kitchen.hud, "tickBtn2", callback(self, &level8::tickMachinepress))->object();
  props::showFlavourInMachine(machine, glass.drink, level.scopeSprite,
                              [tick = level.bakery.tickBtn2] { return tick->shown(); });
  return glass;
}

// The voice says what to do at the moments when something new is to be done.
void addCues(const level8& level, Obj sounds) {
  const auto armed = [](Obj thing) { return [thing] { return thing->shown() && thing->get<Shape>()->enabled(); }; };
  props::soundCue(
      sounds, [crate = level.cutting.gridFruit] { return crate->shown(); }, sound::voice::pickAFruit);
  props::soundCue(sounds, armed(level.cutting.knife), sound::voice::cutTheFruit);
  props::soundCue(sounds, armed(level.ice.hammer), sound::drink::crushTheIce);
  props::soundCue(sounds, armed(level.bakery.juices.juicer), sound::voice::blendTheFruit);
  props::soundCue(
      sounds, [jug = armed(level.jugJuicer), glass = level.glass] { return jug() && glass->position().x > -6; },
      sound::voice::fillTheGlass);
  props::soundCue(
      sounds,
      [grid = level.gridMachine, mark = level.decoration.gridPos1] {
        return (grid->position() - mark->position()).xy().length() < 0.1F;
      },
      sound::drink::pickAFlavour);
  props::soundCue(sounds, armed(level.machine->child(level8::kMachineButton)), sound::drink::holdTheButton);
}

void layOutDecoration(level8& level, const props::TallGlass& glass) {
  DecorationStage& decoration = level.decoration;
  decoration.dec1 = glass.rim;
  decoration.dec2 = glass.straw;
  decoration.dec3 = glass.garnish;
  decoration.decSprites1 = art::drink::rim;
  decoration.decSprites2 = art::drink::straw;
  decoration.decSprites3 = art::drink::garnish;
  props::decoration(Ref(&level), {.toppings = {art::drink::rimChoice, art::drink::strawChoice, art::drink::garnish},
                                  .stamps = art::drink::stamp,
                                  .stampLift = 1});
}

}  // namespace

void buildFruitDrink() {
  layOutFruitDrink();
}

namespace fruit_drink {

List<Sprite> floatingRims() {
  return {art::drink::rim[0], art::drink::rim[2], art::drink::rim[5]};
}

void tasteInSips(level8& level, Obj glass, List<Obj> layers, Obj floating, const Topping& topping) {
  constexpr float kBottom = -1.82F;       // the foot of the drink, under its pivot
  constexpr float kSurface = 1.72F;       // the top of a full glass's drink
  constexpr float kOnTheDrink = 0.1F;     // a topping's pivot, over the surface that it rests on
  constexpr float kInsideTheBrim = 0.8F;  // a topping heaped over the brim, against one that fits inside it
  // s after the decoration is confirmed, and how much is left: the drink is drunk to its last drop before the card.
  constexpr std::array<std::array<float, 3>, 3> kSips{
      {{0.5F, 1.1F, 0.62F}, {1.5F, 2.1F, 0.3F}, {2.5F, 3.1F, 0.04F}}};  // from, to, level
  constexpr int kSipCount = static_cast<int>(kSips.size());
  constexpr float kCardAfterTheSips = 0.3F;
  // The glass narrows towards its foot; how wide it is inside at a height, against its brim.
  const auto widthAt = [](float y) { return (0.86F + 0.16F * (y + 1.72F) / 3.44F) / 1.02F; };
  Clip sips("sips");
  for (const Obj& layer : layers) {
    Keys<Vec3> scale{{0, {1, 1, 1}}};
    Keys<Vec3> place{{0, {0, 0}}};
    for (const auto& [from, to, height] : kSips) {
      scale.push_back({from, scale.back().value});
      place.push_back({from, place.back().value});
      scale.push_back({to, {1, height, 1}});
      place.push_back({to, {0, kBottom * (1 - height)}});
    }
    sips.scale(layer, scale).position(layer, place);
  }
  const Ref<AudioSource> slurp = audio(glass, sound::fx::slurp);
  // A topping that floats rides down on the drink, inside the glass; one that dresses the brim stays on it.
  const auto rides = [topping] {
    if (!topping.rim || !topping.rim->shown()) return false;
    return std::ranges::find(topping.floats, topping.rim->sprite()) != topping.floats.end();
  };
  // What floats in the drink is drunk with it, through the straw: each sip takes some of the pieces, and the last one
  // takes the rest, so that nothing is left lying at the bottom of the empty glass.
  const auto drink = [](const Obj& piece, float time) {
    tween::valueTo(
        piece,
        {.from = piece->alpha(), .to = 0, .time = time, .ease = Ease::easeInQuad, .onUpdate = [piece](float alpha) {
           piece->setAlpha(alpha);
         }});
  };
  float before = 1;
  int sip = 0;
  for (const auto& [from, to, height] : kSips) {
    const bool last = sip + 1 == kSipCount;
    sips.event(from, [slurp, floating, topping, rides, widthAt, drink, to = to, from = from, height = height, before,
                      sip, last] {
      slurp->play();
      int i = 0;
      for (const Obj& piece : floating->children()) {
        const Vec3 at = piece->localPosition();
        const float y = kBottom + (at.y - kBottom) * height / before;
        tween::moveTo(piece, {.position = {at.x, y, at.z}, .time = to - from, .local = true});
        if (piece->shown() && (last || i % kSipCount == sip)) drink(piece, to - from);
        ++i;
      }
      if (!rides()) return;
      const float surface = kBottom + (kSurface - kBottom) * height;
      const float fits = widthAt(surface) * kInsideTheBrim;
      const Obj rim = topping.rim;
      rim->setLift(topping.sunkLift);
      tween::moveTo(rim, {.position = {0, surface + kOnTheDrink, 0}, .time = to - from, .local = true});
      tween::scaleTo(rim, Vec3{fits, fits, 1}, to - from);
      if (last) drink(rim, to - from);
    });
    before = height;
    ++sip;
  }
  // The card waits for the last sip, then pops up beside the empty glass.
  const Obj card = level.levelUp->find("card");
  const auto drunk = std::make_shared<bool>(false);
  sips.event(kSips.back()[1] + kCardAfterTheSips, [panel = level.levelUp, card, drunk] {
    *drunk = true;
    if (!panel->shown() || card->shown()) return;
    card->show();
    panel->get<Animation>()->play("open");
  });
  props::cue(
      glass, [panel = level.levelUp] { return panel->shown(); },
      [card, drunk] {
        if (!*drunk) card->hide();
      });
  animate(level.tableItems, std::move(sips));
  // The tasting starts once the decoration is confirmed, its buttons have gone and the chef is back at the counter
  // to drink it; should she not come, it starts without her a little later.
  constexpr int kLongestWait = 3 * kFramesPerSecond;
  const auto offered = std::make_shared<bool>(false);
  const auto waited = std::make_shared<int>(0);
  props::cue(
      glass,
      [buttons = level.decoration.gridBtns, offered, waited] {
        *offered = *offered || buttons->shown();
        if (!*offered || buttons->shown()) return false;
        return props::chefIsUp() || ++*waited > kLongestWait;
      },
      [table = level.tableItems] { table->get<Animation>()->play("sips"); });
}

}  // namespace fruit_drink

fruit_drink::Scene layOutFruitDrink() {
  const auto level = group(kStage, {.name = "level8"})->add<level8>();
  const props::Kitchen kitchen = ending::kitchenWithCardAside(level, art::kitchen::backdrop);
  layOutCutting(*level);
  const props::Juicer juicer = layOutJug(*level, kitchen.sounds);
  layOutIce(*level, kitchen.sounds);
  const props::TallGlass glass = layOutGlass(*level, kitchen, juicer);
  layOutDecoration(*level, glass);
  fruit_drink::tasteInSips(*level, glass.glass, {glass.juice, glass.drink}, glass.scope,
                           {glass.rim, fruit_drink::floatingRims(), props::kVesselDepth + 1});
  // The cheers of each step burst behind the glass and the machines, so that what was just added stays in sight.
  for (const Ref<ParticleSystem>& burst : level->explosion) {
    burst->object()->setLayer(Layer::items);
    burst->object()->setOrder(glass.glass->order() - 1);
  }
  ending::endBesideTheDish(*level, {level->glass}, -1.2F);
  addCues(*level, kitchen.sounds);
  props::chef(*level, [level] {
    return props::isOnStage(level->cutting.CuttingTray) || props::isOnStage(level->decoration.gridBtns);
  });
  // The fridge stands at her end of the counter, behind her: she stays, in front of it and of its open door.
  constexpr int kOverTheFridgeDoor = 62;
  props::chefInFrontWhile([fridge = level->fridge] { return props::isOnStage(fridge); }, kOverTheFridgeDoor);
  return {level, kitchen};
}

}  // namespace scenes
