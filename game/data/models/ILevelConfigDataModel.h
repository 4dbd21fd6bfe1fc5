#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/data/enums/PoolKey.h"
#include "game/data/enums/WeaponType.h"
#include "game/data/vo/LevelSetupVo.h"
#include "game/data/vo/LevelVo.h"
#include "game/data/vo/WeaponVo.h"

namespace sv {

// The campaign's levels, their layouts and the weapon statistics.
class ILevelConfigDataModel {
public:
    virtual ~ILevelConfigDataModel() = default;

    virtual PoolKey GetPlayerPoolKey() = 0;
    // The valid level at the index clamped to the valid ones.
    virtual const LevelVo& GetLevelCycled(std::int32_t levelIndex) = 0;
    // The layout of the level at the index (through GetLevelCycled).
    virtual const LevelSetupVo& GetLevelSetup(std::int32_t index) = 0;
    // The layout of that name; an unknown name gives the last setup's.
    virtual const LevelSetupVo& GetLevelSetup(std::string_view name) = 0;
    // The shared row of the type: every weapon of the type holds it. False and null when the
    // table has no such row.
    virtual bool GetWeaponConfig(WeaponType type, std::shared_ptr<WeaponVo>& weapon) = 0;
};

}  // namespace sv
