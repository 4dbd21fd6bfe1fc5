#pragma once

#include "kit/ads/Ad_Base.h"

namespace sv {

// The kit's offerwall unit: available, and showing it does nothing.
class Ad_Offerwall : public Ad_Base {
public:
    bool IsAvailable(const std::string& /*placementName*/ = {}) override {
        isAvaible = true;
        return true;
    }
    virtual void Show() {}
};

}  // namespace sv
