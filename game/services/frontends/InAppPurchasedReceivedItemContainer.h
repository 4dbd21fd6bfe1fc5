#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sv {

// What one store purchase granted, as (name, amount) pairs; both lists stay absent until the
// purchase command fills them.
class InAppPurchasedReceivedItemContainer {
public:
    using Pairs = std::optional<std::vector<std::pair<std::string, int>>>;

    Pairs itemsReceived;
    Pairs currenciesReceived;
};

}  // namespace sv
