/*
 * Adds two stored progress flags, dropped and opened, to a building that holds a wallet. Both
 * start false, and nothing here ties one to the other.
 */
#pragma once

#include "game/data/vo/CurrencyHolderBuildingVo.h"

namespace sv {

class DropBoxBuildingVo : public CurrencyHolderBuildingVo {
public:
    bool hasDropped = false;
    bool hasOpened = false;

    template <class V>
    void Visit(V& v) {
        CurrencyHolderBuildingVo::Visit(v);
        v("hasDropped", hasDropped);
        v("hasOpened", hasOpened);
    }
};

SV_RECORD_KIND(DropBoxBuildingVo, CurrencyHolderBuildingVo, BuildingVo, BaseGameEntityVo);

}  // namespace sv
