#pragma once

#include "game/entities/units/BaseEntityMono.h"

namespace sv {

// Root of every headquarters building: bound to its building record, it shows one visual
// root per building level.
class BaseHqBuildingMono : public BaseEntityMono {
public:
    ~BaseHqBuildingMono() override = default;
};

}  // namespace sv
