#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Transform;

// Keeps a flat shadow on the ground under a falling crate.
class FakeDropBoxShadow : public Behaviour {
public:
    static constexpr float kHeight = 0.1f;

    Ref<Transform> fakeShadow;
    Ref<Transform> referencePoint;

    void Update() override;
};

}  // namespace sv
