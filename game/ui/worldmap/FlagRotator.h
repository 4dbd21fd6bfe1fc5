#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/Camera.h"

namespace sv {

// Keeps a flag's post upright on the planet but turned towards the camera, never more than a
// limit away from facing it.
class FlagRotator : public Behaviour {
public:
    static constexpr float kFacingLimitDegrees = 30.0f;

    Ref<Transform> flagPost;
    Ref<Camera> camera;

    void Start() override;
    void Update() override;

    // The post's rotation for a flag whose own up axis is `flagUp`, standing at `postPosition`
    // and seen from a camera at `cameraPosition` with axes `right` and `up`.
    static Quaternion PostRotation(const Vector3& flagUp, const Vector3& postPosition,
                                   const Vector3& cameraPosition, const Vector3& right,
                                   const Vector3& up);
};

}  // namespace sv
