#pragma once

#include <cstdint>

#include "game/data/enums/CurrencySource.h"
#include "game/data/enums/CurrencyType.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// One tag entered or left the player's wallet.
struct PlayerCurrencyChangeArgs {
    CurrencySource currencySource = CurrencySource::NOT_SPECIFIED;
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    std::int32_t newAmount = 0;  // the wallet's amount of that type after the change
    bool isSpend = false;
};

template <>
struct IsValueKind<PlayerCurrencyChangeArgs> : std::true_type {};

}  // namespace sv
