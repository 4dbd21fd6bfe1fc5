#pragma once

#include <functional>

namespace sv {

// Stands in for the platform's tracking-authorisation request: always granted at once.
class MnTracking {
public:
    static std::function<void(bool)>& OnRequestAuthorizationTrackingComplete();
    static void RequestAuthorizationTracking();
    static void SetAdvertiserTracking(bool granted);
    static void Reset();
};

}  // namespace sv
