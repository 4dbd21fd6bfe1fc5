/*
 * Turns the post on each update, from the flag's up axis and the camera's position and axes. Two
 * rotations are built from directions flattened along the camera's right axis, one upright and one
 * facing the camera. The upright one is used while it is near enough to the facing one, otherwise
 * a blend of the two.
 */
#include "game/ui/worldmap/FlagRotator.h"

#include <cmath>
#include <limits>

namespace sv {
namespace {

Vector3 OntoPlane(const Vector3& v, const Vector3& normal) {
    if (normal.sqrMagnitude() < std::numeric_limits<float>::denorm_min()) {
        return v;
    }
    return Vector3::ProjectOnPlane(v, normal);
}

}  // namespace

void FlagRotator::Start() {
    if (!camera) {
        camera = Camera::main();
    }
}

void FlagRotator::Update() {
    if (!flagPost || !camera) {
        return;
    }
    const Transform& view = *camera->transform();
    flagPost->SetRotation(PostRotation(transform()->up(), flagPost->position(), view.position(),
                                       view.right(), view.up()));
}

Quaternion FlagRotator::PostRotation(const Vector3& flagUp, const Vector3& postPosition,
                                     const Vector3& cameraPosition, const Vector3& right,
                                     const Vector3& up) {
    const Vector3 d = OntoPlane(cameraPosition - postPosition, right);
    Vector3 f = OntoPlane(flagUp, right);
    // Upright: the flag's up laid forward, turned half round when the flag leans back.
    Quaternion upright = Quaternion::LookRotation(f, up) * Quaternion::Euler(90.0f, 0.0f, 0.0f);
    if (Vector3::SignedAngle(flagUp, up, right) < 0.0f) {
        upright = upright * Quaternion::Euler(0.0f, 180.0f, 0.0f);
    }
    const float s = Vector3::SignedAngle(d, f, right);
    if (s < 0.0f) {
        // Mirrors f across the plane of `up`, which has to be of unit length. `upright` is built
        // earlier, from the unmirrored f.
        f = f - up * (2.0f * Vector3::Dot(f, up));
    }
    const Quaternion facing = Quaternion::LookRotation(d, f);
    // For s = -20 the limit is 50 degrees.
    const float limit = s > 0.0f ? kFacingLimitDegrees : std::fabs(s) + kFacingLimitDegrees;
    if (std::fabs(Quaternion::Dot(facing, upright)) > 0.999999f) {
        return upright;
    }
    const float angle = Quaternion::Angle(facing, upright);
    if (angle <= limit) {
        return upright;
    }
    // At 90 degrees apart with a limit of 30, this goes a third of the way from facing to upright.
    return Quaternion::Slerp(facing, upright, limit / angle);
}

}  // namespace sv
