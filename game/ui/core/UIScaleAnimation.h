#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace sv {

// A punch of its object's scale when it starts, in real time; put back when disabled.
class UIScaleAnimation : public Behaviour {
public:
    float punchScale = 0.1f;
    float duration = 0.5f;
    int vibrato = 10;
    float elasticity = 1.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vector3 restScale_ = Vector3::one();
};

}  // namespace sv
