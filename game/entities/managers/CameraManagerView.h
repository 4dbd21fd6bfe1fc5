#pragma once

#include <vector>

#include "framework/view/MVCView.h"
#include "game/data/enums/CameraKey.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/VirtualCamera.h"

namespace sv {

class Transform;

// Picks which of the level's virtual cameras is live (priority 100, the rest 0; the rig
// blends), points them at objects, and runs the pan-in-and-out that comes back to the player
// by itself.
class CameraManagerView : public MVCView {
public:
    static constexpr int kLivePriority = 100;
    static constexpr int kIdlePriority = 0;
    static constexpr float kPanInOutSeconds = 2.0f;
    // The plane flies high over the ground the cameras look down on.
    static constexpr float kPlaneNearClip = -15.0f;

    struct CameraMap {
        Ref<VirtualCamera> virtualCamera;
        CameraKey cameraKey = CameraKey::PLAYER_CAMERA;
    };

    // A pan to an object is on screen; the ad flow holds interstitials back meanwhile.
    static inline bool IsCameraPanActive = false;

    CameraManagerView() = default;
    // A copy listens to nobody and waits for no return.
    CameraManagerView(const CameraManagerView& other) : MVCView(other), cameraMap(other.cameraMap) {}

    EngineEvent<> OnPanInOutStarted{"OnPanInOutStarted"};
    EngineEvent<> OnPanInOutFinished{"OnPanInOutFinished"};
    // One entry per key; the first of a key is the one aimed.
    std::vector<CameraMap> cameraMap;

    void SwitchToCamera(CameraKey key);
    void SetCameraLookAndFollow(CameraKey key, Transform* target);
    void SetCameraFollowAndLook(CameraKey key, Transform* target) { SetCameraLookAndFollow(key, target); }
    void OnPlayerChanged(GameObject* player);
    void PanToObject(Transform* target);
    void PanInOutToObject(Transform* target);
    void CutToObject(Transform* target);
    void PanCloseToObject(Transform* target);
    void SwitchToPlaneCamera() { SwitchToCamera(CameraKey::PLANE_CAMERA); }
    void SwitchToPlayerCamera();

    GameObject* currentPlayerRoot() const { return _currentPlayerRoot.get(); }
    VirtualCamera* CameraOf(CameraKey key) const;

    void Awake() override;
    void OnDestroy() override;

private:
    Ref<GameObject> _currentPlayerRoot;
};

}  // namespace sv
