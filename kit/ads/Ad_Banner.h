#pragma once

#include <optional>

#include "kit/ads/AdViewPosition.h"
#include "kit/ads/Ad_Base.h"

namespace sv {

// The kit's banner unit; the base unit shows nothing.
class Ad_Banner : public Ad_Base {
public:
    virtual void Init(bool /*show*/, AdViewPosition /*position*/) {}
    virtual void Show(AdViewPosition /*position*/, std::optional<float> /*delaySeconds*/ = {}) {}
    virtual void Hide(std::optional<float> /*delaySeconds*/ = {}) {}

    void SetVisibility(bool visible, AdViewPosition position,
                       std::optional<float> delaySeconds = {}) {
        if (visible) {
            Show(position, delaySeconds);
        } else {
            Hide(delaySeconds);
        }
    }
};

}  // namespace sv
