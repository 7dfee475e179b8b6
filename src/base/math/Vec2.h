#pragma once

namespace vask {

/// A point or a direction in the plane.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const;

    /// The same direction with length 1; zero when too short to have a direction.
    Vec2 Normalized() const;

    /// Turned from the x axis towards the y axis.
    Vec2 Rotated(float degrees) const;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float SquaredDistance(Vec2 a, Vec2 b) {
    return (a - b).SquaredLength();
}

float Distance(Vec2 a, Vec2 b);

/// `from` at 0 and `to` at 1; beyond them it goes on in a straight line.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

/// One step of at most `distance` towards `to`, never past it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float distance);

}  // namespace vask
