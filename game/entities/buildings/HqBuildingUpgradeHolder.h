#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace sv {

// Marks a level's upgrade slot: the commands show or hide its object, and find its two looks.
class HqBuildingUpgradeHolder : public Behaviour {
public:
    static constexpr const char* kLockedName = "Locked";
    static constexpr const char* kUnlockedName = "Unlocked";

    Ref<Transform> lockedRoot;
    Ref<Transform> unlockedRoot;
};

}  // namespace sv
