/*
 * Answers a tracking request inside the call by passing true to one replaceable handler, which
 * must therefore be set before the request.
 */
#include "kit/ads/MnTracking.h"

namespace sv {

std::function<void(bool)>& MnTracking::OnRequestAuthorizationTrackingComplete() {
    static std::function<void(bool)> handler = [](bool) {};
    return handler;
}

void MnTracking::RequestAuthorizationTracking() {
    OnRequestAuthorizationTrackingComplete()(true);
}

void MnTracking::SetAdvertiserTracking(bool) {}

void MnTracking::Reset() {
    OnRequestAuthorizationTrackingComplete() = [](bool) {};
}

}  // namespace sv
