// The words that scenes are written in. Each makes one object, as the last child of its parent:
//
//   const Obj bowl = sprite(kStage, art::kitchen::bowlBack, {.name = "bowl", .at = {0, -1}, .order = 20});
//   button(hud, art::ui::buttonHome, {.at = {-575, 300}})->onClick.add(level, &level1::home);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace scenes {

using namespace game;

// As a parent: the top of the scene.
inline constexpr Obj kStage;

inline constexpr float kCanvasUnitsPerUnit = 72;
// The size in canvas units of one px of a picture that is shown as large as a sprite.
inline constexpr float kCanvasUnitsPerPixel = kCanvasUnitsPerUnit / kPixelsPerUnit;
inline constexpr Vec2 kCanvasSize{1280, 720};

// A scale, written as one number or as {x, y}.
struct Scale : Vec3 {
  constexpr Scale(float all = 1) : Vec3(all, all, all) {}
  constexpr Scale(float x, float y, float z = 1) : Vec3(x, y, z) {}
  constexpr Scale(Vec3 scale) : Vec3(scale) {}
};

// How a new object starts out. The pose is local.
struct Pose {
  std::string name;  // by default the picture's
  std::string tag;
  Vec3 at;
  Scale scale;
  float angle = 0;
  Vec2 size;  // of a widget; by default the picture's, as large as a sprite
  Color color;
  float alpha = 1;
  std::optional<Layer> layer;
  std::optional<int> order;
  int lift = 0;
  bool hidden = false;
};

// An object that shows nothing: a parent, a marker or the holder of a component.
Obj group(Obj parent, const Pose& pose = {});
Obj sprite(Obj parent, Sprite picture, const Pose& pose = {});

// A node on which 1280 x 720 units span the stage, with the origin in the middle and y up.
Obj canvas(std::string name, Layer layer = Layer::ui, int order = 0);
Obj image(Obj parent, Sprite picture, const Pose& pose = {});
// An image whose rim, of so many px, keeps its shape at any size.
Obj slicedImage(Obj parent, Sprite picture, float rim, const Pose& pose);
// A colour over the whole canvas that blocks what lies behind it.
Obj veil(Obj parent, const Pose& pose);
Ref<Text> label(Obj parent, std::string text, float fontSize, const Pose& pose = {});
// However small its picture, a button on a canvas takes presses over at least 116 units.
Ref<Button> button(Obj parent, Sprite picture, const Pose& pose = {});

enum class Starts { off, on };
Ref<BoxShape> box(Obj object, Vec2 size, Vec2 centre = {}, Starts starts = Starts::on);
// A box over the object's picture.
Ref<BoxShape> boxAround(Obj object, Starts starts = Starts::on);
Ref<CircleShape> circle(Obj object, float radius, Vec2 centre = {}, Starts starts = Starts::on);
Ref<PolygonShape> polygon(Obj object, std::vector<Vec2> points, Starts starts = Starts::on);

// A source on an object of its own, named after the sound unless a name is given.
Ref<AudioSource> audio(Obj parent, AudioClip clip, std::string name = {});
Ref<AudioSource> loopingAudio(Obj parent, AudioClip clip);
Ref<ParticleSystem> particles(Obj parent, Emitter emitter, const Pose& pose = {});

// For bindings that do nothing but show or hide an object.
Callback showing(Obj object);
Callback hiding(Obj object);

// Adds a clip to the object's animation, which it gets if it has none.
Ref<Animation> animate(Obj object, Clip clip);
// The same, for a clip that plays whenever the object is shown.
Ref<Animation> animateOnShow(Obj object, Clip clip);

}  // namespace scenes
