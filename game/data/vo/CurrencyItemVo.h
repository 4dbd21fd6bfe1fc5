/*
 * Pairs a currency type with a signed amount, the element from which wallets, prices and starting
 * money are built.
 */
#pragma once

#include <cstdint>

#include "game/data/enums/CurrencyType.h"

namespace sv {

struct CurrencyItemVo {
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    std::int32_t amount = 0;

    bool operator==(const CurrencyItemVo&) const = default;

    template <class V>
    void Visit(V& v) {
        v("currencyType", currencyType);
        v("amount", amount);
    }
};

}  // namespace sv
