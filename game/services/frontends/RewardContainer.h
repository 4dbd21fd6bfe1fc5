#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sv {

// What a rewarded video granted, as (name, amount) pairs; both lists stay absent until the
// creator fills them.
class RewardContainer {
public:
    using Pairs = std::optional<std::vector<std::pair<std::string, int>>>;

    Pairs itemsReceived;
    Pairs currenciesReceived;
};

}  // namespace sv
