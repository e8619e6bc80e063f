// The room, the toys and the shelf, and the floor with its three tools.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "art/effects.h"
#include "art/house.h"
#include "art/kitchen.h"
#include "art/shelf.h"
#include "art/shop.h"
#include "art/ui.h"
#include "scenes/house/house.h"
#include "scenes/props/end_panel.h"
#include "scenes/props/shelf.h"
#include "scenes/props/shopping.h"
#include "sound/fx.h"

namespace scenes::house {
namespace {

constexpr int kItemOrder = 40;
constexpr int kHeldOrder = 62;  // what is carried to a basket passes in front of it and of what is in it
constexpr int kBasketOrder = 50;
// The toys' basket is a little smaller than the others, so that on the floor it stands clear of the fridge beside it;
// the toys in it keep the size they have in a full-sized one.
constexpr float kToyBasketScale = 0.8F;
constexpr float kShelfScale = 0.85F;
constexpr float kCardConfettiFrom = 3.1F;
// Once the room is decorated the card stands at the right, inside the screen's edge and clear of the table: on the
// wall below the picture the child has just hung, its buttons at a hand's height; or, in a room with a fridge there, on
// the floor below the fridge, so that every shelf the child filled stays in view. Its stars sit down on its icing, and
// its confetti falls from just above it.
constexpr Vec2 kWallCard{418, -82};
constexpr Vec2 kFloorCard{447, -166};  // its buttons well above the bottom edge
constexpr float kRoomCardScale = 0.6F;
constexpr float kFloorCardScale = 0.54F;  // a little smaller, so that it stands between the fridge's feet and the edge
constexpr float kFloorCardStarsDown = 105;  // in the card's own units
constexpr float kFloorCardConfettiFrom = -1.6F;
constexpr float kWallCardTop = 2.0F;  // from a small wall card's middle, in the world
constexpr float kCardConfettiWidth = 5.5F;
constexpr int kCardConfettiBurst = 10;
constexpr float kCardConfettiRate = 12;

struct Thing {
  Picture picture;
  Vec2 at;
  float scale;
  float angle = 0;
};

// Strewn over the floor, clear of the basket on the right.
std::array<Thing, Tidying::kToys> toys() {
  return {{{art::shop::teddy, {-7.6F, -2.65F}, 0.63F, 8},
           {art::house::ball, {-6.1F, -2.05F}, 0.95F},
           {art::shop::drum, {-4.6F, -2.75F}, 0.58F, -6},
           {art::house::car, {-2.9F, -2.05F}, 0.95F, 5},
           {art::shop::duck, {-1.3F, -2.75F}, 0.6F},
           {art::house::blocks, {0.3F, -2.15F}, 0.92F, -4},
           {art::shop::train, {1.7F, -2.85F}, 0.58F, 6}}};
}

std::array<Picture, Tidying::kShelfItems> shelfPictures() {
  return {art::shelf::item[0], art::shelf::item[1], art::shelf::item[2], art::shelf::item[3], art::shelf::item[4],
          art::shelf::item[5], art::shelf::item[6], art::shelf::item[7], art::shelf::item[8], art::house::vase[0]};
}

// Where each lies before it is put away: they come out once the toys are in the basket, over the floor the toys have
// left, two loose rows up from the screen's edge where a child's wrist rests, each clear of its neighbours.
constexpr std::array<Vec2, Tidying::kShelfItems> kStrewn{{{-7.45F, -2.45F},
                                                          {-6.35F, -4.00F},
                                                          {-5.25F, -2.35F},
                                                          {-4.15F, -3.95F},
                                                          {-3.05F, -2.45F},
                                                          {-1.95F, -4.00F},
                                                          {-0.85F, -2.35F},
                                                          {0.25F, -3.95F},
                                                          {1.35F, -2.45F},
                                                          {2.20F, -4.00F}}};
constexpr Vec2 kShelfPlace{-4.7F, 0.15F};
constexpr float kLowerRowRight = 0.3F;
constexpr float kVaseScale = 0.56F;             // the vase beside the jars, as tall as the shelf's board allows
constexpr float kVaseFoot = 0.8F * kVaseScale;  // the vase's foot below its middle, at its size on the shelf
constexpr std::uint32_t kGhost = 0xd2b8e0;

// The things for the shelf come out once every toy is in the basket and the full basket is on its way out, fading in
// over the floor that the toys have left, so that the floor never shows more than one kind of work at a time.
class ComesOutAfterTheToys final : public Component {
 public:
  List<Obj> toys;
  List<Obj> things;
  Obj basket;

