// Decorating the tray of donuts: a doily with a bow, bunting and balloons, and toppings stamped on the glaze. Then the
// children come, and the donuts are eaten one by one.
#include <algorithm>
#include <array>

#include "art/cupcake.h"
#include "art/donuts.h"
#include "scenes/props/counter.h"
#include "scenes/props/cue.h"
#include "scenes/props/decoration.h"
#include "scenes/props/eating.h"
#include "scenes/sweets/donuts/donuts.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::donuts {
namespace {

constexpr Vec2 kServed = level4::kStepPlaces.served.xy();  // where the tray stands meanwhile
constexpr float kStampScale = 0.75F;

Obj decorationOf(Obj parent, Sprite picture, const Pose& pose) {
  const Obj decoration = sprite(parent, picture, pose);
  decoration->disable<SpriteRenderer>();
  return decoration;
}

// Each grid's choices: what its decoration then shows, and where, and how its button shows it: a mat with a donut on
// it, and a few of the flags, lanterns or stars large, as a long string of them would be a thin line in a button.
struct Choice {
  Picture picture;
  Vec2 at;
  Picture tile = picture;
};
using Choices = std::array<Choice, 3>;

constexpr Choices kUnder{{{art::donuts::doily, {0, -0.6F}, art::donuts::doilyTile},
                          {art::donuts::cloth, {0, -0.6F}, art::donuts::clothTile},
                          {art::donuts::heartMat, {0, -0.5F}, art::donuts::heartMatTile}}};
constexpr Choices kAbove{{{art::donuts::bunting, {0, 3.3F}, art::donuts::buntingTile},
                          {art::donuts::lanterns, {0, 3.3F}, art::donuts::lanternsTile},
                          {art::donuts::stars, {0, 3.3F}, art::donuts::starsTile}}};
// The vase and the teddy stand on the counter just behind the tray's corner, above the heads of the children who
// come to eat.
constexpr Choices kBeside{
    {{art::donuts::balloons, {-4.7F, 1}}, {art::donuts::vase, {-4.25F, 0.15F}}, {art::donuts::teddy, {-4.3F, -0.45F}}}};

List<Sprite> looksOf(const Choices& choices) {
  List<Sprite> looks;
  for (const Choice& choice : choices) looks.push_back(choice.tile);
  return looks;
}

void addDecorations(level4& level) {
  DecorationStage& toppings = level.decoration;
  toppings.dec1 = decorationOf(level.bowl33, kUnder[0].picture, {.name = "under", .at = kUnder[0].at, .lift = -1});
  decorationOf(toppings.dec1, art::donuts::bow, {.at = {0, -1.55F}, .order = kDonutOrder + 3});
  toppings.dec2 = decorationOf(kStage, kAbove[0].picture, {.name = "above", .at = kAbove[0].at, .order = 8});
  toppings.dec3 = decorationOf(kStage, kBeside[0].picture, {.name = "beside", .at = kBeside[0].at, .order = 8});
  toppings.dec4 =
      decorationOf(level.bowl33, art::donuts::candle, {.name = "candle", .at = {0, 0.6F}, .order = kDonutOrder + 2});
}

// The level switches a grid's decoration on, whichever of its buttons is pressed; the button's own choice shows.
void showTheChoice(Obj grid, Obj decoration, const Choices& choices) {
  for (int i = 0; i < std::ssize(choices); ++i) {
    const Vec2 at = choices[i].at;
    grid->child(i)->get<Button>()->onClick.add([decoration, at, look = Sprite(choices[i].picture)] {
      decoration->setSprite(look);
      decoration->setLocalPosition(at);
    });
  }
}

// A donut being eaten leaves what the first bite left of it, glaze, toppings and all, in its place on the tray, with
// the soft crumb showing along the bite; a second bite takes its other side, and the last of it goes down in the same
// mouthful, so that the tray is cleared donut by donut and the last bite leaves it empty.
class Leftovers final : public Component {
 public:
  Ref<level4> level;
  Sprite bite;   // named while the scene is built
  Sprite crumb;  // likewise

  void onFrame() override {
    // From the first call to eat: before it the donuts come and go as they are made.
    if (level->eating.eatText->active()) invited_ = true;
    if (!invited_) return;
    left_.resize(level->shapes.size());
    bool allTaken = true;
    for (std::size_t i = 0; i < left_.size(); ++i) {
      const Obj donut = level->shapes[i];
      Left& left = left_[i];
      if (!left.piece && !donut->active()) {
        left = {leftOf(donut), 0, donut->scale(), ++taken_};
      }
      allTaken = allTaken && left.piece;
    }
    for (Left& left : left_) {
      if (left.piece && left.piece->shown()) eatUp(left, allTaken || left.turn < taken_);
    }
  }

