#pragma once

#include <memory>
#include <vector>

#include "game/data/config/CD_HqUnlockConfig.h"
#include "game/data/enums/BuildingType.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/lobby/ArmyWindow.h"
#include "game/ui/lobby/UnitUnlockData.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Works out once per run which level and rank open each unit, from the headquarters unlock
// configuration and the spawner templates, and fills the army window with it.
class ArmyWindowMediator : public BaseMVCScreenMediator<ArmyWindow> {
public:
    static constexpr const char* kArrayMismatch =
        "Building level and rank array count don't match : ";

    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IHqUnlockConfigModel> hqUnlockConfigModel{this};

    // Kept for the whole run once built; the engine reset empties it.
    static const UnitUnlockTable& unitUnlockRanks() { return Table(); }

    // The spawners whose unlock records say when their units open.
    static bool IsUnitType(BuildingType type);
    // Adds what the records and spawner templates say to `table`; a unit already there keeps
    // its entry.
    static void AddUnitUnlocks(const std::vector<UnlockConfig>& records,
                               const std::vector<std::shared_ptr<SpawnerBuildingVo>>& spawners,
                               UnitUnlockTable& table);

    void OnRegister() override;

protected:
    // Empty: every announcement shows the screen.
    const HideIfPresentSet* hideIfPresent() const override { return &hideIfPresent_; }

private:
    static UnitUnlockTable& Table();
    void CalculateUnitUnlockRanks();

    HideIfPresentSet hideIfPresent_;
};

}  // namespace sv
