#pragma once

#include <functional>

#include "kit/ads/Ad_Base.h"

namespace sv {

// The kit's rewarded unit. The base unit is always available and every show ends at once,
// closed and rewarded.
class Ad_Rewarded : public Ad_Base {
public:
    using Callback = std::function<void(bool)>;

    bool IsAvailable(const std::string& placementName = {}) override;
    virtual void Show(const std::string& source, Callback onClose, Callback onReward);
};

}  // namespace sv
