/*
 * Describes a level by its identifying strings, a required rank and its starting money. The setup
 * and the visuals are held as names, not as the records themselves.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/vo/CurrencyItemVo.h"

namespace sv {

struct LevelVo {
    // Only valid levels are played.
    bool isValid = false;
    std::string levelId;
    std::string levelName;
    std::string levelSetupName;
    std::string levelVisualName;
    std::int32_t requiredRankToFinishLevel = 0;
    std::vector<CurrencyItemVo> startingMoney;

    // A type that is not listed starts at 0. If a type is listed twice the first item wins, so
    // grey 5 followed by grey 7 gives 5.
    std::int32_t GetStartingCurrency(CurrencyType type) const {
        const auto it =
            std::find_if(startingMoney.begin(), startingMoney.end(),
                         [type](const CurrencyItemVo& item) { return item.currencyType == type; });
        return it == startingMoney.end() ? 0 : it->amount;
    }

    template <class V>
    void Visit(V& v) {
        v("isValid", isValid);
        v("levelId", levelId);
        v("levelName", levelName);
        v("levelSetupName", levelSetupName);
        v("levelVisualName", levelVisualName);
        v("requiredRankToFinishLevel", requiredRankToFinishLevel);
        v("startingMoney", startingMoney);
    }
};

}  // namespace sv
