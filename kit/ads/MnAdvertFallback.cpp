/*
 * Sets hasInit before asking for tracking, so a repeated Init ends without a second request.
 */
#include "kit/ads/MnAdvertFallback.h"

#include "kit/ads/MnTracking.h"
#include "kit/core/ExtTask.h"

namespace sv {

Task<> MnAdvertFallback::Init() {
    if (hasInit) {
        co_return;
    }
    hasInit = true;
    MnTracking::RequestAuthorizationTracking();
    co_await ExtTask::WaitInstant();
}

}  // namespace sv
