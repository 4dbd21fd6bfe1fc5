#pragma once

#include "platform/engine/animation/RuntimeAnimatorController.h"

namespace sv {

// Components on an animator's object that want its timeline events.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Components on an animator's object that set its inverse-kinematics goals; called in the
// animation pass for every layer with its IK pass on.
class IAnimatorIKReceiver {
public:
    virtual ~IAnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace sv
