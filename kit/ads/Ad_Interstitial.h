#pragma once

#include <functional>

#include "kit/ads/Ad_Base.h"

namespace sv {

// The kit's interstitial unit. The base unit has no network behind it: it is always
// available and every show closes at once as shown.
class Ad_Interstitial : public Ad_Base {
public:
    using Callback = std::function<void(bool)>;

    bool IsAvailable(const std::string& placementName = {}) override;
    virtual void Show(const std::string& source, Callback onClose);
};

}  // namespace sv
