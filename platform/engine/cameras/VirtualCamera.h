#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Math.h"

namespace sv {

struct LensSettings {
    float FieldOfView = 60.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    float OrthographicSize = 5.0f;
};

// Handheld camera shake, as gains over the rig's noise profile.
struct CameraNoise {
    float AmplitudeGain = 0.0f;
    float FrequencyGain = 1.0f;
};

// One shot the director can cut or blend to. It follows a target at an authored world
// offset and turns to look at another; the brain shows the enabled camera of highest
// priority (ties: the one prioritised most recently).
class VirtualCamera : public Behaviour {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other);
    ~VirtualCamera() override;

    int Priority() const { return priority_; }
    void SetPriority(int priority);

    Transform* Follow() const { return follow_.get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    Transform* LookAt() const { return lookAt_.get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }

    Vector3 followOffset{0.0f, 10.0f, -10.0f};
    LensSettings m_Lens;
    CameraNoise noise;

    // Where this camera stands and looks this frame; also moves its own object there.
    void UpdateCameraState();
    Vector3 statePosition() const;
    Quaternion stateRotation() const;

    // Enabled cameras, in the order they were last prioritised or enabled.
    static const ComponentRegistry<VirtualCamera>& enabledCameras();
    std::uint64_t prioritySequence() const { return sequence_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bump();

    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    std::uint64_t sequence_ = 0;
    ComponentRegistry<VirtualCamera>::Slot enabled_;
};

}  // namespace sv
