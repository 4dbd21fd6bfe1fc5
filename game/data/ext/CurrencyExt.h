#pragma once

#include <cstdint>

#include "game/data/enums/CurrencySource.h"
#include "game/data/enums/CurrencyType.h"
#include "game/data/vo/CurrencyVo.h"

namespace sv {

class GameplaySignals;
class ICurrencyStacker;

// Tags moving between wallets, with the pose they fly in from.
class CurrencyExt {
public:
    // Adds to `destination`, then spends from `source`. True when both wallets are shown by
    // stackers (the tags fly from the source stacker's next item); false, with the empty pose,
    // otherwise.
    static bool VisualTransaction(CurrencyVo& source, CurrencyVo& destination, CurrencyType type,
                                  std::int32_t amount, CurrencySource currencySource);
    // One step of the exchange building: a yellow tag flies from the wallet's stacker to the
    // exchange and a grey one comes back.
    static void ExchangeTransaction(CurrencyVo& wallet, const TransformVo& exchangeDestination,
                                    const TransformVo& exchangeSource, GameplaySignals& signals);

    // The stacker that shows the wallet, or null.
    static const ICurrencyStacker* StackerOf(const CurrencyVo& wallet);
};

}  // namespace sv
