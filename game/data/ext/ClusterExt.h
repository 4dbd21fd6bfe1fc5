#pragma once

#include <cstdint>

#include "game/data/ext/VectorPointData.h"

namespace sv {

// Between world positions and the ground-plane points of the clustering.
class ClusterExt {
public:
    static VectorPointData ConvertToPoint(const Vector3& position, std::int32_t index) {
        return {Vector2(position.x, position.z), index};
    }
    static Vector3 ConvertToVector3(const VectorPointData& point) {
        return {point.point.x, 0.0f, point.point.y};
    }
};

}  // namespace sv
