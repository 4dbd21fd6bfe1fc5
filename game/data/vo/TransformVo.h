#pragma once

#include "game/data/utils/SerializableQuaternion.h"
#include "game/data/utils/SerializableVector3.h"

namespace sv {

class Transform;

// A saved pose: where a tag flies from, where a shot starts.
struct TransformVo {
    bool isValid = false;
    SerializableVector3 position;
    SerializableQuaternion rotation;
    SerializableVector3 scale;
    bool isLocal = false;

    TransformVo() = default;
    // World or local position and rotation of the transform; the scale is always local.
    TransformVo(const Transform& transform, bool useGlobal);
    TransformVo(const Vector3& position_, const Quaternion& rotation_, const Vector3& scale_,
                bool useGlobal)
        : isValid(true),
          position(position_),
          rotation(rotation_),
          scale(scale_),
          isLocal(!useGlobal) {}

    // The all-zero pose that is not valid.
    static TransformVo Empty() { return TransformVo(); }

    template <class V>
    void Visit(V& v) {
        v("isValid", isValid);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("isLocal", isLocal);
    }
};

}  // namespace sv
