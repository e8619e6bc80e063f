/*
 * Keeps a tree in which each object owns its children and components, while parent_ is a plain
 * pointer back up. Two results are cached per object: shown_, which updateShown pushes down when
 * activity changes, and toWorld_, which poseChanged marks stale and toWorld rebuilds on demand.
 * Code that writes active_ or a local pose field directly has to see to these caches itself. The
 * root has no parent_, so methods that use parent_ unchecked cannot be called on it.
 */
#include "engine/object.h"

#include <algorithm>
#include <charconv>

#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {
namespace {

Vec3 wrapped(Vec3 degrees) {
  const auto wrap = [](float angle) { return angle - 360 * std::floor(angle / 360); };
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

}  // namespace

// The tree. It hangs from a root that game code never gets to see.

Obj Object::create(std::string name, Obj parent) {
  Object& above = parent ? *parent : *world().root_;
  Object& made = *above.children_.emplace_back(new Object);
  made.name = std::move(name);
  made.parent_ = &above;
  // No hook has to run for this, as a new object has no components yet.
  made.shown_ = above.shown_;
  return made;
}

std::optional<int> Object::tryNumber() const {
  int value = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data(), end, value);
  // An empty name, a number too large for int and leftovers as in "12a" all give none, while "007"
  // gives 7.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

int Object::number() const {
  if (const auto value = tryNumber()) return *value;
  throw GameError(log::join("the name of ", path(), " is no number"));
}

std::string Object::path() const {
  return parent() ? parent_->path() + "/" + name : name;
}

Obj Object::parent() const {
  return parent_ && parent_->parent_ ? parent_ : nullptr;
}

Obj Object::child(int index) const {
  if (index < 0 || index >= childCount()) throw GameError(log::join(path(), " has no child ", index));
  return children_[index].get();
}

List<Obj> Object::children() const {
  List<Obj> all;
  all.reserve(children_.size());
  for (const auto& child : children_) all.push_back(child.get());
  return all;
}

Obj Object::find(std::string_view descendant) const {
  for (const auto& child : children_) {
    // Depth first: a match deep under the first child wins over a direct second child of that
    // name.
    if (child->name == descendant) return child.get();
    if (const Obj found = child->find(descendant)) return found;
  }
  return {};
}

bool Object::isWithin(Obj ancestor) const {
  return this == ancestor.get() || (parent_ && parent_->isWithin(ancestor));
}

int Object::siblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + siblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  // The index counts in the list without this object: moving a in [a, b, c] to 2 leaves [b, c] and
  // yields [b, c, a]. Larger values are clamped to the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

// Changes ownership alone and leaves the local pose and both caches as they were; setParent brings
// them up to date. parent_ is written last because siblingIndex and the erase still need the old
// one.
void Object::moveUnder(Object& parent) {
  const auto place = parent_->children_.begin() + siblingIndex();
  auto self = std::move(*place);
  parent_->children_.erase(place);
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
}

void Object::setParent(Obj parent) {
  // isWithin counts the object itself, so this also stops an object from becoming its own parent.
  if (parent && parent->isWithin(this)) throw GameError(log::join(path(), " cannot be its own ancestor"));
  const Vec3 oldPosition = position();
  const Vec3 oldRotation = rotation();
  const Vec2 oldScale = worldScale();
  moveUnder(parent ? *parent : *world().root_);
  const Vec2 above = parent_->worldScale();
  // A world scale of 2 under a parent of 4 becomes a local 0.5. Under a scale of 0 the local value
  // is kept, as there is nothing to divide by.
  if (above.x != 0) scale_.x = oldScale.x / above.x;
  if (above.y != 0) scale_.y = oldScale.y / above.y;
  // This also marks the matrices stale for the scale that was written directly above.
  setRotation(oldRotation);
  setPosition(oldPosition);
  activityChanged();
}

void Object::persist() {
  if (parent()) setParent({});
  persistent_ = true;
}

void Object::destroy() {
  destroyed_ = true;
  world().toSweep_.push_back(this);
  activityChanged();
}

Obj Object::clone() const {
  // Hidden while it is made, so that its components wake into a finished tree.
  const Obj copy = create();
  copy->hide();
  copy->copyFrom(*this);
  copy->setActive(active_);
  return copy;
}

void Object::copyFrom(const Object& other) {
  name = other.name;
  tag = other.tag;
  position_ = other.position_;
  rotation_ = other.rotation_;
  scale_ = other.scale_;
  layer_ = other.layer_;
  order_ = other.order_;
  lift_ = other.lift_;
  for (const auto& component : other.components_) {
    if (component->copyTo_ && !component->removed_) component->copyTo_(*component, *this);
  }
  for (const auto& child : other.children_) {
    if (child->destroyed_) continue;
    const Obj copy = create({}, this);
    // Written without setActive, because the copy is still hidden as a whole; the last setActive
    // in clone works out shown_ for all of it.
    copy->active_ = child->active_;
    copy->copyFrom(*child);
  }
}

// Activity.

void Object::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  activityChanged();
}

