/*
 * Holds geometry, colour and scalar maths as plain values: operations return new values, and only
 * the compound assignments change their left side. Angles go in and out in degrees and are
 * converted to radians just around the trigonometric calls. Each Lerp limits t to 0..1, while the
 * LerpUnclamped variants extrapolate. Matrix2D builds on Vector2 and Mathf, and Color32 is the
 * byte form that Color is clamped and rounded into.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

// Small value types shared by every engine module and the game.

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // A length of 1e-5 or less gives the zero vector, so normalising {0, 0} doesn't divide by
        // zero and yield NaN.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Limiting t keeps the result on the segment: from {0, 0} to {10, 0} with t = 1.5 gives
        // {10, 0}, where LerpUnclamped gives {15, 0}.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float m = v.magnitude();
        // Shorter vectors come back unchanged. {3, 4} with maxLength 2.5 has m = 5 and becomes
        // {1.5, 2}. The m > 0 test stops a zero vector from being divided by its length when
        // maxLength is negative.
        return m > maxLength && m > 0 ? Vector2{v.x / m * maxLength, v.y / m * maxLength} : v;
    }
    // Signed angle in degrees from a to b, counter-clockwise positive.
    static float SignedAngle(Vector2 a, Vector2 b) {
        // The cross product is the sine and the dot product the cosine, both scaled by the two
        // lengths. atan2 cancels that scale, so the inputs needn't be unit vectors. From {1, 0} to
        // {0, 1} it computes atan2(1, 0), which is 90 degrees.
        return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 57.29577951308232f;
    }
    static float Angle(Vector2 a, Vector2 b) { return std::fabs(SignedAngle(a, b)); }
    // A quarter turn counter-clockwise, keeping the length: {1, 0} becomes {0, 1}.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must have unit length, because d isn't divided by its squared length. {1, -1}
    // against {0, 1} gives d = -2 and the result {1, 1}.
    static Vector2 Reflect(Vector2 dir, Vector2 normal) {
        float d = 2 * Dot(dir, normal);
        return {dir.x - d * normal.x, dir.y - d * normal.y};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d{target.x - current.x, target.y - current.y};
        float m = d.magnitude();
        // Returning the target itself prevents overshoot and lets callers compare for arrival
        // exactly. The m == 0 test avoids a division by zero when maxDelta is negative; otherwise
        // a negative maxDelta moves away from the target.
        if (m <= maxDelta || m == 0) return target;
        return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares the floats exactly, without a tolerance.
    constexpr bool operator==(const Vector2&) const = default;
};
constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: mirrors the usual engines
    // Implicit and lossy: a Vector3 that passes through a Vector2 comes back with z = 0.
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return {v.x * s, v.y * s, v.z * s};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the colour channels, so white times 0.5 is also half transparent.
    // Nothing is clamped here; channels may leave 0..1 until Color32::From limits them.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// 8-bit colour, as pixels and hex texts use it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c) {
        auto q = [](float v) {
            // The clamp comes first because a value outside 0..255 wouldn't fit the byte. Rounding
            // is to nearest: 0.5 becomes 127.5 and then 128.
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    // The minimum edges are inside and the maximum edges outside, so two rects that share an edge
    // don't both claim a point on it. With x = 0 and width = 10, 0 is in and 10 is out. A zero or
    // negative size contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the rounding step near 1, so it's far too small to serve as
    // a general tolerance.
    static constexpr float Epsilon = 1.401298e-45f;

    // Expects lo <= hi; when they are crossed, lo is tested first. NaN fails both comparisons and
    // passes through.
    static constexpr float Clamp(float v, float lo, float hi) {
        return v < lo ? lo : (v > hi ? hi : v);
    }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float v) {
        // Equal ends would divide by zero, so they give 0. Descending ranges work too: a = 20, b =
        // 10, v = 15 gives -5 / -10 = 0.5.
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static float Repeat(float t, float length) {
        // floor makes negative values wrap upwards: t = -30 with length 360 gives -30 + 360 = 330.
        // The clamp catches rounding that lands just outside the range. The length must be
        // positive.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        // One cycle lasts twice the length, rising to length and falling back to 0. For t = 3 and
        // length 2, Repeat gives 3 and the result is 2 - |3 - 2| = 1.
        t = Repeat(t, length * 2);
        return length - std::fabs(t - length);
    }
    // Shortest signed difference between two angles in degrees.
    static float DeltaAngle(float current, float target) {
        // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 exceeds 180 and becomes -20. An
        // exact half turn stays +180.
        float d = Repeat(target - current, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    }
    // The result isn't wrapped: from 350 to 10 with t = 0.5 it is 360, not 0.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude. The Epsilon floor keeps it above zero,
        // without which the strict comparison would report 0 and 0 as different.
        return std::fabs(b - a) <
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }
    // In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4. As
    // with the floor and ceiling versions, the result must fit an int.
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    // Zero counts as positive and gives 1.
    static float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates, then translates. With t = {5, 0}, 90 degrees and s = {2, 1}, the
    // point {1, 0} scales to {2, 0}, turns to {0, 2} and ends at about {5, 2}.
    static Matrix2D TRS(Vector2 t, float degrees, Vector2 s) {
        float r = degrees * Mathf::Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The product applies o first and this matrix second, so a parent's matrix belongs on the left
    // of its child's.
    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 MultiplyPoint(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Leaves out the translation, as directions and offsets need.
    Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Matrix2D Inverse() const {
        float det = Determinant();
        // A matrix that flattens the plane, such as one with a zero scale, has no inverse. It
        // yields the identity, which callers can't tell from a real result.
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The new translation is the old one sent through the inverted linear part and negated, so
        // that it cancels the original move.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};
