// The big cupcake. It takes its filling and frosting from the tray, is decorated, and is then eaten just as it is.
#include <algorithm>
#include <vector>

#include "art/cupcake.h"
#include "scenes/props/counter.h"
#include "scenes/props/decoration.h"
#include "scenes/props/eating.h"
#include "scenes/props/effects.h"
#include "scenes/sweets/cupcake/cupcake.h"
#include "sound/fx.h"
#include "sound/voice.h"

namespace scenes::cupcake {
namespace {

constexpr Vec2 kPlace = level2::kServingPlaces.cupCake.xy();
constexpr int kOrder = 50;
// The layers, from the back. The paper is between the sponge and the cream that drips over it.
enum Lift { kPlate, kCrumb, kHollow, kSponge, kPaper, kCream, kStamps, kTopper };

// When the treat is shown, it takes over the pictures of the decorated cupcake, and its masks then cut the bites out.
class Serving final : public Component {
 public:
  Obj paper;
  Obj cake;
  Obj stamps;

  void onWake() override {
    for (const Obj stamp : stamps->children()) stamp->setParent(cake);
    for (const Obj layer : cake->children()) layer->get<SpriteRenderer>()->masking = Masking::inside;
    paper->setParent(object());
    cake->setParent(object());
  }

  // The topper on the frosting's tip goes down in the first bite, which takes the top of the swirl it stood on.
  void onLateFrame() override {
    if (!topper || !topper->shown() || object()->child(0)->shown()) return;
    if (eaten_ == 0) size_ = topper->scale();
    eaten_ = std::min(1.0F, eaten_ + world().frameTime() / kEatenIn);
    topper->setScale(size_ * (1 - eaten_));
    if (eaten_ >= 1) topper->hide();
  }

  Obj topper;

 private:
  static constexpr float kEatenIn = 0.6F;
  float eaten_ = 0;
  Vec3 size_;
};

// The big cupcake's case is the liner of the cupcake on the tray that was frosted last, until the child chooses a
// paper for it.
class LinerOfTheLastFrosted final : public Component {
 public:
  List<Obj> frostings;  // of the places on the tray, each of which has a liner of its own colour
  List<Sprite> cases;   // the case in the colour of each place's liner

  void onStart() override { frosted_.assign(frostings.size(), false); }

  void onLateFrame() override {
    for (int place = 0; place < frostings.count(); ++place) {
      const bool frosted = frostings[place]->alpha() >= 1;
      if (frosted && !frosted_[place]) object()->setSprite(cases[place]);
      frosted_[place] = frosted;
    }
  }

 private:
  std::vector<bool> frosted_;
};

// The big cupcake is the one on the tray that was frosted last, lifted out and grown: as the tray starts to leave, it
// rises from that cupcake's place, small, and grows on its way to the middle of the counter.
class RisesFromTheTray final : public Component {
 public:
  Obj tray;
  List<Obj> places;  // on the tray, each with its frosting at child kFrosting
  Vec3 serving;      // where the big cupcake ends, in its parent's space

  void onStart() override {
    frosted_.assign(places.size(), false);
    trayWas_ = tray->position();
  }

  void onLateFrame() override {
    if (done_) return;
    if (!rising_) {
      for (int place = 0; place < places.count(); ++place) {
        const bool frosted = places[place]->child(level2::kFrosting)->alpha() >= 1;
        if (frosted && !frosted_[place]) last_ = place;
        frosted_[place] = frosted;
      }
      // The tray goes down and away once the frosting is done; before that it only comes and goes with the oven.
      const bool leaving = tray->position().y < trayWas_.y - kTrayLeaving;
      trayWas_ = tray->position();
      if (!leaving || last_ < 0) return;
      rising_ = true;
      from_ = places[last_]->position() + kFromThePlace;
      places[last_]->hide();  // it has left the tray
      const Obj parent = object()->parent();
      const Vec2 end = parent ? parent->toWorld()(serving.xy()) : serving.xy();
      to_ = {end.x, end.y, from_.z};
    }
    elapsed_ += world().frameTime();
    const float t = std::min(1.0F, elapsed_ / kRiseTime);
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    object()->setPosition(from_ + (to_ - from_) * eased);
    object()->setScale(kOnTheTray + (1 - kOnTheTray) * eased);
    done_ = t >= 1;
  }

 private:
  // Longer than the tray's lead and the cupcake's own slide together, so the rise is all that shows.
  static constexpr float kRiseTime = 1.2F;
  static constexpr float kOnTheTray = 0.42F;  // the size of a cupcake on the tray, to the big one
  static constexpr Vec3 kFromThePlace{0, 0.3F};
  static constexpr float kTrayLeaving = 0.01F;  // its fall in a frame

