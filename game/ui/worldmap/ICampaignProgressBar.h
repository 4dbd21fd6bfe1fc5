#pragma once

#include <cstdint>
#include <string>

namespace sv {

// What the planet tells the lobby's campaign bar: which area of how many, its name, the world.
class ICampaignProgressBar {
public:
    virtual ~ICampaignProgressBar() = default;
    virtual void SetProgress(std::int32_t areaIdx, std::int32_t areaCount,
                             const std::string& areaName, std::int32_t worldIdx) = 0;
};

}  // namespace sv
