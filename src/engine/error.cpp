/*
 * Builds the GameError messages for null or dead references and bad indices, and logs what
 * guarded() catches with the path of the object concerned.
 */
#include "engine/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/log.h"
#include "engine/object.h"

namespace engine {

void throwMissing(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, so free must release it; null means failure, and the raw
  // name serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  throw GameError(log::join("an empty or dead ", name ? name.get() : type.name(), " was used"));
}

void throwBadIndex(long long index, std::size_t size) {
  throw GameError(log::join("index ", index, " is outside a list of ", size));
}

void reportError(const Object* where, const std::exception& error) {
  log::error(where ? where->path() : "a callback", ": ", error.what());
}

}  // namespace engine
