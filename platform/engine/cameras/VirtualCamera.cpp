/*
 * Computes where a virtual camera stands and looks, and keeps the registry and sequence numbers
 * used to choose among cameras. Position comes from the follow target and rotation from the
 * look-at target as seen from that position; each falls back to the object's own transform when
 * its target is null. UpdateCameraState writes the result to that transform, so a camera whose
 * targets become null stays at its last updated pose.
 */
#include "platform/engine/cameras/VirtualCamera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"

namespace sv {
namespace {

ComponentRegistry<VirtualCamera>& Enabled() {
    static ComponentRegistry<VirtualCamera>& cameras =
        Lifecycle::KeepWithWorld<ComponentRegistry<VirtualCamera>>();
    return cameras;
}

std::uint64_t NextSequence() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

// The sequence stays at 0 and no registration is carried over; OnEnable supplies both for the
// copy.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Behaviour(other),
      followOffset(other.followOffset),
      m_Lens(other.m_Lens),
      noise(other.noise),
      priority_(other.priority_),
      follow_(other.follow_),
      lookAt_(other.lookAt_) {}

VirtualCamera::~VirtualCamera() {
    Enabled().Remove(enabled_);
}

void VirtualCamera::Bump() {
    sequence_ = NextSequence();
}

void VirtualCamera::SetPriority(int priority) {
    priority_ = priority;
    Bump();
}

void VirtualCamera::OnEnable() {
    Bump();
    Enabled().Add(*this, enabled_);
}

void VirtualCamera::OnDisable() {
    Enabled().Remove(enabled_);
}

const ComponentRegistry<VirtualCamera>& VirtualCamera::enabledCameras() {
    return Enabled();
}

Vector3 VirtualCamera::statePosition() const {
    if (const Transform* target = follow_.get()) {
        return target->position() + followOffset;
    }
    return transform()->position();
}

Quaternion VirtualCamera::stateRotation() const {
    if (const Transform* target = lookAt_.get()) {
        const Vector3 toTarget = target->position() - statePosition();
        // A target at the camera's own position gives no direction to look in, so the object's
        // rotation is used.
        if (toTarget.sqrMagnitude() > 1e-10f) {
            return Quaternion::LookRotation(toTarget);
        }
    }
    return transform()->rotation();
}

void VirtualCamera::UpdateCameraState() {
    const Vector3 p = statePosition();
    const Quaternion q = stateRotation();
    transform()->SetPositionAndRotation(p, q);
}

}  // namespace sv