  void onStart() override {
    for (const Obj thing : things) thing->setAlpha(0);
  }

  void onLateFrame() override {
    if (!out_) {
      for (const Obj toy : toys) {
        if (!toy->shown()) return;
      }
      if (basket->position().y > Tidying::kPlaces.basket.y - kBasketLeaving) return;
      out_ = true;
    }
    shown_ = std::min(1.0F, shown_ + (world().frameTime() / kFadeIn));
    for (const Obj thing : things) {
      if (thing->shown()) thing->setAlpha(shown_);
    }
    if (shown_ >= 1) setEnabled(false);
  }

 private:
  static constexpr float kFadeIn = 0.5F;
  static constexpr float kBasketLeaving = 0.3F;  // how far down the basket has gone once it leaves
  bool out_ = false;
  float shown_ = 0;
};

void addToys(level2k& level) {
  BasketDrop& drop = level.tidying.toys;
  drop.basket = basket(
      kStage,
      {.name = "basket", .at = Tidying::kPlaces.basketGone.xy(), .scale = kToyBasketScale, .order = kBasketOrder});
  drop.dropSound = audio(drop.basket, sound::fx::drop);
  const auto all = toys();
  for (int i = 0; i < Tidying::kToys; ++i) {
    const Thing& toy = all.at(i);
    const Obj thing = sprite(kStage, toy.picture,
                             {.name = std::to_string(i),
                              .tag = Tidying::kToyTag,
                              .at = toy.at,
                              .scale = toy.scale,
                              .angle = toy.angle,
                              .order = kHeldOrder});
    grabbable(thing);
    drop.items.push_back(item(thing, {.frozen = false}));
    drop.bins.push_back(sprite(drop.basket, toy.picture,
                               {.name = "inBasket" + std::to_string(i),
                                .at = inBasket(i, Tidying::kToys),
                                .scale = toy.scale * 0.75F / kToyBasketScale,
                                .lift = toyLift(i),
                                .hidden = true}));
  }
}

void addShelf(level2k& level) {
  const auto pictures = shelfPictures();
  std::vector<Sprite> things(pictures.begin(), pictures.end());
  std::vector<Vec2> places;
  // The lower row stands a little to the right, so that the rolling pin's handles stay within the shelf's sides; the
  // vase, whose foot is below its middle, stands up on the board instead of in it.
  for (int i = 0; i < Tidying::kShelfItems; ++i) {
    const bool upper = i < 5;
    const float x = -3.5F + 1.75F * static_cast<float>(i % 5) + (upper ? 0 : kLowerRowRight);
    places.push_back({x, (upper ? props::kUpperBoard : props::kLowerBoard) + (i == 9 ? kVaseFoot : 0)});
  }
  const props::Shelf shelf = props::shelf(kStage, kShelfPlace, things, places);
  shelf.board->setScale(kShelfScale);
  ShelfStage& stage = level.tidying.shelf;
  stage.fridgeItems = shelf.board;
  stage.itemsShadow = shelf.outlines;
  // Where a thing goes shows as a pale ghost of it, which cannot be taken for a dirty thing on the shelf.
  for (const Obj outline : stage.itemsShadow) outline->get<SpriteRenderer>()->color = rgb(kGhost);
  // The vase is smaller than the jars.
  stage.itemsShadow[9]->setScale(kVaseScale);
  for (int i = 0; i < Tidying::kShelfItems; ++i) {
    const float scale = kShelfScale * (i == 9 ? kVaseScale : 1);
    const Obj thing = sprite(kStage, pictures.at(i),
                             {.name = std::to_string(i),
                              .tag = ShelfStage::kShelfTag,
                              .at = kStrewn.at(i),
                              .scale = scale,
                              .angle = i % 2 == 0 ? 10.0F : -8.0F,
                              .order = kItemOrder + 2});
    grabbable(thing);
    stage.itemP.push_back(item(thing, {.frozen = false}));
  }
  const auto out = group(kStage, {.name = "shelfThingsOut"})->add<ComesOutAfterTheToys>();
  out->toys = level.tidying.toys.bins;
  out->things = stage.itemP;
  out->basket = level.tidying.toys.basket;
}

// Watches from an object that is never hidden, so that it sees the cue however the two are hidden.
class FollowsCue final : public Component {
 public:
  Obj what;
  Obj cue;
  bool shows = true;
  bool whenSeen = true;

