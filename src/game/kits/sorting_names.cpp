/*
 * Writes each item's category and index into its name and parses them back, throwing GameError
 * when a name or count does not have the expected form.
 */
#include "game/kits/sorting_names.h"

#include <charconv>

namespace game::kits {
namespace {

// The whole text must be one decimal number that fits an int: "12" is read, while "", "3 " and
// "4x" throw.
int readNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) throw GameError(log::join("\"", text, "\" is no number"));
  return value;
}

}  // namespace

List<int> readCounts(const List<std::string>& counts) {
  List<int> read;
  for (const std::string& count : counts) read.push_back(readNumber(count));
  return read;
}

void nameBySorting(const List<Obj>& items, const List<Obj>& targets, const List<int>& counts) {
  int category = 0;
  int before = 0;
  for (int index = 0; index < items.count(); ++index) {
    if (category >= 1) {
      before = 0;
      for (int earlier = 0; earlier < category; ++earlier) before += counts[earlier];
    }
    // With counts 2 and 3, items 0 and 1 get category 0; item 2 reaches 2 + 0 and moves on to
    // category 1, where items 3 and 4 stay below 3 + 2.
    if (index >= counts[category] + before) ++category;
    items[index]->name = log::join("DragObjects-", category, "-", index);
  }
  for (int index = 0; index < targets.count(); ++index) targets[index]->name = std::to_string(index);
}

SortedName readSortedName(Obj item) {
  const std::string_view name = item->name;
  const auto first = name.find('-');
  const auto second = name.find('-', first == std::string_view::npos ? first : first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos) {
    throw GameError(log::join(item->path(), " has no sorted name"));
  }
  // In "DragObjects-1-2" the dashes are at 11 and 13, which gives category 1 and index 2.
  return {readNumber(name.substr(first + 1, second - first - 1)), readNumber(name.substr(second + 1))};
}

}  // namespace game::kits
