/*
 * Fills the upgrade table at start, from the save or else from the configuration, and gives access
 * to its rows by checked index.
 */
#include "game/data/models/RuntimeUpgradeModel.h"

#include "game/data/config/CD_UpgradeConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace sv {

const UpgradeConfigData* RuntimeUpgradeModel::GetUpgradeData(std::int32_t index) const {
    if (index < 0 || index >= upgradeCount()) {
        return nullptr;
    }
    // Points into upgradeVo_, so it should not be kept across a Load(), which replaces the table.
    return &upgradeVo_.upgradeData[static_cast<std::size_t>(index)];
}

void RuntimeUpgradeModel::PostConstruct() {
    // The save wins, so a table changed in the configuration does not reach a player who already
    // has one stored.
    if (HasSavedProgress()) {
        Load();
        return;
    }
    const auto* config = Resources::Load<CD_UpgradeConfig>(CD_UpgradeConfig::kPath);
    if (config == nullptr) {
        Debug::LogError(std::string("Upgrade model: no \"") + CD_UpgradeConfig::kPath + "\"");
        return;
    }
    upgradeVo_ = config->upgradeVo;
    // Writes the level under its own key at once; the Save() after it covers only the table.
    SetCurrentUpgradeLevel(config->startUpgradeLevel);
    Save();
}

}  // namespace sv
