#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/cameras/VirtualCamera.h"

namespace sv {

class Camera;

enum class CameraBlendStyle { Cut, Linear, EaseInOut };

// Sits on the output camera's object. After every frame it picks the live virtual camera
// (highest priority, ties to the most recently prioritised), blends to it when the live
// camera changes, and puts the result on its own object and camera lens.
class CameraBrain : public Behaviour {
public:
    CameraBlendStyle blendStyle = CameraBlendStyle::EaseInOut;
    float blendTime = 2.0f;  // seconds of game time
    bool ignoreTimeScale = false;

    // The first enabled brain, or null.
    static CameraBrain* active();
    Camera* OutputCamera() const;
    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }

    // Picks the camera of highest priority (used by LateUpdate; tests may call it).
    static VirtualCamera* PickLiveCamera();

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    ~CameraBrain() override;

private:
    void Apply(const Vector3& position, const Quaternion& rotation, const LensSettings& lens);

    Ref<VirtualCamera> live_;
    ComponentRegistry<CameraBrain>::Slot enabled_;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    Vector3 fromPosition_;
    Quaternion fromRotation_;
    LensSettings fromLens_;
    LensSettings currentLens_;
};

}  // namespace sv