  std::vector<bool> frosted_;
  Vec3 trayWas_;
  Vec3 from_;
  Vec3 to_;
  int last_ = -1;
  bool rising_ = false;
  bool done_ = false;
  float elapsed_ = 0;
};

// A small copy of a cupcake on the tray: its liner and, child by child, whatever the tray's place shows, as it shows
// it.
class CopiesThePlace final : public Component {
 public:
  Obj place;

  void onLateFrame() override {
    for (int i = 0; i < place->childCount() && i < object()->childCount(); ++i) {
      const Obj from = place->child(i);
      const Obj to = object()->child(i);
      to->setActive(from->active());
      if (!from->active()) continue;
      to->setSprite(from->sprite());
      to->setAlpha(from->alpha());
    }
  }
};

// The five cupcakes that are not decorated are set aside on a plate as the tray goes, frosted as they were made: beside
// the big one while it is decorated, and on the right of the counter from the first bite to the end, where the chef who
// cheers on the card stands clear of them. The one that rose from the tray leaves a gap that the others close.
class SetAside final : public Component {
 public:
  List<Obj> places;  // on the tray
  List<Obj> copies;  // on the plate, one for each place
  Obj eaten;

  void onLateFrame() override {
    const bool risen = std::ranges::any_of(places, [](Obj place) { return !place->active(); });
    if (!risen) return;
    servedOut_ = servedOut_ || eaten->shown();
    const Vec2 to = servedOut_ ? kOnTheRight : kBeside;
    const Vec2 at = object()->position().xy();
    const float step = std::min(1.0F, world().frameTime() * kGlide);
    const Vec2 now = at + (to - at) * step;
    object()->setPosition({now.x, now.y, 0});
    int slot = 0;
    for (int i = 0; i < places.count(); ++i) {
      copies[i]->setActive(places[i]->active());
      if (!places[i]->active()) continue;
      const bool front = slot >= kBackRow;
      const float x =
          front ? kApart * (static_cast<float>(slot - kBackRow) - 0.5F) : kApart * static_cast<float>(slot - 1);
      copies[i]->setLocalPosition({x, front ? kFrontY : kBackY});
      copies[i]->setLift(front ? kFrontLift : 0);
      ++slot;
    }
  }

