/*
 * Stores an offset and rotation relative to another transform and turns them back into a world
 * pose on the chosen tick. Setting the parent derives the offset from the present position and
 * applies it at once.
 */
#include "game/entities/animation/FakeChild.h"

#include "platform/engine/Transform.h"

namespace sv {

void FakeChild::SetFakeParent(Transform* fp, UpdateType ut) {
    updateType = ut;
    fakeParent = fp;
    // Only the position is derived; the rotation becomes the parent's combined with the stored
    // _localRot.
    RecalculateLocalPosition();
    ApplyPositionFromParent();
}

void FakeChild::SetLocalPosRot(const Vector3& pos, const Quaternion& rotation) {
    _localPos = pos;
    _localRot = rotation;
    ApplyPositionFromParent();
}

void FakeChild::RecalculateLocalPosition() {
    if (const Transform* parent = fakeParent.get()) {
        _localPos = parent->InverseTransformPoint(transform()->position());
    }
}

void FakeChild::ApplyPositionFromParent() {
    const Transform* parent = fakeParent.get();
    if (parent == nullptr) {
        return;
    }
    transform()->SetPositionAndRotation(parent->TransformPoint(_localPos),
                                        parent->rotation() * _localRot);
}

void FakeChild::OnDisable() {
    // Removes this component, not the object it sits on.
    Object::Destroy(this);
}

}  // namespace sv
