#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Keeps its object glued to another transform without re-parenting it (a rider on a mount,
// a parachute on the soldier). Switching the component or its object off ends the attachment.
class FakeChild : public Behaviour {
public:
    enum class UpdateType { UPDATE = 0, FIXED = 1, LATE = 2 };

    Ref<Transform> fakeParent;
    UpdateType updateType = UpdateType::UPDATE;

    // Keeps the object where it stands now, relative to `fp`.
    void SetFakeParent(Transform* fp, UpdateType ut);
    void SetLocalPosRot(const Vector3& pos, const Quaternion& rotation);
    void RecalculateLocalPosition();
    void ApplyPositionFromParent();

    const Vector3& localPosition() const { return _localPos; }
    const Quaternion& localRotation() const { return _localRot; }

    void Update() override { ApplyIn(UpdateType::UPDATE); }
    void FixedUpdate() override { ApplyIn(UpdateType::FIXED); }
    void LateUpdate() override { ApplyIn(UpdateType::LATE); }
    void OnDisable() override;

private:
    void ApplyIn(UpdateType tick) {
        if (updateType == tick) {
            ApplyPositionFromParent();
        }
    }

    Vector3 _localPos;
    Quaternion _localRot = Quaternion::identity();
};

}  // namespace sv
