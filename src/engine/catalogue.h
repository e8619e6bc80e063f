// The scenes that exist, and how a name leads to one.
//
// Several levels use the same scene names for different things, so a scene has an id, which is unique, and a name,
// which is what its controllers see. The part of an id before the slash is the scene's book.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"

namespace engine {

struct SceneEntry {
  std::string id;
  std::string name;                  // empty: it goes by its id
  std::vector<std::string> self;     // names that reload it, while it is the active scene
  std::vector<std::string> aliases;  // further names that lead to it from anywhere
  std::function<void()> build;
  std::optional<Picture> icon;  // a scene that has one gets a place in the hub

  std::string_view book() const { return std::string_view(id).substr(0, id.find('/')); }
  const std::string& shownName() const { return name.empty() ? id : name; }
};

struct Catalogue {
  std::vector<SceneEntry> scenes;         // the first one opens the game
  std::function<void()> buildPersistent;  // runs once, before whichever scene comes first
  std::vector<std::string> commonBooks;   // searched, in order, after the active scene's own book
  // Names of scenes that do not exist yet; "book/name" stands for a name that a book will have, and is met before
  // the other books are searched.
  std::vector<std::string> planned;
  std::string standIn;  // the id of the scene that they lead to meanwhile

  const SceneEntry* byId(std::string_view id) const;
  // Tries an id, the active scene's own names, its book, the common books, the aliases and the planned names.
  const SceneEntry* resolve(std::string_view name, const SceneEntry* active) const;
};

}  // namespace engine
