#pragma once

#include <string>

namespace sv {

enum class WrapMode { Once, Loop, ClampForever };

// A clip of the legacy clip player: a name, a length and how it ends.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
};

}  // namespace sv
