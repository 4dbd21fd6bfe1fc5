/*
 * Reads the equipment files afresh and gathers their problems as lines, adding a check no single
 * file can make: an id used by two files. Files are visited in registration order, which is why
 * the later one is said to win.
 */
#include "game/meta/equipment/EquipmentDataCheck.h"

#include <map>

#include "game/meta/equipment/EquipmentConfigReader.h"
#include "game/meta/equipment/EquipmentData.h"

namespace sv {

std::vector<std::string> CheckEquipmentData() {
    ConfigProblems::Collector collector;
    std::map<std::string, std::string> fileOfId;
    for (const EquipmentType slot : EquipmentData::kFileSlots) {
        EquipmentConfigRead read = ReadEquipmentConfig(EquipmentData::PathOf(slot));
        const std::vector<ItemData>& items = read.config.Items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].ItemId.empty()) {
                continue;
            }
            // emplace keeps the first file of an id. With an id in helmet and boots, the warning
            // goes to boots and names helmet; a repeat within one file passes without one.
            const auto [first, added] = fileOfId.emplace(items[i].ItemId, read.problems.file());
            if (!added && first->second != read.problems.file()) {
                read.problems.Warn("Items[" + std::to_string(i) + "].ItemId",
                                   "\"" + items[i].ItemId + "\" is also in " + first->second +
                                       "; this file's slot wins");
            }
        }
        read.problems.ReportAll();
    }
    return collector.lines();
}

}  // namespace sv
