#pragma once

#include <cmath>

#include "platform/engine/math/Math.h"

namespace sv {

// How a tween moves a value of type T: interpolation (unclamped, so overshooting eases
// work), the change from a start to an end, and a distance for speed-based tweens.
template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Scale(const T& change, int times) { return change * static_cast<float>(times); }
    static T Sub(const T& b, const T& a) { return b - a; }
    static float Distance(const T& a, const T& b) { return (b - a).magnitude(); }
};

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Scale(float change, int times) { return change * static_cast<float>(times); }
    static float Sub(float b, float a) { return b - a; }
    static float Distance(float a, float b) { return std::fabs(b - a); }
};

// Whole numbers step to the nearest value.
template <>
struct TweenValue<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(
            std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Scale(int change, int times) { return change * times; }
    static int Sub(int b, int a) { return b - a; }
    static float Distance(int a, int b) { return static_cast<float>(std::abs(b - a)); }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return Color::LerpUnclamped(a, b, t);
    }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Scale(const Color& change, int times) {
        return change * static_cast<float>(times);
    }
    static Color Sub(const Color& b, const Color& a) { return b - a; }
    static float Distance(const Color& a, const Color& b) {
        const Color d = b - a;
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
};

// Rotations take the shortest path; a relative end is a rotation applied after the start.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion Scale(const Quaternion& change, int times) {
        Quaternion q = Quaternion::identity();
        for (int i = 0; i < times; ++i) {
            q = q * change;
        }
        return q;
    }
    static Quaternion Sub(const Quaternion& b, const Quaternion& a) {
        return Quaternion::Inverse(a) * b;
    }
    static float Distance(const Quaternion& a, const Quaternion& b) {
        return Quaternion::Angle(a, b);
    }
};

}  // namespace sv
