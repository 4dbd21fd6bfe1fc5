#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/data/vo/BuildingStatsVo.h"
#include "game/data/vo/CurrencyHolderBuildingVo.h"

namespace sv {

// A headquarters building; each building kind has its own subclass.
class HqBuildingVo : public CurrencyHolderBuildingVo {
public:
    std::int32_t orderInHq = 0;
    BuildingStatsVo buildingStatsVo;
    // Run time only.
    bool isUpgradeSlotVisible = false;
    // Objects bound by type name. Nothing in the game binds any, and an arbitrary object has
    // no stored form, so the holders live at run time only.
    std::map<std::string, std::shared_ptr<void>> customDataHolders;

    // Stores an object under its type, replacing an earlier one of the same type.
    template <class T>
    void BindData(std::shared_ptr<T> data) {
        customDataHolders[typeid(T).name()] = std::move(data);
    }
    template <class T>
    bool TryToGetData(std::shared_ptr<T>& data) const {
        const auto it = customDataHolders.find(typeid(T).name());
        data = it == customDataHolders.end() ? nullptr : std::static_pointer_cast<T>(it->second);
        return data != nullptr;
    }

    template <class V>
    void Visit(V& v) {
        CurrencyHolderBuildingVo::Visit(v);
        v("orderInHq", orderInHq);
        v("buildingStatsVo", buildingStatsVo);
        v("isUpgradeSlotVisible", isUpgradeSlotVisible, runtimeOnly);
        v("customDataHolders", customDataHolders, runtimeOnly);
    }

protected:
    // The entry of a per-level table at the building's level clamped to the table; the
    // default value for an empty table.
    template <class T>
    T AtLevelClamped(const std::vector<T>& table) const {
        return table.empty() ? T{}
                             : table[ClampedIndex(buildingStatsVo.buildingLevel, table.size())];
    }
    static std::size_t ClampedIndex(std::int32_t index, std::size_t size);
};

#define SV_HQ_BUILDING_KIND(Kind) \
    SV_RECORD_KIND(Kind, HqBuildingVo, CurrencyHolderBuildingVo, BuildingVo, BaseGameEntityVo)

SV_HQ_BUILDING_KIND(HqBuildingVo);

}  // namespace sv
