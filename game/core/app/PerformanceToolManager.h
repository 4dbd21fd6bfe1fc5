#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class GameObject;

// Puts the performance overlay into a debug build's run, before its first level.
class PerformanceToolManager : public Behaviour {
public:
    Ref<GameObject> PerformanceToolPrefab;

    void Awake() override;
};

}  // namespace sv
