/*
 * Hands out slots in the generation table, reusing freed ones without resetting their generation,
 * so old handles stay empty.
 */
#include "engine/ref.h"

namespace engine {

Referable::Referable() {
  if (freeSlots_.empty()) {
    slot_ = static_cast<std::uint32_t>(generations_.size());
    generations_.push_back(0);
  } else {
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
  }
}

Referable::~Referable() {
  ++generations_[slot_];
  freeSlots_.push_back(slot_);
}

}  // namespace engine
