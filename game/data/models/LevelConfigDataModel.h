#pragma once

#include "game/data/config/CD_LevelConfigData.h"
#include "game/data/config/CD_UnitWeaponConfig.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The campaign of "Data/Config/CD_LevelConfigData" and the weapon table of
// "Data/Config/CD_UnitWeaponConfig". The campaign asset guarantees a valid level and a setup;
// without the asset at all, level lookups throw std::logic_error.
class LevelConfigDataModel : public ILevelConfigDataModel, public Injectable {
public:
    PoolKey GetPlayerPoolKey() override;
    const LevelVo& GetLevelCycled(std::int32_t levelIndex) override;
    const LevelSetupVo& GetLevelSetup(std::int32_t index) override;
    const LevelSetupVo& GetLevelSetup(std::string_view name) override;
    bool GetWeaponConfig(WeaponType type, std::shared_ptr<WeaponVo>& weapon) override;

protected:
    void PostConstruct() override;

private:
    CD_LevelConfigData& Levels();

    Ref<CD_LevelConfigData> levels_;
    Ref<CD_UnitWeaponConfig> weapons_;
};

}  // namespace sv
