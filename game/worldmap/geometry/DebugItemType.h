#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Kinds of generator debug markers, as a flag set.
SV_ENUM(DebugItemType, std::int32_t, All = -1, None = 0, Default = 1, OuterCorners = 2,
        InnerCorners = 4, EdgeLoops = 8, InnerCornerBug = 16, AreaCenters = 32, AreaNormals = 64,
        AreaVertices = 128, CustomAreaCenters = 256, DontRoundVertices = 512,
        LoopVertexPositions = 1024, BorderEdges = 2048)

constexpr DebugItemType operator|(DebugItemType a, DebugItemType b) {
    return static_cast<DebugItemType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr DebugItemType operator&(DebugItemType a, DebugItemType b) {
    return static_cast<DebugItemType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// True when the two sets share a kind.
constexpr bool Overlaps(DebugItemType a, DebugItemType b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

}  // namespace sv
