/*
 * Keeps the upgrade table in memory and the current upgrade level in the store alone. The table
 * moves only through Save() and Load(), while the level is read and written directly on each call
 * and waits for neither. The two have separate keys, and the table's key alone decides whether
 * there is saved progress.
 */
#pragma once

#include <string_view>

#include "game/data/models/IRuntimeUpgradeModel.h"
#include "game/data/models/ISaveLoad.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// Without a save it starts from "Data/Config/CD_UpgradeConfig" and saves at once.
class RuntimeUpgradeModel : public IRuntimeUpgradeModel, public ISaveLoad, public Injectable {
public:
    static constexpr std::string_view kUpgrade = "runtime_upgrade_model";
    static constexpr std::string_view kCurrentUpgradeLevel = "upgrade_model_currentUpgradeLevel";

    Inject<ISaveStore> saveStore{this};

    std::int32_t currentUpgradeLevel() const override {
        // Reads as 0 as long as no level has been stored.
        return saveStore->Load<std::int32_t>(kCurrentUpgradeLevel, 0);
    }
    // Stores the number as given; the range is checked in GetUpgradeData(), where an index is
    // used.
    void SetCurrentUpgradeLevel(std::int32_t level) override {
        saveStore->Save(kCurrentUpgradeLevel, level);
    }
    const UpgradeConfigData* GetUpgradeData(std::int32_t index) const override;
    std::int32_t upgradeCount() const override {
        // Signed, so that GetUpgradeData() can compare it with an index that may be negative.
        return static_cast<std::int32_t>(upgradeVo_.upgradeData.size());
    }

    bool HasSavedProgress() const override { return saveStore->HasKey(kUpgrade); }
    void Save() override { saveStore->Save(kUpgrade, upgradeVo_); }
    void Load() override { upgradeVo_ = saveStore->Load(kUpgrade, UpgradeVo()); }
    void Clear() override { saveStore->DeleteKey(kUpgrade); }

protected:
    void PostConstruct() override;

private:
    UpgradeVo upgradeVo_;
};

}  // namespace sv
