/*
 * Writes item amounts into labels by matching currency types; without a list the labels stay as
 * they are.
 */
#include "game/entities/buildings/CurrencyToTextMap.h"

#include <algorithm>
#include <string>

namespace sv {

void CurrencyToTextMap::WriteItems(const std::optional<std::vector<CurrencyItemVo>>& items,
                                   const std::vector<CurrencyToTextMap>& labels) {
    if (!items) {
        return;
    }
    // When a type is listed twice, the later amount overwrites the earlier one in the same label.
    for (const CurrencyItemVo& item : *items) {
        const auto label = std::find_if(labels.begin(), labels.end(), [&](const auto& map) {
            return map.currencyType == item.currencyType;
        });
        if (label != labels.end() && label->textMeshPro) {
            label->textMeshPro->text = std::to_string(item.amount);
        }
    }
}

}  // namespace sv
