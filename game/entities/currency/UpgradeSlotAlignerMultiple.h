#pragma once

#include <vector>

#include "game/entities/currency/CurrencyRootMap.h"
#include "game/entities/currency/UpgradeSlotAligner.h"

namespace sv {

// An upgrade slot with one landing root per tag type.
class UpgradeSlotAlignerMultiple : public UpgradeSlotAligner {
public:
    std::vector<CurrencyRootMap> currencyRoot;

    void AddCurrencyWithAnim(StackableCurrency& tag) override;
    // The first entry of the type, or an empty one (no root, zero scale).
    CurrencyRootMap RootOf(CurrencyType type) const;
    // Authoring aid: every root's resting scale taken from the root as it stands.
    void CaptureRestingScales();
};

}  // namespace sv
