/*
 * Turns one equipment definition file into a config plus the list of problems found in it. Reading
 * goes in stages: parse the JSON, fill the record, then check ids and stats, and a failure in
 * either of the first two ends the read with an empty config. The checks only add warnings, so a
 * config that reaches them is returned whole.
 */
#include "game/meta/equipment/EquipmentConfigReader.h"

#include <optional>
#include <string>

#include "game/data/config/ConfigAssetLoader.h"

namespace sv {
namespace {

// A number without a name; None is a stat that adds nothing, as the totals say when used.
bool IsKnownStat(StatBoostType stat) {
    return Enum<StatBoostType>::IsDefined(stat);
}

// `where` is the path of the enclosing stat record, so a bad base stat of the third item is
// reported at "Items[2].Base.Data.Stat".
void CheckStat(const RarityStatData& stat, const std::string& where, FileProblems& problems) {
    if (!IsKnownStat(stat.Data.Stat)) {
        problems.Warn(where + ".Data.Stat",
                      "unknown stat " + Enum<StatBoostType>::ToString(stat.Data.Stat) +
                          ", expected HealthRegen, Health, Speed, Attack, TroopHealthAura, "
                          "TroopDamageAura, TroopSpeedAura, AuraRange or Range");
    }
}

void CheckItems(const EquipmentItemConfig& config, FileProblems& problems) {
    for (std::size_t i = 0; i < config.Items.size(); ++i) {
        const ItemData& item = config.Items[i];
        const std::string where = "Items[" + std::to_string(i) + "]";
        if (item.ItemId.empty()) {
            problems.Warn(where + ".ItemId", "an item needs an id");
        }
        CheckStat(item.Base, where + ".Base", problems);
        for (std::size_t r = 0; r < item.RarityStats.size(); ++r) {
            CheckStat(item.RarityStats[r], where + ".RarityStats[" + std::to_string(r) + "]",
                      problems);
        }
    }
}

}  // namespace

EquipmentConfigRead ReadEquipmentConfig(std::string_view path) {
    EquipmentConfigRead result{{}, FileProblems(std::string(path) + ".json")};
    FileProblems& problems = result.problems;
    const std::optional<Json> json = detail::ReadConfigJson(path, problems);
    if (!json) {
        return result;
    }
    EquipmentItemConfig config;
    // The record is filled in a local, so a failure part way through leaves the returned config
    // empty rather than half read.
    if (!ReadConfigRecord(*json, config, problems)) {
        return result;
    }
    CheckItems(config, problems);
    result.config = std::move(config);
    return result;
}

}  // namespace sv
