#include "engine/preferences.h"

namespace engine {

void Preferences::set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  ++revision_;
}

}  // namespace engine
