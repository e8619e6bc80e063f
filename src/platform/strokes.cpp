#include "platform/strokes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

// Beyond this many, the two areas that waste the fewest pixels together become one.
constexpr std::size_t kMostAreas = 16;
// Two areas whose joint box wastes no more than this become one: painting a few more pixels costs less than another
// pass over the strokes, and sparks and crumbs come in clouds.
constexpr float kWasteWorthMerging = 48 * 48;

// Floats are compared and hashed by their bits: the same bits paint the same pixels.
class Hasher {
 public:
  void add(std::uint64_t bits) {
    value_ ^= bits;
    value_ *= 0x100000001b3;
  }
  void add(float value) { add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
  void add(Vec2 point) {
    add(point.x);
    add(point.y);
  }
  void add(const Rect& rect) {
    add(rect.min);
    add(rect.max);
  }
  void add(const Patch& patch) {
    for (const Vec2 corner : patch.corners) add(corner);
    add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(patch.texture)));
    add(patch.part);
    for (const float channel : {patch.color.r, patch.color.g, patch.color.b, patch.color.a}) add(channel);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

bool sameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool sameBits(const Rect& a, const Rect& b) {
  return sameBits(a.min.x, b.min.x) && sameBits(a.min.y, b.min.y) && sameBits(a.max.x, b.max.x) &&
         sameBits(a.max.y, b.max.y);
}

bool sameBits(const Patch& a, const Patch& b) {
  for (std::size_t i = 0; i < a.corners.size(); ++i) {
    if (!sameBits(a.corners[i].x, b.corners[i].x) || !sameBits(a.corners[i].y, b.corners[i].y)) return false;
  }
  return a.texture == b.texture && sameBits(a.part, b.part) && sameBits(a.color.r, b.color.r) &&
         sameBits(a.color.g, b.color.g) && sameBits(a.color.b, b.color.b) && sameBits(a.color.a, b.color.a);
}

// The whole pixels that the rasterizer may touch for the patch: its box, cut to the clip. A patch with a corner that
// is not a number paints nothing, and the clip is then a safe guess.
Rect areaOf(const Patch& patch, const Rect& clip) {
  const Rect box = Rect::enclosing(patch.corners).cutTo(clip);
  const bool finite =
      std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) && std::isfinite(box.max.y);
  const Rect cut = finite ? box : clip;
  const auto whole = [](Vec2 point) {
    return Vec2{static_cast<float>(pixelFrom(point.x)), static_cast<float>(pixelFrom(point.y))};
  };
  return {whole(cut.min), whole(cut.max)};
}

float pixelsIn(const Rect& rect) {
  return rect.size().x * rect.size().y;
}

