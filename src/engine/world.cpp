/*
 * Drives the game frame by frame and owns the tree of objects, from building a scene to freeing
 * what it leaves behind. step moves the clock on, starts new components, hands over input, and
 * then runs fixed steps, tweens, frame hooks, scheduled work, clips and particles in a set order.
 * Freeing and scene changes wait for the end of the frame, so what is destroyed in a frame stays
 * in memory until then. The class also keeps the manifest of pictures, which build, buildLater,
 * nearStage, leaveStage and notePicture maintain together.
 */
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/systems.h"

namespace engine {
namespace {

const Catalogue kNoScenes;
Device noDevice;

}  // namespace

World::World(Setup setup)
    : preferences(std::move(setup.preferences)),
      random(setup.seed),
      catalogue_(setup.catalogue ? setup.catalogue : &kNoScenes),
      device_(setup.device ? setup.device : &noDevice),
      systems_(std::make_unique<Systems>(setup.seed)),
      root_(new Object) {
  if (current_) throw std::logic_error("there is a world already");
  // Set before anything is built, because builders reach the world through world().
  current_ = this;
  addCamera();
  if (catalogue_->buildPersistent) build(catalogue_->buildPersistent);
  persistentManifest_ = manifest_;
}

World::~World() {
  // Persistent objects go too. current_ stays set until they are freed, so code that runs as they
  // go can still call world().
  for (const Obj object : roots()) object->destroy();
  sweep();
  current_ = nullptr;
}

void World::addCamera() {
  const Obj object = Object::create("Main Camera");
  object->setLocalPosition({0, 0, -Camera::kDistance});
  camera_ = object->add<Camera>();
}

void World::clearScene() {
  for (const Obj object : roots()) {
    if (!object->persistent_) object->destroy();
  }
  sweep();
}

void World::open(const SceneEntry& scene) {
  clearScene();
  scene_ = &scene;
  // Cleared before the build, so that a loadScene made by the builder or by a first onStart still
  // holds.
  nextScene_ = nullptr;
  manifest_ = persistentManifest_;
  named_.clear();
  left_.clear();
  // Counted as unstaged, so that leaveStage never lets go of a persistent object's picture.
  unstaged_ = persistentManifest_.pictures;
  ++scenesOpened_;
  addCamera();
  build(scene.build);
}

void World::build(const std::function<void()>& builder) {
  building_ = true;
  guarded(nullptr, builder);
  building_ = false;
  // What the scene shows from its start is loaded with that. A picture of two later stages waits for the first that
  // play comes near, which need not be the first laid out: play may never come to that one at all.
  for (auto& stage : manifest_.later) {
    std::erase_if(stage, [&](Sprite sprite) { return manifest_.pictures.contains(sprite); });
  }

  // Gathered before the first settle, so that a change to the tree cannot upset the walk. It takes
  // in persistent components again.
  std::vector<Component*> all;
  const auto gather = [&all](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components_) all.push_back(component.get());
    for (const auto& child : object.children_) self(self, *child);
  };
  gather(gather, *root_);
  for (Component* component : all) component->settle();
  runStarts();
}

int World::buildLater(const std::function<void()>& builder) {
  if (!building_) throw std::logic_error("a later stage is built with its scene");
  // The stage's number is the length of the list before it grows. The outer number is put back at
  // the end, so stages may nest, and a picture named in a nested one belongs to the inner stage.
  const int outer = std::exchange(stageBeingBuilt_, static_cast<int>(manifest_.later.size()));
  manifest_.later.emplace_back();
  named_.emplace_back();
  left_.push_back(false);
  guarded(nullptr, builder);
  return std::exchange(stageBeingBuilt_, outer);
}

void World::nearStage(int stage) {
  if (stage < 0 || stage >= std::ssize(manifest_.later)) throw std::out_of_range("there is no such stage");
  auto& pictures = manifest_.later[stage];
  if (pictures.empty()) return;
  // With stages {a, b} and {b, c}, coming near the first asks for a and b and leaves the second
  // {c}. A second call finds its own set empty and returns without counting.
  manifest_.pictures.merge(pictures);
  pictures.clear();
  for (auto& other : manifest_.later) std::erase_if(other, [&](Sprite s) { return manifest_.pictures.contains(s); });
  ++picturesAsked_;
}

void World::leaveStage(int stage) {
  if (stage < 0 || stage >= std::ssize(manifest_.later)) throw std::out_of_range("there is no such stage");
  if (left_[stage]) return;
  left_[stage] = true;
  manifest_.later[stage].clear();
  // Judged by named_, which keeps the full lists that `later` loses. With stages {a, b} and {b,
  // c}, both brought near, leaving the first lets go of a; b stays until the second is left too.
  std::set<Sprite> kept = unstaged_;
  for (std::size_t other = 0; other < named_.size(); ++other) {
    if (!left_[other]) kept.insert(named_[other].begin(), named_[other].end());
  }
  bool lost = false;
  for (const Sprite sprite : named_[stage]) {
    if (kept.contains(sprite) || !manifest_.pictures.erase(sprite)) continue;
    manifest_.letGo.insert(sprite);
    lost = true;
  }
  if (lost) ++picturesLetGo_;
}

