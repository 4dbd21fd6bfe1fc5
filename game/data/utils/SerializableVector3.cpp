/*
 * Writes a vector as bracketed text, its components in order.
 */
#include "game/data/utils/SerializableVector3.h"

#include <fmt/format.h>

namespace sv {

std::string SerializableVector3::ToString() const {
    return fmt::format("[{}, {}, {}]", x, y, z);
}

}  // namespace sv
