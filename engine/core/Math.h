/*
 * Defines plain values that are copied freely and whose defaults are usable as they stand: zero
 * vectors, opaque white, an empty rectangle at the origin and the identity matrix. Vector2 and
 * Vector3 convert into each other without a cast, so 2D and 3D code can mix. The larger Affine
 * operations are only declared here and are defined in Math.cpp.
 */
#pragma once
// Small value types of the engine: 2D and 3D vectors, colours, rectangles and
// the affine matrix that places objects in the world. Single precision, as the
// game computes.
#include <cmath>

namespace engine {

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // s must not be 0, or the parts become infinite or NaN.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  // Compares exactly: values that differ by a rounding error are not equal.
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // Holds t to 0..1, so the result stays between a and b: from (0, 0) to (10, 20), t 0.25 gives
  // (2.5, 5) and t 2 gives (10, 20).
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Takes t as it is, so it can go past the ends: from (0, 0) to (10, 20), t 1.5 gives (15, 30).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  // Implicit, and z is lost without notice: a Vector3 that passes through a Vector2 comes back
  // with z 0.
  constexpr operator Vector2() const { return {x, y}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return LerpUnclamped(a, b, t);
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Multiplies part by part: (2, 3, 4) and (5, 6, 7) give (10, 18, 28).
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  // Black with alpha 0, so a Lerp from white to clear() darkens as it fades: halfway it is 0.5 in
  // all four parts.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color Lerp(Color a, Color b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside: a rectangle at (0, 0) of 10 by 5 contains (10, 5). Two that
  // share an edge both contain the points on it, and a negative width or height contains nothing.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// A 3D affine transform: rotation/scale in m[0..2][0..2], translation in m[..][3].
struct Affine {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  // Translation, then rotation (Euler degrees, applied z, x, then y), then scale.
  static Affine TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s);
  // o acts first: the product maps p as MultiplyPoint(o.MultiplyPoint(p)) does, so a parent goes
  // on the left of its child.
  Affine operator*(const Affine& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  // Leaves out the translation, as directions and offsets need.
  Vector3 MultiplyVector(Vector3 v) const;
  Affine Inverse() const;
  Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Clamps t as the vector versions do: Lerp(10, 20, 3) is 20.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace engine
