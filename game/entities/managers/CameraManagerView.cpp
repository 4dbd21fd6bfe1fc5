/*
 * Chooses the live virtual camera by priority and aims cameras at scene objects. The pan and cut
 * methods aim the camera of their key first and then make it live through SwitchToCamera.
 * PanInOutToObject adds a delayed return to the player and raises an event at each end. The pan
 * flag is static and outlives a manager, so Awake and OnDestroy both clear it.
 */
#include "game/entities/managers/CameraManagerView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/tween/Tweens.h"

namespace sv {

void CameraManagerView::Awake() {
    // A new level starts with no pan on screen, whatever the last one was doing.
    IsCameraPanActive = false;
    // The cameras keep their place in the world whatever becomes of the manager's object.
    for (const CameraMap& entry : cameraMap) {
        if (entry.virtualCamera) {
            entry.virtualCamera->transform()->SetParent(nullptr, true);
        }
    }
    MVCView::Awake();
}

void CameraManagerView::OnDestroy() {
    // Cancels pan returns still waiting: they are tied to this object as their target, and their
    // callback uses it.
    Tweens::Kill(this);
    IsCameraPanActive = false;
    MVCView::OnDestroy();
}

VirtualCamera* CameraManagerView::CameraOf(CameraKey key) const {
    for (const CameraMap& entry : cameraMap) {
        // An entry whose camera is gone is passed over, so a later entry of the same key can take
        // its place.
        if (entry.cameraKey == key && entry.virtualCamera) {
            return entry.virtualCamera.get();
        }
    }
    return nullptr;
}

void CameraManagerView::SwitchToCamera(CameraKey key) {
    for (const CameraMap& entry : cameraMap) {
        if (!entry.virtualCamera) {
            continue;
        }
        // Every mapped camera is written on each switch, so the one that was live drops to 0 in
        // the same pass.
        entry.virtualCamera->SetPriority(entry.cameraKey == key ? kLivePriority : kIdlePriority);
        if (key == CameraKey::PLANE_CAMERA) {
            entry.virtualCamera->m_Lens.NearClipPlane = kPlaneNearClip;
        }
    }
}

void CameraManagerView::SetCameraLookAndFollow(CameraKey key, Transform* target) {
    if (VirtualCamera* camera = CameraOf(key)) {
        camera->SetFollow(target);
        camera->SetLookAt(target);
    }
}

void CameraManagerView::OnPlayerChanged(GameObject* player) {
    _currentPlayerRoot = player;
    Transform* target = player != nullptr ? player->transform() : nullptr;
    SetCameraLookAndFollow(CameraKey::PLAYER_CAMERA, target);
    SetCameraLookAndFollow(CameraKey::PLANE_CAMERA, target);
}

void CameraManagerView::PanToObject(Transform* target) {
    SetCameraLookAndFollow(CameraKey::PAN_CAMERA, target);
    SwitchToCamera(CameraKey::PAN_CAMERA);
    IsCameraPanActive = true;
}

// Each pan schedules its own return, in real time so a paused game still gets its view back.
void CameraManagerView::PanInOutToObject(Transform* target) {
    // The pan camera is already live and the flag set when the started event is raised.
    PanToObject(target);
    OnPanInOutStarted.Raise();
    Tweens::DelayedCall(
        kPanInOutSeconds,
        [this] {
            SwitchToPlayerCamera();
            // Raised after the switch back, so listeners find the pan flag already cleared.
            OnPanInOutFinished.Raise();
        },
        true)
        .SetTarget(this);
}

// Unlike PanInOutToObject this schedules no return, and it leaves the pan flag as it was.
void CameraManagerView::CutToObject(Transform* target) {
    SetCameraLookAndFollow(CameraKey::CUT_CAMERA, target);
    SwitchToCamera(CameraKey::CUT_CAMERA);
}

void CameraManagerView::PanCloseToObject(Transform* target) {
    SetCameraLookAndFollow(CameraKey::CLOSE_PAN_CAMERA, target);
    SwitchToCamera(CameraKey::CLOSE_PAN_CAMERA);
}

void CameraManagerView::SwitchToPlayerCamera() {
    SwitchToCamera(CameraKey::PLAYER_CAMERA);
    // Calling SwitchToCamera directly with the player's key would leave this flag set, so a pan
    // has to end through this method.
    IsCameraPanActive = false;
}

}  // namespace sv
