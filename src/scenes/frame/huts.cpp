#include "scenes/frame/huts.h"

#include <algorithm>
#include <iterator>

#include "art/village.h"

namespace scenes {
namespace {

// The lowest row keeps its buttons clear of the bottom edge, where a wrist rests.
constexpr Rect kGround{{-510, -268}, {510, 292}};
constexpr float kLargest = 1.25F;
constexpr float kWidestGap = 1.1F;  // from one plot to the next, in plot widths, which keeps the top corners clear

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

namespace {

constexpr float kHubStep = 160;     // from one hut of a family to the next
constexpr float kFamilyGap = 30;    // added between two families, as far as the row has room for it
constexpr float kHubRowStep = 228;  // from one row to the next

struct Run {
  int family;
  int count;
};

struct Row {
  std::vector<Run> runs;
  int used = 0;
};

using Rows = std::vector<Row>;

// Puts `count` huts of a family on the pages, from the last one on.
void shelve(std::vector<Rows>& pages, int family, int count) {
  while (count > 0) {
    Rows* page = &pages.back();
    if (count <= kHubRowLength) {
      auto row = std::ranges::find_if(*page, [&](const Row& row) { return kHubRowLength - row.used >= count; });
      if (row == page->end()) {
        if (std::ssize(*page) == kHubRows) page = &pages.emplace_back();
        row = page->insert(page->end(), Row{});
      }
      row->runs.push_back({family, count});
      row->used += count;
      return;
    }
    // A long family starts a row of its own, on a page with room for all of it if it fits on one.
    const int rowsNeeded = (count + kHubRowLength - 1) / kHubRowLength;
    if (kHubRows - std::ssize(*page) < std::min(rowsNeeded, kHubRows)) page = &pages.emplace_back();
    while (count > 0 && std::ssize(*page) < kHubRows) {
      const int taken = std::min(count, kHubRowLength);
      page->push_back({.runs = {{family, taken}}, .used = taken});
      count -= taken;
    }
    if (count > 0) pages.emplace_back();
  }
}

}  // namespace

std::vector<HutPage> hutPages(const std::vector<int>& familySizes) {
  std::vector<Rows> shelved(1);
  for (int family = 0; family < std::ssize(familySizes); ++family) shelve(shelved, family, familySizes[family]);
  if (shelved.back().empty()) shelved.pop_back();

  const float hutWidth = kHutSize.x * kHubHutScale;
  std::vector<HutPage> pages;
  for (const Rows& rows : shelved) {
    HutPage& page = pages.emplace_back();
    for (int row = 0; row < std::ssize(rows); ++row) {
      const float y = kHubGround.centre().y - fromMiddle(row, static_cast<int>(rows.size())) * kHubRowStep;
      const auto gaps = static_cast<float>(rows[row].runs.size() - 1);
      const float huts = static_cast<float>(rows[row].used - 1) * kHubStep;
      const float gap = gaps > 0 ? std::min(kFamilyGap, (kHubGround.size().x - hutWidth - huts) / gaps) : 0;
      float x = kHubGround.centre().x - (huts + gaps * gap) / 2;
      for (const Run& run : rows[row].runs) {
        for (int hut = 0; hut < run.count; ++hut, x += kHubStep) {
          page.families.push_back(run.family);
          page.places.push_back({x, y});
        }
        x += gap;
      }
    }
  }
  return pages;
}

Ref<Button> hut(Obj parent, int design, const Picture& dish, std::string name, int place) {
  const auto& designs = art::village::hut;
  const Ref<Button> made = button(parent, designs[static_cast<std::size_t>(design) % designs.size()],
                                  {.name = std::move(name), .at = {0, -14}});
  // The dish fills the window, from sill to lintel, so that it reads at a glance.
  constexpr Vec2 kInWindow{0, -40};
  constexpr Vec2 kHopped = kInWindow + Vec2{0, 14};
  const Obj shown = image(made->object(), dish, {.at = kInWindow, .scale = 0.82F});
  // Each dish hops in its turn.
  const float turn = 0.1F + 0.5F * static_cast<float>((place < 0 ? design : place) % 6);
  animateOnShow(shown, Clip("hop")
                           .position(shown, {{turn, kInWindow},
                                             {turn + 0.2F, kHopped, Ease::easeOutQuad},
                                             {turn + 0.7F, kInWindow, Ease::easeOutBounce}})
                           .lasting(4)
                           .looping());
  return made;
}

}  // namespace scenes
