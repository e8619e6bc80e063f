// Reads the preferences file's text leniently: each member of its object on its own, so that one bad byte or number
// leaves the others readable, and each value as the game's types can hold it.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/preferences.h"

namespace platform::preferences_text {

// A value as the game reads it, and whether that is the value as it was written.
struct Reading {
  std::optional<engine::Preferences::Value> value;
  bool exact = true;
};

// Whether a text is written as a number is, though perhaps one that no type can hold.
bool looksLikeNumber(std::string_view text);

// A number is clamped to what its type can hold; a text that is no value at all gives none.
Reading readingOf(std::string_view text);

using MemberTexts = std::vector<std::pair<std::string_view, std::string_view>>;

// The texts of the keys and values of a JSON object, or none if the text is not an object whose strings and brackets
// are whole. The values are not read here, so that one bad byte or number in them leaves the others readable, and no
// depth of nesting is too deep.
std::optional<MemberTexts> membersOf(std::string_view text);

}  // namespace platform::preferences_text
