/*
 * Each step compares the overlapping pairs with those of the step before and reports the
 * difference: ends first, then begins and stays in the order the pairs were found. touching_ is
 * both the memory between steps and the licence to report, so a pair that leaves it falls silent
 * at once.
 */
#include "engine/contacts.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

void Contacts::remove(Shape& shape) {
  std::erase(shapes_, &shape);
  std::erase_if(touching_, [&shape](Pair pair) { return pair.a == &shape || pair.b == &shape; });
}

std::vector<Contacts::Pair> Contacts::findPairs() const {
  struct Placed {
    Shape* shape;
    const Outline* outline;
    const Body* body;
  };
  std::vector<Placed> placed;
  placed.reserve(shapes_.size());
  for (Shape* shape : shapes_) placed.push_back({shape, &shape->outline(), shape->object()->getAbove<Body>().get()});

  // Shapes of one body do not meet each other, and neither do two without one.
  std::vector<Pair> pairs;
  for (auto a = placed.begin(); a != placed.end(); ++a) {
    // Starting after `a` yields a pair once and in the order of shapes_, which matters because
    // Pair compares a with a and b with b.
    for (auto b = a + 1; b != placed.end(); ++b) {
      if (a->body != b->body && a->outline->overlaps(*b->outline)) pairs.push_back({a->shape, b->shape});
    }
  }
  return pairs;
}

bool Contacts::isTouching(Pair pair) const {
  return std::ranges::find(touching_, pair) != touching_.end();
}

void Contacts::step() {
  const std::vector<Pair> now = findPairs();
  // A copy, since handlers can change touching_ during the reports.
  const std::vector<Pair> before = touching_;
  const auto isIn = [](const std::vector<Pair>& pairs, Pair pair) { return std::ranges::count(pairs, pair) > 0; };

  for (const Pair pair : now) {
    // New pairs must be listed before any report, as report skips unlisted ones.
    if (!isIn(before, pair)) touching_.push_back(pair);
  }
  for (const Pair pair : before) {
    if (isIn(now, pair)) continue;
    report(pair, &Component::onContactEnd);
    // Erased only after the report, for the same reason.
    std::erase(touching_, pair);
  }
  for (const Pair pair : now) report(pair, isIn(before, pair) ? &Component::onContactStay : &Component::onContactBegin);
}

// A handler may switch either shape off, which takes the pair off the list and so cancels its remaining reports.
void Contacts::report(Pair pair, Hook hook) {
  for (const auto& [own, other] : {pair, Pair{pair.b, pair.a}}) {
    const Object& object = *own->object();
    // Goes by index and reads the size afresh, because a handler may add components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      if (!isTouching(pair)) return;
      Component& component = *object.components_[i];
      if (component.isLive()) guarded(&object, [&] { (component.*hook)(other->object()); });
    }
  }
}

}  // namespace engine
