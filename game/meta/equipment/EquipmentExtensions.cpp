/*
 * Keeps a process-wide table from item id to equipment slot. Start-up fills it through
 * UpdateDictionary and lookups read it, so a lookup made before that logs an error and yields
 * None.
 */
#include "game/meta/equipment/EquipmentExtensions.h"

#include <fmt/format.h>

#include <string>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerLoop.h"

namespace sv {
namespace {

// The table is built and its clearing callback registered once, on first use. The callback calls
// this accessor again, so it must not run until the initialiser has returned.
std::unordered_map<std::string, EquipmentType>& EquipmentTypes() {
    static std::unordered_map<std::string, EquipmentType> table = [] {
        PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::Tasks, "EquipmentExtensions", {},
                              [] { EquipmentTypes().clear(); });
        return std::unordered_map<std::string, EquipmentType>();
    }();
    return table;
}

}  // namespace

void EquipmentExtensions::UpdateDictionary(const std::vector<ItemData>& items) {
    auto& table = EquipmentTypes();
    for (const ItemData& item : items) {
        table[item.ItemId] = item.Type;
    }
}

EquipmentType EquipmentExtensions::GetEquipmentTypeFromId(const StringHash& id) {
    const auto& table = EquipmentTypes();
    if (const auto it = table.find(id.ToString()); it != table.end()) {
        return it->second;
    }
    Debug::LogError(fmt::format("Couldn't find Equipment Type, statically {0}", id.ToString()));
    return EquipmentType::None;
}

}  // namespace sv
