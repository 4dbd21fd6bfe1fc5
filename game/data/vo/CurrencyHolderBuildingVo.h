/*
 * Gives a building a wallet of its own, visited after the inherited fields. The kind declaration
 * names both ancestors, nearest first.
 */
#pragma once

#include "game/data/vo/BuildingVo.h"
#include "game/data/vo/CurrencyVo.h"

namespace sv {

class CurrencyHolderBuildingVo : public BuildingVo {
public:
    // The building's wallet.
    CurrencyVo currencyVo;

    template <class V>
    void Visit(V& v) {
        BuildingVo::Visit(v);
        v("currencyVo", currencyVo);
    }
};

SV_RECORD_KIND(CurrencyHolderBuildingVo, BuildingVo, BaseGameEntityVo);

}  // namespace sv
