/*
 * Writes a rotation as bracketed text, w last.
 */
#include "game/data/utils/SerializableQuaternion.h"

#include <fmt/format.h>

namespace sv {

std::string SerializableQuaternion::ToString() const {
    return fmt::format("[{}, {}, {}, {}]", x, y, z, w);
}

}  // namespace sv
