#include "game/levels/cake_making/decoration.h"

#include "game/frame/motion_helpers.h"
#include "game/levels/cake_making/cake_making.h"

namespace game {
namespace {

constexpr std::string_view kRoundKey = "ShakeCounter";
constexpr int kRounds = 4;
constexpr Vec3 kGlassMiddle{0, -1.2F};
constexpr float kButtonRise = 250;
constexpr Vec3 kGridAway{0, -450};

std::string paintedKey(int round, int part) {
  return "ShakeFace" + std::to_string(round) + "_" + std::to_string(part);
}

// Stored for a part painted before any picture was chosen for it: it shows the glass's own picture.
constexpr int kOwnPictureStored = -1;

std::optional<int> pressedIndex() {
  const Obj pressed = pointer().selection;
  if (!pressed) return {};
  return pressed->tryNumber();
}

void spotShows(Obj spot, bool uncovered) {
  spot->enable<CircleShape>(!uncovered);
  spot->enable<SpriteMask>(uncovered);
  spot->enable<ScaleHelper2>(uncovered);
}

}  // namespace

Routine ShakeDecoration::ShowDecoration() {
  const int r = FruitJuicer::round();
  co_await seconds(0.3F);
  const Obj glass = m_.fruits.ShakeGlass;
  glass->child(FruitJuicer::kTopping)->show();
  slideInWorld(glass, kGlassMiddle, 1);
  if (r < DecoButtons.count()) DecoButtons[r]->show();
  resize(glass, {1, 1, 1}, 0.3F);
  NextShakeButton->setLocalPosition(NextShakeButton->localPosition() + Vec3{0, kButtonRise});
  NextShakeButton->show();
}

void ShakeDecoration::ShowGrid() {
  const int r = FruitJuicer::round();
  const Obj holder = GridsParent[r];
  holder->show();
  for (int i = 0; i < kParts; ++i) Grids[i] = holder->child(i);
  for (const Obj& grid : Grids) {
    tween::moveTo(grid, {.position = kGridAway, .time = 0.5F, .ease = Ease::easeOutBounce, .local = true});
  }
  const auto index = pressedIndex();
  if (!index || *index < 0 || *index >= Grids.count()) return;
  tween::moveTo(Grids[*index], {.position = Vec3{}, .time = 0.5F, .ease = Ease::easeOutElastic, .local = true});
}

const List<Sprite>* ShakeDecoration::picturesOf(int part, int round) const {
  const List<Sprite>* table[kRounds][kParts] = {{&DecoPart1Sprite, &DecoPart2Sprite, &DecoPart3Sprite},
                                                {&DecoPart1Sprite2, &DecoPart2Sprite2, &DecoPart3Sprite2},
                                                {&DecoPart1Sprite3, &DecoPart2Sprite3, &DecoPart3Sprite3},
                                                {&DecoPart1Sprite4, &DecoPart2Sprite4, &DecoPart3Sprite4}};
  if (round < 0 || round >= kRounds) return nullptr;
  return table[round][part - 1];
}

void ShakeDecoration::click(int part) {
  const auto index = pressedIndex();
  const List<Sprite>* pictures = picturesOf(part, FruitJuicer::round());
  if (!index || !pictures) return;
  const Obj faces[] = {Face1, Face2, Face3};
  const Obj previews[] = {Face1N, Face2N, Face3N};
  chosen_[part - 1] = *index;
  ChangeFaces(faces[part - 1], *pictures, previews[part - 1], *index);
}

// A new picture for a part: its spots cover it again, and the cone comes to paint it in. The cone's pick-up point is
// its place above the glass, so that it glides nowhere else.
void ShakeDecoration::ChangeFaces(Obj face, const List<Sprite>& FacesSprites, Obj DummyFaceN, int Index) {
  // Covered again, the part shows nothing until it is painted anew, and so the end shows nothing of it either.
  if (const auto part = partOf(face)) prefs().setInt(paintedKey(FruitJuicer::round(), *part), 0);
  face->setSprite(FacesSprites[Index]);
  DummyFaceN->setSprite(FacesSprites[Index]);
  DummyFace = DummyFaceN;
  for (const Obj& preview : {Face1N, Face2N, Face3N}) preview->hide();
  for (const Obj& spot : face->children()) {
    spot->show();
    spotShows(spot, false);
    spot->setScale(0.01F);
  }
  const auto cone = CurrentCone->get<MakingDrag>();
  arm(CurrentCone);
  cone->isStop = false;
  cone->startPos = kConeHome;
  cone->isDone = true;
  tween::moveTo(CurrentCone, {.position = kConeHome, .time = 1, .ease = Ease::easeOutBounce});
}

void ShakeDecoration::sendConeBack() const {
  disarm(CurrentCone);
  freeze(CurrentCone);
  tween::moveTo(CurrentCone, {.position = kConeHome, .time = 1, .ease = Ease::easeOutBounce});
}

std::optional<int> ShakeDecoration::partOf(Obj face) const {
  const Obj faces[] = {Face1, Face2, Face3};
  for (int part = 0; part < kParts; ++part) {
    if (faces[part] == face) return part;
  }
  return {};
}

// A spot of the part is painted; a few short of all of them, the whole part is. From its first spot the part is on the
// glass, the picture chosen for it or, with none chosen yet, the glass's own, and is kept for the end.
void ShakeDecoration::paint(Obj face, int& counter, Obj spot) {
  spotShows(spot, true);
  if (const auto part = partOf(face)) {
    const int chosen = chosen_[*part];
    prefs().setInt(paintedKey(FruitJuicer::round(), *part), chosen >= 0 ? chosen + 1 : kOwnPictureStored);
  }
  ++counter;
  if (counter < face->childCount() - 2) return;
  counter = 0;
  DecoParti->play();
  sendConeBack();
  for (const Obj& each : face->children()) spotShows(each, true);
}

void ShakeDecoration::ChangeDeco(Obj go, Obj DecoPart1, const List<Sprite>& DecoPart1Sprite) {
  DecoPart1->show();
  if (const auto index = go->tryNumber()) DecoPart1->setSprite(DecoPart1Sprite[*index]);
  ButtonParti->object()->setParent(go);
  ButtonParti->object()->setLocalPosition({});
  ButtonParti->object()->setScale(1);
  ButtonParti->play();
  DecoParti->play();
  m_.ItemPlaceSound->play();
}

// The round is stored, and the next one opens; once all four are made the panel shows, and this button is done.
void ShakeDecoration::NextShake() {
  const int made = FruitJuicer::round() + 1;
  prefs().setInt(kRoundKey, made);
  if (made != kRounds) {
    loadScene(CakeMakingManager::kShake);
    return;
  }
  NextShakeButton->hide();
  CurrentCone->hide();  // the finished shake stands alone
  m_.levelUp->show();
  m_.FullParti->play();
  m_.ItemPlaceSound->play();
}

std::optional<int> ShakeDecoration::paintedPicture(int round, int part) {
  const int stored = prefs().getInt(paintedKey(round, part));
  if (stored == kOwnPictureStored) return kOwnPicture;
  if (stored <= 0) return {};
  return stored - 1;
}

void ShakeDecoration::forgetPaintedFaces() {
  for (int round = 0; round < kRounds; ++round) {
    for (int part = 0; part < kParts; ++part) prefs().setInt(paintedKey(round, part), 0);
  }
}

Routine ShakeDecoration::ShowDummy() {
  co_await seconds(1);
  DummyFace->hide();
}

}  // namespace game
