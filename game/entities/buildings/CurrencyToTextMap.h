#pragma once

#include <optional>
#include <vector>

#include "game/data/enums/CurrencyType.h"
#include "game/data/vo/CurrencyItemVo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/effects/TextLabel.h"

namespace sv {

// The label that shows the tags of one type still missing.
struct CurrencyToTextMap {
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
    Ref<TextLabel> textMeshPro;

    // Each item's amount goes to the first label of its type; types without a label are
    // skipped and labels of types not listed keep their text.
    static void WriteItems(const std::optional<std::vector<CurrencyItemVo>>& items,
                           const std::vector<CurrencyToTextMap>& labels);
};

}  // namespace sv