  void onLateFrame() override {
    if (cue->shown() != whenSeen) return;
    what->setActive(shows);
    setEnabled(false);
  }
};

class ShowsTheSame final : public Component {
 public:
  Obj source;

  void onLateFrame() override {
    if (object()->sprite() != source->sprite()) object()->setSprite(source->sprite());
  }
};

void followCue(Obj what, Obj cue, bool shows, bool whenSeen = true) {
  const auto watch = group(kStage, {.name = "follows" + what->name})->add<FollowsCue>();
  watch->what = what;
  watch->cue = cue;
  watch->shows = shows;
  watch->whenSeen = whenSeen;
}

}  // namespace

void showWhenSeen(Obj what, Obj cue) {
  followCue(what, cue, true);
}

void hideWhenSeen(Obj what, Obj cue) {
  followCue(what, cue, false);
}

void showWhenGone(Obj what, Obj cue) {
  followCue(what, cue, true, false);
}

void hideWhenGone(Obj what, Obj cue) {
  followCue(what, cue, false, false);
}

void showTheSame(Obj what, Obj source) {
  what->add<ShowsTheSame>()->source = source;
}

Ref<BoxShape> grabbable(Obj thing) {
  constexpr float kReach = 1.65F;  // in world units: a four-year-old's fingertip, 116 px across on the screen
  const auto shape = boxAround(thing, Starts::off);
  const Vec3 scale = thing->scale();
  shape->grip = {std::max(shape->size.x * scale.x, kReach) / scale.x,
                 std::max(shape->size.y * scale.y, kReach) / scale.y};
  return shape;
}

Obj basket(Obj parent, const Pose& pose) {
  // Its pictures are its children, so that it is seen to come and go however quickly its step sends it.
  const Obj wicker = group(parent, pose);
  sprite(wicker, art::house::basketBack, {.name = "back"});
  sprite(wicker, art::kitchen::basketFront, {.at = {0, -0.1F}, .lift = 10});
  seenTravelling(wicker);
  box(wicker, {3.6F, 3.2F}, {0, -0.2F}, Starts::off);
  return wicker;
}

Vec2 inBasket(int index, int count) {
  constexpr float kWidth = 1.1F;  // the middle of its opening, clear of its loops and of what stands beside it
  constexpr float kRest = 0.3F;   // below the rim, so the front hides the lower half
  constexpr float kFall = 0.35F;  // the hop and the fall, together
  const float step = count > 1 ? kWidth / static_cast<float>(count - 1) : 0;
  const float x = -kWidth / 2 + step * static_cast<float>(index);
  return {x, kRest + kFall + (index % 2 == 0 ? 0.0F : 0.12F)};
}

Ref<ParticleSystem> puffs(Obj parent, Color color, Vec2 at, float width) {
  return particles(parent,
                   {.sprites = {art::effects::puff, art::effects::sparkle},
                    .colors = {color, Color{}},
                    .rate = 30,
                    .duration = 0.25F,
                    .area = {width, 0.2F},
                    .direction = 90,
                    .spread = 120,
                    .life = {0.4F, 0.7F},
                    .speed = {0.6F, 1.6F},
                    .gravity = 1,
                    .size = {0.25F, 0.45F},
                    .endSize = 1.6F},
                   {.at = at, .layer = Layer::particle});
}

namespace {

// The confetti of the end falls from the card's top past the card and onto the floor below it, clear of the coin
// counter and of the room's work, and behind the card, so that it never covers its words or its buttons.
void confettiOverCard(level2k& level, float from = kCardConfettiFrom) {
  const Obj card = level.levelUp->find("endHome")->parent();
  level.explosion1->object()->setLayer(Layer::particle);
  const Obj stand = card->parent();
  const float inStand = stand == level.levelUp
                            ? card->localPosition().x
                            : stand->localPosition().x + (card->localPosition().x * stand->scale().x);
  const float cardX = inStand / kCanvasUnitsPerUnit;
  level.explosion1->object()->setPosition(Vec3{cardX, from});
  level.explosion1->emitter.area = {kCardConfettiWidth, 0.4F};
  level.explosion1->emitter.burst = kCardConfettiBurst;
  level.explosion1->emitter.rate = kCardConfettiRate;
  // It drifts down slowly and fades as it settles on the floor, well above the bottom edge.
  level.explosion1->emitter.speed = {0.6F, 1.6F};
  level.explosion1->emitter.life = {1.4F, 1.9F};
  level.explosion1->emitter.gravity = 0.4F;
  level.explosion1->emitter.fade = 0.5F;
}

}  // namespace

Ref<level2k> houseLevel(RoomCard place) {
  const auto level = group(kStage, {.name = "level2k"})->add<level2k>();
  // The end card stands on the wall, so that the whole room the child has put right stays in view.
  const props::Kitchen kitchen = props::kitchen(level, art::house::room, props::CardPlace::wall);
  level->rubSound = audio(kitchen.sounds, sound::fx::rub);
  keepBurstsInTheRoom(*level);
  const Obj card = level->levelUp->find("endHome")->parent();
  // The card opens by growing to its own scale, so it is made smaller by what it stands in.
  const Vec2 at = place == RoomCard::belowTheFridge ? kFloorCard : kWallCard;
  const float scale = place == RoomCard::belowTheFridge ? kFloorCardScale : kRoomCardScale;
  const Obj stand = group(level->levelUp, {.name = "roomCard", .at = at, .scale = scale / card->scale().x});
  card->setParent(stand);
  card->setLocalPosition({0, 0, card->localPosition().z});
  for (int star = 0; star < 3; ++star) {
    const Obj on = card->child(star);
    on->setLocalPosition(on->localPosition() - Vec3{0, kFloorCardStarsDown, 0});
  }
  confettiOverCard(*level, kFloorCardConfettiFrom);
  // The panel's middle button leads on to another dish, not back to this room.
  const Obj another = level->levelUp->find("endReplay");
  another->setSprite(art::ui::buttonPlay);
  return level;
}

namespace {

// Opens the end card a while after the room's last piece of work shows, once.
class EndsWhenDone final : public Component {
 public:
  Ref<level2k> level;
  Obj cue;
  bool whenSeen = true;
  float after = 0;

