#pragma once

#include <string_view>

#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/signals/ModelSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

class RuntimeBuildingModel : public IRuntimeBuildingModel, public Injectable {
public:
    static constexpr std::string_view kKey = "runtime_building_model";

    Inject<ISaveStore> saveStore{this};
    Inject<ModelSignals> modelSignals{this};

    void AddBuilding(const std::shared_ptr<BuildingVo>& building) override;
    void RemoveBuilding(const std::shared_ptr<BuildingVo>& building) override;
    BuildingList& AllBuildings() override { return buildings_; }
    std::shared_ptr<BuildingVo> GetBuildingById(std::string_view id) const override;

    bool HasSavedProgress() const override { return saveStore->HasKey(kKey); }
    void Save() override;
    // With nothing saved the list is emptied: records of an earlier level must not stay.
    void Load() override;
    // One removal each, last building first, so every view lets go of its record.
    void Clear() override;

private:
    BuildingList buildings_;
};

}  // namespace sv
