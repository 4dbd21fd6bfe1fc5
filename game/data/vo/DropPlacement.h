#pragma once

#include "game/data/utils/SerializableVector3.h"

namespace sv {

// A supply drop waiting in the level.
struct DropPlacement {
    SerializableVector3 point;
    float radius = 0.0f;
    std::int32_t greyTagCount = 0;

    template <class V>
    void Visit(V& v) {
        v("point", point);
        v("radius", radius);
        v("greyTagCount", greyTagCount);
    }
};

}  // namespace sv
