#pragma once

#include <string_view>

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/ModelSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// A restored level keeps only the units still standing, the injured ones the medic tent can
// bring back, and the player.
class RuntimeUnitModel : public IRuntimeUnitModel, public Injectable {
public:
    static constexpr std::string_view kKey = "runtime_unit_model";

    Inject<ISaveStore> saveStore{this};
    Inject<ModelSignals> modelSignals{this};

    std::shared_ptr<UnitVo> GetPlayer() override;
    void AddUnit(const std::shared_ptr<UnitVo>& unit) override;
    void RemoveUnit(const std::shared_ptr<UnitVo>& unit) override;
    std::shared_ptr<UnitVo> FindUnitById(std::string_view id) const override;
    UnitList& AllUnits() override { return units_; }

    bool HasSavedProgress() const override { return saveStore->HasKey(kKey); }
    void Save() override;
    // With nothing saved the list is emptied: records of an earlier level must not stay.
    void Load() override;
    void Clear() override;

private:
    static bool StaysOnLoad(const UnitVo& unit);

    UnitList units_;
    std::shared_ptr<UnitVo> player_;
};

}  // namespace sv
