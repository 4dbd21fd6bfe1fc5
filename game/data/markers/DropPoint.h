#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace sv {

// Where a supply drop lies in a level scene, with the grey tags it holds.
class DropPoint : public Behaviour {
public:
    float radius = 5.0f;
    std::int32_t greyTagCount = 0;
    bool showGizmo = true;

    // "Count :" and the tags above the point, and the drop's reach.
    void OnDrawGizmos() override;
};

}  // namespace sv
