/*
 * Finds the members of an object by watching only quotes, backslashes, brackets, commas, colons
 * and spaces, then leaves each value to the JSON parser by itself. membersOf gives views into the
 * caller's text, which must outlive them; readingOf takes one such value and yields a string, an
 * int or a float, chosen by how it is written, or nothing.
 */
#include "platform/preferences_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace platform::preferences_text {
namespace {

using engine::Preferences;
using nlohmann::json;

template <class T, class Number>
Reading clamped(Number number) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<Number>) {
    if (std::isnan(number)) return {.exact = false};
  }
  if (number > static_cast<Number>(Limits::max())) return {Limits::max(), false};
  // For an unsigned number the lowest int would turn into a huge value here, and nearly everything
  // would count as below it.
  if constexpr (std::is_signed_v<Number>) {
    if (number < static_cast<Number>(Limits::lowest())) return {Limits::lowest(), false};
  }
  return {static_cast<T>(number), true};
}

bool isJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// Looks at the characters and not at the grammar, so 1-2 passes as well.
bool looksLikeNumber(std::string_view text) {
  return !text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9')) &&
         text.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
}

Reading readingOf(std::string_view text) {
  const json stored = json::parse(text, nullptr, false);
  if (stored.is_discarded()) {
    // Such as 1e400, which no type holds: as near as a float can come.
    if (looksLikeNumber(text)) return {clamped<float>(std::strtod(std::string(text).c_str(), nullptr)).value, false};
    return {.exact = false};
  }
  if (stored.is_string()) return {stored.get<std::string>()};
  // Asked first, because is_number_integer is true of unsigned numbers too: 18446744073709551615
  // would come out as -1.
  if (stored.is_number_unsigned()) return clamped<int>(stored.get<std::uint64_t>());
  if (stored.is_number_integer()) return clamped<int>(stored.get<std::int64_t>());
  // A whole number too long for the parser's integers is still a whole number.
  const bool isWhole = text.find_first_of(".eE") == std::string_view::npos;
  // So 99999999999999999999 becomes 2147483647, while 2.0 stays a float.
  if (stored.is_number_float())
    return isWhole ? clamped<int>(stored.get<double>()) : clamped<float>(stored.get<double>());
  return {.exact = false};
}

std::optional<MemberTexts> membersOf(std::string_view text) {
  std::size_t at = 0;
  const auto skipSpace = [&] {
    while (at < text.size() && isJsonSpace(text[at])) ++at;
  };
  const auto isAt = [&](char c) { return at < text.size() && text[at] == c; };
  const auto skipString = [&] {
    for (++at; at < text.size(); ++at) {
      if (text[at] == '\\') {
        ++at;
      } else if (text[at] == '"') {
        ++at;
        return true;
      }
    }
    return false;
  };
  // A string, a number or a word, or an array or object with all that is in it.
  const auto skipValue = [&] {
    const std::size_t start = at;
    // The brackets still to be closed, innermost last. A string in place of recursion, so that
    // deep nesting does not use up the stack.
    std::string closers;
    while (at < text.size()) {
      const char c = text[at];
      if (closers.empty() && (c == ',' || c == '}' || c == ']' || isJsonSpace(c))) break;
      if (c == '"') {
        if (!skipString()) return false;
        continue;
      }
      if (c == '[' || c == '{') closers.push_back(c == '[' ? ']' : '}');
      if (c == ']' || c == '}') {
        // Not empty here: with nothing open, a closing bracket has already ended the value above.
        if (closers.back() != c) return false;
        closers.pop_back();
      }
      ++at;
    }
    return closers.empty() && at > start;
  };

  MemberTexts members;
  skipSpace();
  // No list at all, unlike the empty list that {} gives.
  if (!isAt('{')) return {};
  ++at;
  skipSpace();
  for (bool more = !isAt('}'); more;) {
    skipSpace();
    const std::size_t keyStart = at;
    if (!isAt('"') || !skipString()) return {};
    const std::string_view key = text.substr(keyStart, at - keyStart);
    skipSpace();
    if (!isAt(':')) return {};
    ++at;
    skipSpace();
    const std::size_t valueStart = at;
    if (!skipValue()) return {};
    members.emplace_back(key, text.substr(valueStart, at - valueStart));
    skipSpace();
    // After a comma another key must come, so {"a": 1,} gives none.
    more = isAt(',');
    if (more) {
      ++at;
    } else if (!isAt('}')) {
      return {};
    }
  }
  if (!isAt('}')) return {};
  ++at;
  skipSpace();
  if (at != text.size()) return {};
  return members;
}

}  // namespace platform::preferences_text