 private:
  // When the second bite is taken, and how long the last of a donut takes to go once the next is taken (or, for the
  // last donut, once its second bite has been seen), all within the two seconds of eating.
  static constexpr float kSecondBite = 0.6F;
  static constexpr float kSeen = 1.2F;
  static constexpr float kGoing = 0.4F;

  struct Left {
    Obj piece;
    float age = 0;
    Vec3 size;
    int turn = 0;    // which donut of the meal it was
    float gone = 0;  // how far the last of it has gone
  };
  List<Left> left_;
  int taken_ = 0;
  bool invited_ = false;

  void eatUp(Left& left, bool next) const {
    left.age += world().frameTime();
    if (left.age >= kSecondBite) {
      left.piece->find("bite2")->show();
      left.piece->find("crumb2")->show();
    }
    if (next && left.age >= kSeen) left.gone += world().frameTime() / kGoing;
    const float going = std::clamp(left.gone, 0.0F, 1.0F);
    if (going >= 1) {
      left.piece->hide();
      return;
    }
    left.piece->setScale(left.size * (1 - going * going));
  }

  // It is only to be seen: nothing of it is pressed or eaten again, and its pictures give way to the bite.
  static void quieten(Obj thing) {
    thing->tag = MealStage::kUntagged;
    if (const auto shape = thing->get<Shape>()) shape->remove();
    if (const auto picture = thing->get<SpriteRenderer>()) picture->masking = Masking::outside;
    for (const Obj part : thing->children()) quieten(part);
  }

  Obj leftOf(Obj donut) const {
    const Obj left = donut->clone();
    left->name = "bitten" + donut->name;
    left->setParent(donut->parent());
    left->setLocalPosition(donut->localPosition());
    sprite(left, crumb, {.name = "crumb", .lift = 6});
    sprite(left, crumb, {.name = "crumb2", .angle = 100, .lift = 6, .hidden = true});
    quieten(left);
    group(left, {.name = "bite"})->add<SpriteMask>()->sprite = bite;
    group(left, {.name = "bite2", .angle = 100, .hidden = true})->add<SpriteMask>()->sprite = bite;
    left->show();
    return left;
  }
};

// The grids change the buttons' sizes to mark the choice, and leave their last child alone.
void endGridsWithSpace(const DecorationStage& toppings) {
  for (const Obj grid : toppings.decGrids) group(grid, {.name = "space"});
}

}  // namespace

void layOutServing(Ref<level4> level, const props::Kitchen& kitchen) {
  props::decoration(level->decoration,
                    {.toppings = {looksOf(kUnder), looksOf(kAbove), looksOf(kBeside)},
                     .stamps = art::cupcake::stamp,
                     .stampScale = kStampScale,
                     .stampLift = 2},
                    {.openGrid = props::onDecoration<&DecorationStage::decgridIn1>(level),
                     .choose = {callback(level, &level4::changeDec1), callback(level, &level4::changeDec2),
                                callback(level, &level4::changeDec3), callback(level, &level4::SelectIngredient)},
                     .tick = props::onDecoration<&DecorationStage::tickBtndecPress>(level)});
  endGridsWithSpace(level->decoration);
  audio(level->decoration.gridBtns, sound::voice::decorate)->playOnShow = true;
  addDecorations(*level);
  const DecorationStage& toppings = level->decoration;
  showTheChoice(toppings.decGrids[0], toppings.dec1, kUnder);
  showTheChoice(toppings.decGrids[1], toppings.dec2, kAbove);
  showTheChoice(toppings.decGrids[2], toppings.dec3, kBeside);
  level->tickBtn9 = props::tickButton(kitchen.hud, "tickBtn9", [] {})->object();

  level->eating.eatText = props::eatPrompt(kStage, kServed + Vec2{0, 0.4F});
  level->eating.eatingSound = audio(kitchen.sounds, sound::fx::bite);
  const Obj guests = group(kStage, {.name = "guests"});
  const auto leftovers = guests->add<Leftovers>();
  leftovers->level = level;
  leftovers->bite = art::donuts::bite;
  leftovers->crumb = art::donuts::biteEdge;
  // The tray is wider than most dishes: the two beside it stand off its donuts.
  const List<Obj> children = props::audience(guests, 0.6F);
  props::cue(
      guests, [prompt = level->eating.eatText] { return prompt->active(); },
      [children] {
        for (const Obj child : children) child->show();
      });
  props::leaveForTheCard(children, level->levelUp);
  props::soundCue(
      guests, [prompt = level->eating.eatText, level] { return prompt->active() && level->eating.eatCount == 0; },
      sound::voice::timeToEat);
  props::soundCue(
      guests,
      [donuts = level->shapes, level] {
        return level->eating.eatCount > 0 && std::ranges::none_of(donuts, [](Obj d) { return d->active(); });
      },
      sound::voice::delicious);
}

}  // namespace scenes::donuts
