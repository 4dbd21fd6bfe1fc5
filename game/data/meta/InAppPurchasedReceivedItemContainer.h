#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sv {

// What one store purchase granted, as (name, amount) pairs, for the publisher's analytics.
// Empty until the purchase command fills it.
class InAppPurchasedReceivedItemContainer {
public:
    std::vector<std::pair<std::string, std::int32_t>> itemsReceived;
    std::vector<std::pair<std::string, std::int32_t>> currenciesReceived;
};

}  // namespace sv