  void onLateFrame() override {
    if (cue->shown() != whenSeen) return;
    after -= world().frameTime();
    if (after > 0) return;
    level->levelUpCall();
    setEnabled(false);
  }
};

}  // namespace

void endsOnCard(Ref<level2k> level, Obj cue, bool whenSeen, float after, WallCard place) {
  level->levelUp->name.clear();
  level->levelUp->destroy();
  level->levelUp = props::endPanel({.home = callback(level, &RecipeLevel::home),
                                    .replay = callback(level, &RecipeLevel::replay),
                                    .next = callback(level, &RecipeLevel::Next)},
                                   props::CardPlace::wall);
  // Nothing comes after this room: home, or the same again.
  level->levelUp->find("endNext")->hide();
  const Obj home = level->levelUp->find("endHome");
  const Obj again = level->levelUp->find("endReplay");
  const Vec3 half = (again->localPosition() - home->localPosition()) * 0.5F;
  home->setLocalPosition(home->localPosition() + half);
  again->setLocalPosition(again->localPosition() + half);
  const Obj card = home->parent();
  const Obj stand = group(level->levelUp, {.name = "wallCard", .at = place.at, .scale = place.scale / card->scale().x});
  card->setParent(stand);
  card->setLocalPosition({0, 0, card->localPosition().z});
  // Its confetti starts at the top of its stars, well below the coin counter.
  confettiOverCard(*level, (place.at.y / kCanvasUnitsPerUnit) + kWallCardTop);
  const auto watch = group(kStage, {.name = "endsWhenDone"})->add<EndsWhenDone>();
  watch->level = level;
  watch->cue = cue;
  watch->whenSeen = whenSeen;
  watch->after = after;
}

void layOutTidying(level2k& level) {
  addToys(level);
  addShelf(level);
}

}  // namespace scenes::house
