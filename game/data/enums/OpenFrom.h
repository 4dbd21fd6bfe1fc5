#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Who asks for the chest claim queue to be drained. The numbers are stored in saves and design
// data: never reorder.
SV_ENUM(OpenFrom, std::int32_t, Lobby, InGame, LevelComplete, Shop)

}  // namespace sv