Rect joined(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect overlapOf(const Rect& a, const Rect& b) {
  return share(a, b) ? a.cutTo(b) : Rect{};
}

// The pixels that the box round both takes beyond those of the two.
float wasteOf(const Rect& a, const Rect& b) {
  return pixelsIn(joined(a, b)) - pixelsIn(a) - pixelsIn(b) + pixelsIn(overlapOf(a, b));
}

// What is left of `area` beyond `hole`: up to four bands, above, below, left and right of it.
void cutAway(const Rect& area, const Rect& hole, std::vector<Rect>& pieces) {
  if (!share(area, hole)) return pieces.push_back(area);
  const float top = std::max(area.min.y, hole.min.y);
  const float bottom = std::min(area.max.y, hole.max.y);
  for (const Rect& piece :
       {Rect{area.min, {area.max.x, top}}, Rect{{area.min.x, bottom}, area.max},
        Rect{{area.min.x, top}, {hole.min.x, bottom}}, Rect{{hole.max.x, top}, {area.max.x, bottom}}}) {
    if (piece.min.x < piece.max.x && piece.min.y < piece.max.y) pieces.push_back(piece);
  }
}

// Adds an area to others that do not overlap, and keeps it so: it is joined with those that lie so close that their
// box wastes little, and what others already cover is cut away from it.
void include(std::vector<Rect>& areas, Rect area) {
  for (auto other = areas.begin(); other != areas.end();) {
    if (wasteOf(*other, area) <= kWasteWorthMerging) {
      area = joined(area, *other);
      areas.erase(other);
      other = areas.begin();
    } else {
      ++other;
    }
  }
  std::vector<Rect> pieces{area};
  std::vector<Rect> left;
  for (const Rect& other : areas) {
    left.clear();
    for (const Rect& piece : pieces) cutAway(piece, other, left);
    std::swap(pieces, left);
  }
  areas.insert(areas.end(), pieces.begin(), pieces.end());
}

// Joins two areas into their box, which swallows whatever else it overlaps.
void join(std::vector<Rect>& areas, std::size_t first, std::size_t second) {
  Rect both = joined(areas[first], areas[second]);
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
  for (auto other = areas.begin(); other != areas.end();) {
    if (share(*other, both)) {
      both = joined(both, *other);
      areas.erase(other);
      other = areas.begin();
    } else {
      ++other;
    }
  }
  areas.push_back(both);
}

// Joins the areas that waste the fewest pixels together until there are few enough.
void reduce(std::vector<Rect>& areas) {
  while (areas.size() > kMostAreas) {
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    for (std::size_t a = 0; a < areas.size(); ++a) {
      for (std::size_t b = a + 1; b < areas.size(); ++b) {
        if (wasteOf(areas[a], areas[b]) < wasteOf(areas[cheapest.first], areas[cheapest.second])) cheapest = {a, b};
      }
    }
    join(areas, cheapest.first, cheapest.second);
  }
}

// Of the matched strokes, in the order they are painted now, those that keep their order: the longest run of
// ascending indices into the frame before. The rest have moved past something.
std::vector<bool> keepingOrder(const std::vector<std::ptrdiff_t>& matches) {
  std::vector<std::size_t> tails;  // for each length, where the run with the smallest last index ends
  std::vector<std::ptrdiff_t> previous(matches.size(), -1);
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (matches[i] < 0) continue;
    const auto at = std::ranges::lower_bound(tails, matches[i], {}, [&](std::size_t tail) { return matches[tail]; });
    if (at != tails.begin()) previous[i] = static_cast<std::ptrdiff_t>(*std::prev(at));
    if (at == tails.end()) {
      tails.push_back(i);
    } else {
      *at = i;
    }
  }
  std::vector<bool> kept(matches.size());
  for (auto i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0; i = previous[i]) kept[i] = true;
  return kept;
}

}  // namespace

void Strokes::clear() {
  strokes_.clear();
  masks_.clear();
}

void Strokes::add(const Patch& patch, const Rect& clip) {
  addMasked(patch, clip, engine::Masking::none, {});
}

void Strokes::addMasked(const Patch& patch, const Rect& clip, engine::Masking masking, std::span<const Patch> masks) {
  Hasher hasher;
  hasher.add(patch);
  hasher.add(clip);
  hasher.add(static_cast<std::uint64_t>(masking));
  for (const Patch& mask : masks) hasher.add(mask);
  strokes_.push_back({.patch = patch,
                      .clip = clip,
                      .masking = masking,
                      .firstMask = static_cast<int>(masks_.size()),
                      .maskCount = static_cast<int>(masks.size()),
                      .area = areaOf(patch, clip),
                      .hash = hasher.value()});
  masks_.insert(masks_.end(), masks.begin(), masks.end());
}

