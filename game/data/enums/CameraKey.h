#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// The virtual cameras of the battlefield. The numbers are stored in saves and design data: never
// reorder.
SV_ENUM(CameraKey, std::int32_t, PLAYER_CAMERA, PAN_CAMERA, CUT_CAMERA, PLANE_CAMERA,
        CLOSE_PAN_CAMERA)

}  // namespace sv
