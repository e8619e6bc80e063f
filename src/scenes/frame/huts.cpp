#include "scenes/frame/huts.h"

#include <algorithm>

#include "art/village.h"

namespace scenes {
namespace {

// The lowest row keeps its buttons clear of the bottom edge, where a wrist rests.
constexpr Rect kGround{{-510, -268}, {510, 292}};
constexpr float kLargest = 1.25F;
constexpr float kWidestGap = 1.25F;  // from one plot to the next, in plot widths

int columnsFor(int count, int rows) {
  return (count + rows - 1) / rows;
}

float scaleFor(int count, int rows, Vec2 size) {
  return std::min({kGround.size().x / static_cast<float>(columnsFor(count, rows)) / size.x,
                   kGround.size().y / static_cast<float>(rows) / size.y, kLargest});
}

// How many steps the place of `index` lies from the middle of `count` places.
float fromMiddle(int index, int count) {
  return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

}  // namespace

List<Obj> plots(Obj parent, int count, Vec2 size) {
  int rows = 1;
  for (int more = 2; more <= count; ++more) {
    if (scaleFor(count, more, size) > scaleFor(count, rows, size)) rows = more;
  }
  const int columns = columnsFor(count, rows);
  const float scale = scaleFor(count, rows, size);
  const Vec2 step{std::min(kGround.size().x / static_cast<float>(columns), size.x * scale * kWidestGap),
                  size.y * scale};

  List<Obj> made;
  for (int plot = 0; plot < count; ++plot) {
    const int row = plot / columns;
    const int inRow = std::min(columns, count - row * columns);
    const Vec2 offset{fromMiddle(plot % columns, inRow) * step.x, -fromMiddle(row, rows) * step.y};
    made.push_back(group(parent, {.name = "plot", .at = kGround.centre() + offset, .scale = scale}));
  }
  return made;
}

Ref<Button> hut(Obj parent, int design, const Picture& dish, std::string name) {
  const auto& designs = art::village::hut;
  const Ref<Button> made = button(parent, designs[static_cast<std::size_t>(design) % designs.size()],
                                  {.name = std::move(name), .at = {0, -14}});
  const Obj shown = image(made->object(), dish, {.at = {0, -33}, .scale = 0.76F});
  // Each dish hops in its turn.
  const float turn = 0.1F + 0.5F * static_cast<float>(design % 6);
  animateOnShow(shown, Clip("hop")
                           .position(shown, {{turn, {0, -33}},
                                             {turn + 0.2F, {0, -19}, Ease::easeOutQuad},
                                             {turn + 0.7F, {0, -33}, Ease::easeOutBounce}})
                           .lasting(4)
                           .looping());
  return made;
}

}  // namespace scenes
