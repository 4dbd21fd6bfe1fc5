/*
 * Implements the vector operations that need branches or several steps: stepping, clamping,
 * angles, projection, spherical interpolation and damped following. They are pure functions of
 * their arguments, except that SmoothDamp updates the caller's velocity and its shorter overload
 * reads the frame time. Degenerate inputs such as zero vectors are caught before a division in the
 * methods that divide by a length.
 */
#include "platform/engine/math/Vector3.h"

#include "platform/engine/Time.h"

namespace sv {

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    // Comparing squares avoids a root on arrival, and the zero test keeps dist from being zero
    // below.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    // A zero vector never passes this test for a real limit, so the division is by a nonzero
    // length. An infinite limit leaves v unchanged.
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding may leave the ratio slightly outside acos's domain, which would yield NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) {
        return zero();
    }
    // Dividing by the squared length means onNormal need not be a unit vector.
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) {
        return v;
    }
    return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    // A near-zero vector has no usable direction, so blend in a straight line instead.
    if (magA < 1e-6f || magB < 1e-6f) {
        return Lerp(a, b, t);
    }
    const Vector3 na = a / magA;
    const Vector3 nb = b / magB;
    const float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    // Removing the part of nb along na leaves the direction of the turn, at right angles to na.
    Vector3 relative = nb - na * dot;
    if (relative.sqrMagnitude() < 1e-12f) {
        // Parallel or opposite: turn about any perpendicular axis.
        relative = Cross(na, std::fabs(na.x) < 0.9f ? right() : up());
    }
    relative = Normalize(relative);
    // Length blends separately from direction: lengths 1 and 3 at t = 0.5 give length 2.
    const float mag = Mathf::LerpUnclamped(magA, magB, t);
    return (na * std::cos(theta) + relative * std::sin(theta)) * mag;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTo = target;
    // Limits the gap being closed, and so the speed: maxSpeed 10 with smoothTime 0.3 allows a gap
    // of 3.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Never overshoot the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : zero();
    }
    return output;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace sv