// All flags change before any hook runs, so that a hook sees the tree as it now is.
void Object::activityChanged() {
  std::vector<Component*> affected;
  updateShown(affected);
  for (Component* component : affected) component->settle();
}

void Object::updateShown(std::vector<Component*>& affected) {
  const bool shown = active_ && !destroyed_ && parent_->shown_;
  // Descendants depend on this object only through shown_, so an unchanged flag ends the walk.
  if (shown == shown_) return;
  shown_ = shown;
  for (const auto& component : components_) {
    if (!shown) component->stopRoutines();
    affected.push_back(component.get());
  }
  if (!shown && world().pointer.held() == this) world().pointer.forgetHeld();
  for (const auto& child : children_) child->updateShown(affected);
}

void Object::attach(std::unique_ptr<Component> component, Hooks hooks) {
  Component& added = *components_.emplace_back(std::move(component));
  // isLive reaches the object through this pointer, so it is set before settle. settle comes last,
  // so that a hook it runs finds the component in the lists it belongs to.
  added.object_ = this;
  if (auto* visual = dynamic_cast<Visual*>(&added)) visuals_.push_back(visual);
  if (hooks.step) world().stepping_.push_back(added);
  if (hooks.frame) world().everyFrame_.push_back(added);
  if (hooks.lateFrame) world().everyLateFrame_.push_back(added);
  added.settle();
}

// The pose. Depths and angles simply add up along the tree.

const Affine& Object::toWorld() const {
  if (stale_) {
    toWorld_ = Affine::of(position_.xy(), rotation_, scale_.xy());
    // Refreshes the ancestors first, so that no fresh matrix is left under a stale one;
    // poseChanged relies on that to stop early.
    if (parent_) toWorld_ = parent_->toWorld() * toWorld_;
    stale_ = false;
  }
  return toWorld_;
}

// The descendants of a stale object are stale already.
void Object::poseChanged() {
  if (stale_) return;
  stale_ = true;
  for (const auto& child : children_) child->poseChanged();
}

float Object::depth() const {
  return position_.z + (parent_ ? parent_->depth() : 0);
}

Vec2 Object::worldScale() const {
  const Vec2 above = parent_ ? parent_->worldScale() : Vec2{1, 1};
  return {above.x * scale_.x, above.y * scale_.y};
}

Vec3 Object::position() const {
  const Vec2 origin = toWorld().origin;
  return {origin.x, origin.y, depth()};
}

void Object::setLocalPosition(Vec3 position) {
  position_ = position;
  poseChanged();
}

void Object::setPosition(Vec3 position) {
  const Affine& above = parent_->toWorld();
  // With an unturned parent at x 10 and scale 2, world x 16 becomes local 3. A flat parent cannot
  // be undone, so x and y stay and only z is set.
  const Vec2 local = above.isFlat() ? position_.xy() : above.undo(position.xy());
  setLocalPosition({local.x, local.y, position.z - parent_->depth()});
}

Vec3 Object::localRotation() const {
  return wrapped(rotation_);
}

Vec3 Object::rotation() const {
  return wrapped(parent_ ? parent_->rotation() + rotation_ : rotation_);
}

void Object::setLocalRotation(Vec3 degrees) {
  rotation_ = degrees;
  poseChanged();
}

void Object::setRotation(Vec3 degrees) {
  // The stored angle may leave 0 to 360: a world 10 under a parent at 350 stores -340, which
  // localRotation reports as 20.
  setLocalRotation(degrees - parent_->rotation());
}

void Object::setScale(Vec3 scale) {
  scale_ = scale;
  poseChanged();
}

// Looks.

Layer Object::layer() const {
  return layer_ ? *layer_ : parent_ ? parent_->layer() : Layer::items;
}

int Object::order() const {
  // An inherited order brings the parent's lift along: order 5 and lift 1 above a lift of 2 give
  // 8. An order of its own cuts that off.
  return lift_ + (order_ ? *order_ : parent_ ? parent_->order() : 0);
}

Graphic& Object::graphic() const {
  if (const auto found = get<Graphic>()) return *found;
  throw GameError(log::join(path(), " has no picture"));
}

float Object::alpha() const {
  return graphic().color.a;
}

void Object::setAlpha(float alpha) {
  graphic().color.a = alpha;
}

Sprite Object::sprite() const {
  return graphic().sprite;
}

void Object::setSprite(Sprite sprite) {
  graphic().sprite = sprite;
}

}  // namespace engine
