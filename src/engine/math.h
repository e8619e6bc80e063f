// Points, colours, rectangles and 2D transforms: the little geometry that the game needs.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
constexpr float radians(float degrees) {
  return degrees * kPi / 180;
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  float length() const { return std::sqrt(x * x + y * y); }
};

// A position with its depth, a scale, or three angles. Most are written {x, y}, with z = 0.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
  static constexpr Vec3 all(float k) { return {k, k, k}; }

  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Unclamped, and exact at both ends.
template <class T>
constexpr T mix(T from, T to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

// `from` moved at most `step` towards `to`; exactly `to` once that is in reach.
inline Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = (to - from).length();
  return distance <= step ? to : mix(from, to, step / distance);
}

// Channels are stored as given, outside 0 to 1 too, and clamped only when drawn.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// A colour as the pictures write it: rgb(0xff8fb0).
constexpr Color rgb(unsigned hex, float alpha = 1) {
  const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xffU) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  template <class Points>
  static constexpr Rect enclosing(const Points& points) {
    Rect box{points[0], points[0]};
    for (const Vec2 p : points) {
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
  }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 centre() const { return (min + max) / 2; }
  // The point at these fractions of the width and the height.
  constexpr Vec2 at(Vec2 fraction) const { return {mix(min.x, max.x, fraction.x), mix(min.y, max.y, fraction.y)}; }
  constexpr Rect grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool overlaps(const Rect& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  constexpr Rect cutTo(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
};

// A 2D transform, given by where the two axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns, then moves. A turn about x or y shows as foreshortening.
  static Affine of(Vec2 position, Vec3 degrees, Vec2 scale) {
    if (degrees == Vec3{}) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(radians(degrees.z));
    const float sin = std::sin(radians(degrees.z));
    const Vec2 shorten{std::cos(radians(degrees.y)), std::cos(radians(degrees.x))};
    return {Vec2{cos * shorten.x, sin * shorten.y} * scale.x, Vec2{-sin * shorten.x, cos * shorten.y} * scale.y,
            position};
  }

  constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }

  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // Squashed to a line or a point, so that it cannot be undone.
  bool isFlat() const { return std::abs(determinant()) < 1e-12F; }
  // The point that ends up at `point`. Only for a transform that is not flat.
  constexpr Vec2 undo(Vec2 point) const {
    const Vec2 p = point - origin;
    return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / determinant();
  }
};

}  // namespace engine
