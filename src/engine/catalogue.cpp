/*
 * Finds scenes by linear search, where the first match wins and no match gives null. The pointers
 * lead into `scenes`, so they hold only while that vector is left unchanged.
 */
#include "engine/catalogue.h"

#include <algorithm>

namespace engine {
namespace {

bool lists(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

template <class Test>
const SceneEntry* firstWhere(const std::vector<SceneEntry>& scenes, Test test) {
  const auto found = std::ranges::find_if(scenes, test);
  return found == scenes.end() ? nullptr : &*found;
}

}  // namespace

const SceneEntry* Catalogue::byId(std::string_view id) const {
  return firstWhere(scenes, [id](const SceneEntry& scene) { return scene.id == id; });
}

const SceneEntry* Catalogue::resolve(std::string_view name, const SceneEntry* active) const {
  if (const SceneEntry* scene = byId(name)) return scene;
  // Comes before the books, so the active scene reloads itself even if another scene shares the
  // name.
  if (active && (active->shownName() == name || lists(active->self, name))) return active;

  std::vector<std::string_view> books(commonBooks.begin(), commonBooks.end());
  // Goes in front, which lets the active book's scenes hide those of the same name in the common
  // books.
  if (active) books.insert(books.begin(), active->book());
  for (const std::string_view book : books) {
    const auto isIt = [&](const SceneEntry& scene) { return scene.book() == book && scene.shownName() == name; };
    if (const SceneEntry* scene = firstWhere(scenes, isIt)) return scene;
    // A book that will have a scene of that name keeps it from being found in the books after it.
    if (active && book == active->book() && lists(planned, std::string(book) + "/" + std::string(name))) {
      // With "a/x" active and "a/menu" planned, "menu" ends here even if a common book has a
      // "menu".
      return byId(standIn);
    }
  }

  const auto hasAlias = [name](const SceneEntry& scene) { return lists(scene.aliases, name); };
  if (const SceneEntry* scene = firstWhere(scenes, hasAlias)) return scene;
  return lists(planned, name) ? byId(standIn) : nullptr;
}

}  // namespace engine