void Strokes::leaveOutHidden() {
  // The largest few covers are enough for the veils and backdrops that hide things.
  constexpr std::size_t kCovers = 8;
  std::vector<Rect> covers;
  const auto smaller = [](const Rect& a, const Rect& b) { return pixelsIn(a) < pixelsIn(b); };
  const auto within = [](const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
  };
  std::vector<bool> hidden(strokes_.size());
  for (std::size_t i = strokes_.size(); i-- > 0;) {
    const Stroke& stroke = strokes_[i];
    hidden[i] = std::ranges::any_of(covers, [&](const Rect& cover) { return within(stroke.area, cover); });
    if (hidden[i] || !coversItsArea(stroke)) continue;
    if (covers.size() < kCovers) {
      covers.push_back(stroke.area);
    } else if (const auto least = std::ranges::min_element(covers, smaller); smaller(*least, stroke.area)) {
      *least = stroke.area;
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < strokes_.size(); ++i) {
    if (!hidden[i]) strokes_[kept++] = strokes_[i];
  }
  strokes_.resize(kept);
}

bool Strokes::paintsAlike(std::size_t i, const Strokes& there, std::size_t j) const {
  const Stroke& here = strokes_[i];
  const Stroke& other = there.strokes_[j];
  if (here.hash != other.hash || here.masking != other.masking || here.maskCount != other.maskCount ||
      !sameBits(here.clip, other.clip) || !sameBits(here.patch, other.patch)) {
    return false;
  }
  return std::ranges::equal(masksOf(here), there.masksOf(other),
                            [](const Patch& a, const Patch& b) { return sameBits(a, b); });
}

bool coversItsArea(const Stroke& stroke) {
  const auto& corners = stroke.patch.corners;
  // Upright, and not so thin that the rasterizer would leave it out.
  const bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
                       corners[3].x == corners[0].x && std::abs(corners[2].x - corners[0].x) >= 1 &&
                       std::abs(corners[2].y - corners[0].y) >= 1;
  return stroke.patch.texture->opaque && stroke.patch.color.a >= 1 && stroke.masking == engine::Masking::none &&
         upright;
}

std::size_t alikeAtStart(const Strokes& before, const Strokes& after) {
  const std::size_t count = std::min(before.all().size(), after.all().size());
  std::size_t alike = 0;
  while (alike < count && after.paintsAlike(alike, before, alike)) ++alike;
  return alike;
}

// A pixel shows the same as before if the strokes that may touch it are the same, in the same order. So strokes are
// matched to their equals before, a longest run of them that keeps its order is kept, and every other stroke, before
// or after, marks its pixels.
std::vector<Rect> changedAreas(const Strokes& before, const Strokes& after) {
  const std::size_t beforeCount = before.all().size();
  const std::size_t afterCount = after.all().size();
  // Most strokes are where they were: the same at the start and the end.
  const std::size_t head = alikeAtStart(before, after);
  std::size_t tail = 0;
  while (tail < std::min(beforeCount, afterCount) - head &&
         after.paintsAlike(afterCount - 1 - tail, before, beforeCount - 1 - tail)) {
    ++tail;
  }
  const std::size_t beforeEnd = beforeCount - tail;
  const std::size_t afterEnd = afterCount - tail;

  // Equal strokes are matched in turn, the first with the first.
  struct Candidates {
    std::vector<std::size_t> strokes;
    std::size_t unused = 0;  // those before this one are all matched
  };
  std::unordered_map<std::uint64_t, Candidates> byHash;
  for (std::size_t i = head; i < beforeEnd; ++i) byHash[before.all()[i].hash].strokes.push_back(i);
  std::vector<bool> matchedBefore(beforeCount);
  std::vector<std::ptrdiff_t> matches(afterEnd - head, -1);
  for (std::size_t j = head; j < afterEnd; ++j) {
    const auto found = byHash.find(after.all()[j].hash);
    if (found == byHash.end()) continue;
    Candidates& candidates = found->second;
    while (candidates.unused < candidates.strokes.size() && matchedBefore[candidates.strokes[candidates.unused]]) {
      ++candidates.unused;
    }
    for (std::size_t k = candidates.unused; k < candidates.strokes.size(); ++k) {
      const std::size_t i = candidates.strokes[k];
      if (!matchedBefore[i] && after.paintsAlike(j, before, i)) {
        matchedBefore[i] = true;
        matches[j - head] = static_cast<std::ptrdiff_t>(i);
        break;
      }
    }
  }
  const std::vector<bool> kept = keepingOrder(matches);

  std::vector<bool> keptBefore(beforeCount);
  std::vector<Rect> areas;
  const auto mark = [&](const Stroke& stroke) {
    if (stroke.area.min.x < stroke.area.max.x && stroke.area.min.y < stroke.area.max.y) include(areas, stroke.area);
    // Sparkles all over the screen would otherwise make the joining slow.
    if (areas.size() > 2 * kMostAreas) reduce(areas);
  };
  for (std::size_t j = head; j < afterEnd; ++j) {
    if (kept[j - head]) {
      keptBefore[matches[j - head]] = true;
    } else {
      mark(after.all()[j]);
    }
  }
  for (std::size_t i = head; i < beforeEnd; ++i) {
    if (!keptBefore[i]) mark(before.all()[i]);
  }

  reduce(areas);
  return areas;
}

}  // namespace platform
