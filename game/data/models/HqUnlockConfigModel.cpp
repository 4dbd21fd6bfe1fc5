/*
 * Looks up unlock rules by building placement name with a linear search, so the first match wins.
 */
#include "game/data/models/HqUnlockConfigModel.h"

#include "game/data/models/ConfigAsset.h"

namespace sv {

namespace {
// Static, because the getter returns a reference to it.
const std::vector<UnlockConfig> kNoRules;
}  // namespace

void HqUnlockConfigModel::PostConstruct() {
    config_ = LoadConfigAsset<CD_HqUnlockConfig>();
}

UnlockConfig HqUnlockConfigModel::GetRequirements(std::string_view name) {
    for (const UnlockConfig& rule : GetAllRequirements()) {
        if (rule.referencedBuildingPlacementName == name) {
            return rule;
        }
    }
    // An unknown name gives a default-built rule, not an error.
    return {};
}

const std::vector<UnlockConfig>& HqUnlockConfigModel::GetAllRequirements() {
    return config_ ? config_->unlockConfig : kNoRules;
}

}  // namespace sv
