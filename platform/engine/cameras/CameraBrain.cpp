/*
 * Drives an output camera from whichever virtual camera currently wins. LateUpdate picks the
 * winner, starts a blend if it differs from the remembered one, has the winner update its pose,
 * and hands a direct or interpolated pose and lens to Apply, which writes them to this object and
 * its Camera. A blend starts from the object's pose at the switch and the last applied lens, so a
 * switch in the middle of a blend continues from the intermediate view.
 */
#include "platform/engine/cameras/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Time.h"
#include "platform/engine/cameras/Camera.h"

namespace sv {
namespace {

ComponentRegistry<CameraBrain>& Brains() {
    static ComponentRegistry<CameraBrain>& brains =
        Lifecycle::KeepWithWorld<ComponentRegistry<CameraBrain>>();
    return brains;
}

LensSettings LerpLens(const LensSettings& a, const LensSettings& b, float t) {
    return {Mathf::LerpUnclamped(a.FieldOfView, b.FieldOfView, t),
            Mathf::LerpUnclamped(a.NearClipPlane, b.NearClipPlane, t),
            Mathf::LerpUnclamped(a.FarClipPlane, b.FarClipPlane, t),
            Mathf::LerpUnclamped(a.OrthographicSize, b.OrthographicSize, t)};
}

}  // namespace

CameraBrain::~CameraBrain() {
    Brains().Remove(enabled_);
}

void CameraBrain::OnEnable() {
    Brains().Add(*this, enabled_);
}

void CameraBrain::OnDisable() {
    Brains().Remove(enabled_);
}

CameraBrain* CameraBrain::active() {
    return Brains().front();
}

Camera* CameraBrain::OutputCamera() const {
    return GetComponent<Camera>();
}

// At equal priority the larger sequence number wins: of two cameras at priority 10 with sequences
// 4 and 7, the second is chosen. The result is null when no camera is active and enabled.
VirtualCamera* CameraBrain::PickLiveCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* vcam : VirtualCamera::enabledCameras()) {
        if (!vcam->isActiveAndEnabled()) {
            continue;
        }
        if (best == nullptr || vcam->Priority() > best->Priority() ||
            (vcam->Priority() == best->Priority() &&
             vcam->prioritySequence() > best->prioritySequence())) {
            best = vcam;
        }
    }
    return best;
}

void CameraBrain::Apply(const Vector3& position, const Quaternion& rotation,
                        const LensSettings& lens) {
    transform()->SetPositionAndRotation(position, rotation);
    currentLens_ = lens;
    // The pose is set and the lens remembered even if the object has no Camera.
    if (Camera* camera = OutputCamera()) {
        camera->fieldOfView = lens.FieldOfView;
        camera->nearClipPlane = lens.NearClipPlane;
        camera->farClipPlane = lens.FarClipPlane;
        camera->orthographicSize = lens.OrthographicSize;
    }
}

void CameraBrain::LateUpdate() {
    VirtualCamera* next = PickLiveCamera();
    if (next == nullptr) {
        // Forgetting the live camera leaves hadLive false next time, so the next camera to appear
        // cuts in instead of blending.
        live_ = nullptr;
        blending_ = false;
        return;
    }
    if (next != live_.get()) {
        const bool hadLive = static_cast<bool>(live_);
        live_ = next;
        if (hadLive && blendStyle != CameraBlendStyle::Cut && blendTime > 0.0f) {
            blending_ = true;
            blendElapsed_ = 0.0f;
            fromPosition_ = transform()->position();
            fromRotation_ = transform()->rotation();
            fromLens_ = currentLens_;
        } else {
            blending_ = false;
        }
    }
    next->UpdateCameraState();
    // The target is read afresh each frame, so a blend follows a moving camera and ends on its
    // current pose.
    const Vector3 targetPosition = next->statePosition();
    const Quaternion targetRotation = next->stateRotation();
    if (!blending_) {
        Apply(targetPosition, targetRotation, next->m_Lens);
        return;
    }
    blendElapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    float t = Mathf::Clamp01(blendElapsed_ / blendTime);
    if (blendStyle == CameraBlendStyle::EaseInOut) {
        // Eases both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0 and 1 stay put.
        t = t * t * (3.0f - 2.0f * t);
    }
    Apply(Vector3::LerpUnclamped(fromPosition_, targetPosition, t),
          Quaternion::Slerp(fromRotation_, targetRotation, t),
          LerpLens(fromLens_, next->m_Lens, t));
    if (blendElapsed_ >= blendTime) {
        blending_ = false;
    }
}

}  // namespace sv
