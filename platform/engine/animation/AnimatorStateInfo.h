#pragma once

#include <string_view>

namespace sv {

// What a layer of an animator is playing now.
struct AnimatorStateInfo {
    int fullPathHash = 0;         // "Layer.State"
    int shortNameHash = 0;        // "State"
    float normalizedTime = 0.0f;  // whole part counts the loops done
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    // By the state's own name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
};

}  // namespace sv