void World::notePicture(Sprite sprite) {
  if (stageBeingBuilt_ < 0) {
    unstaged_.insert(sprite);
    manifest_.letGo.erase(sprite);
    // While building, scenesOpened_ is the sign to load, so only a picture that is new during play
    // is counted.
    if (manifest_.pictures.insert(sprite).second && !building_) ++picturesAsked_;
    return;
  }
  named_[stageBeingBuilt_].insert(sprite);
  manifest_.later[stageBeingBuilt_].insert(sprite);
}

void World::noteSound(AudioClip clip) {
  manifest_.sounds.insert(clip);
}

void World::loadScene(std::string_view name) {
  if (const SceneEntry* scene = catalogue_->resolve(name, scene_)) {
    nextScene_ = scene;
  } else {
    log::error("There is no scene named \"", name, "\"");
  }
}

void World::step() {
  ++frame_;
  time_ += static_cast<double>(timeScale) / kFramesPerSecond;
  for (AudioSource* source : systems_->audioSources) source->advance(1.0 / kFramesPerSecond);

  runStarts();
  // Taken out first, so events sent while these are delivered wait for the next frame.
  pointer.deliver(std::exchange(input_, {}));
  runSteps();
  systems_->tweens.advance(frameTime());
  callAll(everyFrame_, &Component::onFrame);
  systems_->scheduler.runDue();
  // Over a copy, since clips show and hide other players.
  for (ClipPlayer* player : std::vector(systems_->clipPlayers)) {
    if (player->isLive()) guarded(player->place(), [&] { player->advance(frameTime()); });
  }
  callAll(everyLateFrame_, &Component::onLateFrame);
  for (ParticleSystem* system : systems_->particleSystems)
    guarded(system->place(), [&] { system->advance(frameTime()); });
  systems_->scheduler.runEndOfFrame();

  sweep();
  if (nextScene_) open(*nextScene_);
}

void World::runStarts() {
  // By index, since an onStart may make components that join this list and are started in the same
  // loop.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].get();
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    guarded(component->object_, [component] { component->onStart(); });
  }
  unstarted_.clear();
}

void World::runSteps() {
  // Reckoned from the count of steps rather than summed, so no error builds up. At timeScale 1,
  // six frames make 0.1 seconds and five steps; the first frame, at 0.0167, has none, because step
  // one is due at 0.02.
  while (static_cast<double>(steps_ + 1) / kStepsPerSecond <= time_ + kTimeSlack) {
    ++steps_;
    callAll(stepping_, &Component::onStep);
    systems_->contacts.step();
  }
}

void World::callAll(const std::vector<Ref<Component>>& components, void (Component::*hook)()) {
  runStarts();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.running_ && component.started_) guarded(component.object_, [&] { (component.*hook)(); });
  }
}

// The only place where objects and components are freed, which is why no handler can lose its `this`.
void World::sweep() {
  systems_->scheduler.sweep();
  if (toSweep_.empty()) return;
  for (const Obj object : std::exchange(toSweep_, {})) {
    // Already freed along with a parent earlier in this list.
    if (!object) continue;
    if (object->destroyed_) {
      auto& siblings = object->parent_->children_;
      siblings.erase(siblings.begin() + object->siblingIndex());
    } else {
      // These point at components and the test reads them, so they go before the components are
      // freed.
      std::erase_if(object->visuals_, [](const Component* visual) { return visual->removed_; });
      std::erase_if(object->components_, [](const auto& component) { return component->removed_; });
    }
  }
  for (auto* list : {&stepping_, &everyFrame_, &everyLateFrame_}) std::erase(*list, nullptr);
}

const DrawList& World::draw() {
  return systems_->painter.paint();
}

std::vector<Voice> World::voices() const {
  std::vector<Voice> all;
  for (const AudioSource* source : systems_->audioSources) source->addVoicesTo(all);
  return all;
}

List<Obj> World::findAll(const std::function<bool(Object&)>& matches) const {
  List<Obj> found;
  const auto search = [&](const auto& self, const Object& parent) -> void {
    for (const auto& child : parent.children_) {
      // A hidden object keeps its whole subtree out of the search.
      if (!child->shown()) continue;
      if (matches(*child)) found.push_back(*child);
      self(self, *child);
    }
  };
  search(search, *root_);
  return found;
}

Obj World::find(std::string_view name) const {
  const List<Obj> found = findAll([name](const Object& object) { return object.name == name; });
  return found.empty() ? Obj{} : found.front();
}

List<Obj> World::findTagged(std::string_view tag) const {
  return findAll([tag](const Object& object) { return object.tag == tag; });
}

std::string sceneName() {
  return world().scene() ? world().scene()->shownName() : std::string();
}

}  // namespace engine
