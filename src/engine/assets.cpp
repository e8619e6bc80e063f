/*
 * Gives each name one id for the whole run, and notes every conversion in the current world, even
 * of a name already known, since each scene needs its own manifest.
 */
#include "engine/assets.h"

#include <deque>
#include <unordered_map>

#include "engine/world.h"

namespace engine {
namespace {

// Every picture, or every sound, that the run has used. An asset's id is its place here.
template <class Source>
struct Register {
  // A deque, because growing at the end leaves references handed out by operator* valid.
  std::deque<Source> sources;
  std::unordered_map<std::string_view, int> ids;

  static Register& get() {
    static Register all;
    return all;
  }
};

void note(World& world, Sprite sprite) {
  world.notePicture(sprite);
}

void note(World& world, AudioClip clip) {
  world.noteSound(clip);
}

}  // namespace

template <class Source>
Asset<Source>::Asset(const Source& source) {
  auto& all = Register<Source>::get();
  // With three sources registered, a new name gets id 3; a known one keeps its id and first
  // source.
  const auto [entry, isNew] = all.ids.try_emplace(source.name, static_cast<int>(all.sources.size()));
  if (isNew) all.sources.push_back(source);
  id_ = entry->second;
  if (World* running = World::current()) note(*running, *this);
}

template <class Source>
const Source& Asset<Source>::operator*() const {
  if (id_ < 0) throwMissing(typeid(Source));
  return Register<Source>::get().sources[id_];
}

template class Asset<Picture>;
template class Asset<Sound>;

}  // namespace engine
