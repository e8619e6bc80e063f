// Finds which shapes touch, and reports begin, stay and end to the components of both objects.
#pragma once

#include <vector>

#include "engine/shapes.h"

namespace engine {

class Contacts {
 public:
  void add(Shape& shape) { shapes_.push_back(&shape); }
  // A shape that is switched off leaves its contacts without a report.
  void remove(Shape& shape);
  void step();

 private:
  struct Pair {
    Shape* a;
    Shape* b;
    bool operator==(const Pair&) const = default;
  };
  using Hook = void (Component::*)(Obj);

  std::vector<Pair> findPairs() const;
  bool isTouching(Pair pair) const;
  void report(Pair pair, Hook hook);

  std::vector<Shape*> shapes_;  // the live ones, in the order they were enabled
  std::vector<Pair> touching_;
};

}  // namespace engine
