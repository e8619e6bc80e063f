/*
 * Turns a pose into a configured object, and is what the scene code builds with. Nearly everything
 * visible goes through group, which applies the transform, layer, order and visibility; a
 * component is then added and filled in from the rest of the pose. Shapes, sounds and animations
 * are added by the same pattern, and the handle returned lets the caller adjust what was made.
 */
#include "scenes/stage.h"

namespace scenes {
namespace {

constexpr float kSmallestTarget = 116;

// "kitchen/flour" is "flour".
std::string shortName(std::string_view asset) {
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
  return std::string(asset.substr(asset.rfind('/') + 1));
}

template <class Kind>
Ref<Kind> graphic(Obj parent, Sprite picture, const Pose& pose) {
  const Obj object = group(parent, pose);
  // A name in the pose wins; with neither name nor picture, the object stays unnamed.
  if (pose.name.empty() && picture) object->name = shortName(picture->name);
  const auto made = object->add<Kind>();
  made->sprite = picture;
  // The two alphas multiply: a colour at 0.5 with a pose alpha of 0.5 is drawn at 0.25.
  made->color = pose.color.withAlpha(pose.color.a * pose.alpha);
  return made;
}

template <class Kind>
Ref<Kind> shape(Obj object, Vec2 centre, Starts starts) {
  const auto made = object->add<Kind>();
  made->centre = centre;
  made->setEnabled(starts == Starts::on);
  return made;
}

}  // namespace

Obj group(Obj parent, const Pose& pose) {
  const Obj object = Object::create(pose.name, parent);
  object->tag = pose.tag;
  object->setLocalPosition(pose.at);
  object->setScale(pose.scale);
  object->setLocalRotation({0, 0, pose.angle});
  // Layer and order are set only if the pose gives them; otherwise the object keeps what it was
  // created with.
  if (pose.layer) object->setLayer(*pose.layer);
  if (pose.order) object->setOrder(*pose.order);
  object->setLift(pose.lift);
  object->setActive(!pose.hidden);
  return object;
}

Obj sprite(Obj parent, Sprite picture, const Pose& pose) {
  return graphic<SpriteRenderer>(parent, picture, pose)->object();
}

Obj canvas(std::string name, Layer layer, int order) {
  const Obj object = group(kStage, {.name = std::move(name), .layer = layer, .order = order});
  object->add<Canvas>()->fit();
  return object;
}

Obj image(Obj parent, Sprite picture, const Pose& pose) {
  const auto made = graphic<Image>(parent, picture, pose);
  // A picture 2 units wide becomes 144 canvas units wide. With neither a size nor a picture, the
  // size stays zero.
  made->size = pose.size == Vec2{} && picture ? sizeOf(*picture) * kCanvasUnitsPerUnit : pose.size;
  return made->object();
}

Obj slicedImage(Obj parent, Sprite picture, float rim, const Pose& pose) {
  const Obj object = image(parent, picture, pose);
  object->get<Image>()->rim = rim;
  return object;
}

Obj veil(Obj parent, const Pose& pose) {
  const auto made = graphic<Image>(parent, {}, pose);
  // The size in the pose is ignored, as a veil always spans the canvas.
  made->size = kCanvasSize;
  made->reach = 1;  // the very edge of the stage is blocked too
  made->blocks = true;
  return made->object();
}

Ref<Text> label(Obj parent, std::string text, float fontSize, const Pose& pose) {
  const auto made = graphic<Text>(parent, {}, pose);
  made->text = std::move(text);
  made->fontSize = fontSize;
  // Without a size, the text area follows the font: size 20 gives 480 by 30.
  made->size = pose.size == Vec2{} ? Vec2{fontSize * 24, fontSize * 1.5F} : pose.size;
  return made;
}

Ref<Button> button(Obj parent, Sprite picture, const Pose& pose) {
  const Obj object = image(parent, picture, pose);
  const auto face = object->get<Image>();
  if (object->getAbove<Canvas>()) {
    // Reach is in the button's own units, so the scale is divided out. At scale 0.5 the target is
    // 232, and a face of 100 by 140 gets (232 - 100) / 2 = 66 on every side. A scale of zero or
    // less is left out of the sum, which avoids dividing by zero.
    const float wanted = pose.scale.x > 0 ? kSmallestTarget / pose.scale.x : kSmallestTarget;
    face->reach = std::max(0.F, (wanted - std::min(face->size.x, face->size.y)) / 2);
  }
  return object->add<Button>();
}

Ref<BoxShape> box(Obj object, Vec2 size, Vec2 centre, Starts starts) {
  const auto made = shape<BoxShape>(object, centre, starts);
  made->size = size;
  return made;
}

Ref<BoxShape> boxAround(Obj object, Starts starts) {
  const auto widget = object->get<Widget>();
  // A widget's rectangle comes first; an object without a widget must have a sprite, because it is
  // dereferenced.
  const Rect area = widget ? widget->rect() : boundsOf(*object->sprite());
  return box(object, area.size(), area.centre(), starts);
}

Ref<CircleShape> circle(Obj object, float radius, Vec2 centre, Starts starts) {
  const auto made = shape<CircleShape>(object, centre, starts);
  made->radius = radius;
  return made;
}

Ref<PolygonShape> polygon(Obj object, std::vector<Vec2> points, Starts starts) {
  const auto made = shape<PolygonShape>(object, {}, starts);
  made->points = std::move(points);
  return made;
}

Ref<AudioSource> audio(Obj parent, AudioClip clip, std::string name) {
  if (name.empty() && clip) name = shortName(clip->name);
  const auto source = Object::create(std::move(name), parent)->add<AudioSource>();
  source->clip = clip;
  return source;
}

Ref<AudioSource> loopingAudio(Obj parent, AudioClip clip) {
  const auto source = audio(parent, clip);
  source->loop = true;
  return source;
}

Ref<ParticleSystem> particles(Obj parent, Emitter emitter, const Pose& pose) {
  const auto system = group(parent, pose)->add<ParticleSystem>();
  system->emitter = std::move(emitter);
  return system;
}

Callback showing(Obj object) {
  // The handle is captured by value, so the callback can outlive this call.
  return [object] { object->show(); };
}

Callback hiding(Obj object) {
  return [object] { object->hide(); };
}

Ref<Animation> animate(Obj object, Clip clip) {
  // An Animation already there is reused, so repeated calls gather their clips in one component.
  const auto animation = object->get<Animation>() ? object->get<Animation>() : object->add<Animation>();
  animation->add(std::move(clip));
  return animation;
}

Ref<Animation> animateOnShow(Obj object, Clip clip) {
  const auto animation = animate(object, std::move(clip));
  // The flag belongs to the Animation as a whole, not to the clip just added.
  animation->playOnShow = true;
  return animation;
}

}  // namespace scenes
