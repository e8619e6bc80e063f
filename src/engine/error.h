// Mistakes in game code or scene data. One ends the handler or routine it happens in, is logged with the path of the
// object that was running, and play goes on.
#pragma once

#include <exception>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void throwMissing(const std::type_info& type);
[[noreturn]] void throwBadIndex(long long index, std::size_t size);
void reportError(const Object* where, const std::exception& error);

// Runs a handler of `where` (which may be null), so that an error ends only that handler.
template <class Handler>
void guarded(const Object* where, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    reportError(where, error);
  }
}

// A vector whose indices are checked. Components keep their arrays in these.
template <class T>
class List : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  // From any other range of things that convert: a generated array of pictures makes a list of sprites.
  template <std::ranges::common_range Range>
  requires std::is_convertible_v<std::ranges::range_reference_t<const Range>, T> List(const Range& range)
      : std::vector<T>(range.begin(), range.end()) {}

  int count() const { return static_cast<int>(this->size()); }
  bool hasIndex(long long index) const { return index >= 0 && index < count(); }
  decltype(auto) operator[](long long index) { return std::vector<T>::operator[](checked(index)); }
  decltype(auto) operator[](long long index) const { return std::vector<T>::operator[](checked(index)); }

 private:
  std::size_t checked(long long index) const {
    if (!hasIndex(index)) throwBadIndex(index, this->size());
    return static_cast<std::size_t>(index);
  }
};

}  // namespace engine
