#pragma once

#include <string_view>

#include "game/data/config/CD_PlayerHqConfig.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/ModelSignals.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// A restored spawner takes the spawn table of today's template, so a changed design reaches
// old saves.
class RuntimeHqModel : public IRuntimeHqModel, public Injectable {
public:
    static constexpr std::string_view kKey = "runtime_hq_model";
    static constexpr std::string_view kOffsets = "defaultHqBuildingsOffsetFromOrigin";

    Inject<ISaveStore> saveStore{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IEntityDataModel> entityDataModel{this};

    void AddBuilding(const std::shared_ptr<HqBuildingVo>& building) override;
    void RemoveBuilding(const std::shared_ptr<HqBuildingVo>& building) override;
    HqBuildingList& AllHqBuildings() override { return buildings_; }
    const std::vector<BuildingPlacement>& GetConfig() const override;
    HqBuildingOffsets defaultHqBuildingsOffsetFromOrigin() const override;
    std::shared_ptr<HqBuildingVo> GetBuildingById(std::string_view id) const override;
    std::shared_ptr<HqBuildingVo> GetBuildingByType(BuildingType type) const override;
    // Pairs each building with the placement of its name; unmatched ones are logged.
    void ResetDefaultHqBuildingOffsetFromOrigin() override;

    bool HasSavedProgress() const override { return saveStore->HasKey(kKey); }
    void Save() override;
    // With nothing saved the list stays: the base carries over from the level before.
    void Load() override;
    // One removal each, last building first; the offsets stay.
    void Clear() override;

protected:
    void PostConstruct() override;

private:
    void TakeCurrentSpawnTable(HqBuildingVo& building) const;

    HqBuildingList buildings_;
    Ref<CD_PlayerHqConfig> config_;
};

}  // namespace sv