 private:
  static constexpr Vec2 kBeside{-4.6F, -3.05F};
  static constexpr Vec2 kOnTheRight{6.6F, -3.05F};
  static constexpr float kGlide = 5;  // how quickly it closes on where it goes, a share a second
  static constexpr int kBackRow = 3;
  static constexpr float kApart = 1.3F;
  static constexpr float kBackY = 1.35F;
  static constexpr float kFrontY = 0.75F;
  static constexpr int kFrontLift = 8;
  bool servedOut_ = false;
};

void setAside(const level2& level) {
  const Obj plate = group(kStage, {.name = "setAside", .at = {-4.75F, props::kParked}, .order = 40});
  sprite(plate, art::cupcake::bigPlate, {.at = {0, 1.3F}, .scale = 0.62F});
  const auto aside = plate->add<SetAside>();
  aside->eaten = level.cupCakeEat;
  for (const Obj place : level.CupsT) {
    const Obj copy = sprite(plate, place->sprite(), {.name = "copy", .scale = 0.56F, .lift = 1});
    for (const Obj layer : place->children()) {
      sprite(copy, layer->sprite(),
             {.name = layer->name, .at = layer->localPosition(), .scale = layer->scale().x, .hidden = true});
    }
    copy->add<CopiesThePlace>()->place = place;
    aside->places.push_back(place);
    aside->copies.push_back(copy);
  }
}

// A picture in the colour of the filling or the frosting that was last finished on the tray.
void addCream(const level2& level, Obj parent, int layer, const List<Sprite>& looks, int lift) {
  List<Obj> layers;
  for (const Obj place : level.syringes.creamBowl) layers.push_back(place->child(layer));
  const List<Sprite>& creams = layer == level2::kFilling ? level.syringes.creamSprite : level.syringes.coneSprites;
  showFinishedCream(sprite(parent, looks[0], {.lift = lift}), layers, creams, looks);
}

Obj paperOnPlate(Obj cupcake, const level2& level, DecorationStage& toppings) {
  const Obj paper = sprite(cupcake, art::cupcake::bigPlate, {.name = "paper", .lift = kPlate});
  sprite(paper, art::cupcake::caseInside);
  toppings.dec1 = sprite(paper, art::cupcake::bigCase[1], {.name = "case", .lift = kPaper});
  const auto liner = toppings.dec1->add<LinerOfTheLastFrosted>();
  liner->cases = art::cupcake::bigCase;
  for (const Obj place : level.syringes.creamBowl) liner->frostings.push_back(place->child(level2::kFrosting));
  toppings.decSprites1 = art::cupcake::paper;
  return paper;
}

Obj cakeOf(Obj cupcake, level2& level) {
  const Obj cake = group(cupcake, {.name = "cake"});
  sprite(cake, art::cupcake::bigSponge, {.lift = kSponge});
  addCream(level, cake, level2::kFilling, art::cupcake::bigCream, kCream);
  addCream(level, cake, level2::kFrosting, art::cupcake::bigFrosting, kCream);
  DecorationStage& toppings = level.decoration;
  toppings.dec2 = sprite(cake, {}, {.name = "sauce", .lift = kCream, .hidden = true});
  toppings.decSprites2 = art::cupcake::sauce;
  toppings.dec3 = sprite(cake, {}, {.name = "topper", .at = {0.04F, 2.55F}, .lift = kTopper, .hidden = true});
  toppings.decSprites3 = art::cupcake::topper;
  return cake;
}

// Children 0 to 2 are masks, each over what is left before that bite, with the inside that the bite before laid bare.
Obj treat(const level2& level) {
  const Obj eaten =
      group(kStage, {.name = "cupCakeEat", .tag = level2::kTreatTag, .at = kPlace, .order = kOrder, .hidden = true});
  for (const Picture& left : art::cupcake::uneaten) group(eaten, {.name = "uneaten"})->add<SpriteMask>()->sprite = left;
  addCream(level, eaten->child(1), level2::kFrosting, art::cupcake::bittenFrosting, kHollow);
  addCream(level, eaten->child(2), level2::kFilling, art::cupcake::bittenSponge, kCrumb);
  addCream(level, eaten->child(2), level2::kFrosting, art::cupcake::bittenTop, kHollow);
  props::praiseWhenEaten(eaten, eaten->child(2));
  box(eaten, {5, 6.6F}, {0, 0.6F}, Starts::off);
  return pressable(eaten);
}

}  // namespace

void layOutServing(Ref<level2> level, const props::Kitchen& kitchen) {
  props::decoration(level, {.toppings = {art::cupcake::paper, art::cupcake::sauceChoice, art::cupcake::topper},
                            .stamps = art::cupcake::stamp,
                            .stampLift = kStamps});
  audio(level->decoration.gridBtns, sound::voice::decorate)->playOnShow = true;

  level->cupCake = group(kStage, {.name = "cupCake", .at = {kPlace.x, props::kParked}, .order = kOrder});
  const auto rises = level->cupCake->add<RisesFromTheTray>();
  rises->tray = level->tray;
  rises->places = level->syringes.creamBowl;
  rises->serving = level2::kServingPlaces.cupCake;
  level->decoration.scope = group(level->cupCake, {.name = "scope"});
  polygon(level->decoration.scope,
          {{-1.3F, -2.2F}, {1.3F, -2.2F}, {2.1F, -0.3F}, {1.4F, 1.7F}, {0, 2.8F}, {-1.4F, 1.7F}, {-2.1F, -0.3F}},
          Starts::off);
  pressable(level->decoration.scope);

  level->cupCakeEat = treat(*level);
  setAside(*level);
  const auto serving = level->cupCakeEat->add<Serving>();
  serving->paper = paperOnPlate(level->cupCake, *level, level->decoration);
  serving->cake = cakeOf(level->cupCake, *level);
  serving->stamps = level->decoration.scope;
  serving->topper = level->decoration.dec3;

  const List<Obj> children = props::audience(group(level->cupCakeEat, {.name = "audience", .at = kPlace * -1}));
  for (const Obj child : children) child->show();
  props::leaveForTheCard(children, level->levelUp);
  audio(level->cupCakeEat, sound::voice::timeToEat)->playOnShow = true;
  level->eating.eatText = props::eatPrompt(kStage, kPlace);
  level->eating.eatingSound = audio(kitchen.sounds, sound::fx::bite);
  // A bite sparkles round the cupcake, and keeps off the faces of the children on either side.
  level->eating.crumbs = props::starBurst(kStage, kPlace + Vec2{0, 1.2F});
  level->eating.crumbs->emitter.speed = {1, 2.4F};
  level->eating.crumbs->emitter.burst = 26;
}

}  // namespace scenes::cupcake
