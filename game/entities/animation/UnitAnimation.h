#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animation.h"

namespace sv {

enum class ClipType {
    MOVE = 0,
    AIM = 1,
    FIRE = 2,
    DIE = 3,
    IDLE = 4,
    INJURED = 5,
    AIM_MOVE = 6,
    PUSH_BACK = 7,
    BOSS_MELEE = 8,
};

// One authored clip of a unit and the role it plays.
struct ClipMap {
    ClipType clipType = ClipType::MOVE;
    std::shared_ptr<AnimationClip> animationClip;
};

// Plays a unit's clips by role on the model's clip player. The soldiers' front door to it.
class UnitAnimation : public Behaviour {
public:
    std::vector<ClipMap> clips;
    Ref<Animation> animation;

    void PlayMove() {}
    void PlayIdle() {}
    void PlayAim() {}
    void PlayAimMove() {}
    void PlayFire(bool /*forcePlayAgain*/ = false) {}
    void PlayInjured() {}
    void PlayDead() {}
    void PlayPushBack() {}
    void ToggleMove(bool /*isMoving*/) {}
    void ReplaceClip(ClipType /*clipType*/, const std::shared_ptr<AnimationClip>& /*clip*/) {}
};

}  // namespace sv
