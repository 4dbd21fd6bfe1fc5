#pragma once

#include <optional>

#include "game/data/enums/CurrencyType.h"
#include "game/data/vo/TransformVo.h"

namespace sv {

// What wallet moves need of the stacker that shows a wallet (its baseCurrencyStackerRef).
class ICurrencyStacker {
public:
    virtual ~ICurrencyStacker() = default;

    // The world pose of the item of that type that would leave next; none when it shows none.
    virtual std::optional<TransformVo> NextVisualItemPose(CurrencyType type) const = 0;
};

}  // namespace sv
