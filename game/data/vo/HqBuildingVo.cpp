#include "game/data/vo/HqBuildingVo.h"

#include <algorithm>

namespace sv {

std::size_t HqBuildingVo::ClampedIndex(std::int32_t index, std::size_t size) {
    if (size == 0) {
        return 0;  // the authoring data gives every table an entry; callers check
    }
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(size) - 1));
}

}  // namespace sv
