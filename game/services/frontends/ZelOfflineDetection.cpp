/*
 * Passes each call to TarnOfflineDetectionCloudflare and keeps no state, so tokens are the
 * monitor's own and go back to the Remove method that matches their Add.
 */
#include "game/services/frontends/ZelOfflineDetection.h"

#include "game/services/frontends/TarnOfflineDetectionCloudflare.h"

namespace sv {

bool ZelOfflineDetection::ConnectionLost() {
    return TarnOfflineDetectionCloudflare::connectionLost();
}

int ZelOfflineDetection::AddOnConnectionLost(std::function<void()> listener) {
    return TarnOfflineDetectionCloudflare::AddOnConnectionLost(std::move(listener));
}

void ZelOfflineDetection::RemoveOnConnectionLost(int token) {
    TarnOfflineDetectionCloudflare::RemoveOnConnectionLost(token);
}

int ZelOfflineDetection::AddOnConnectionRestored(std::function<void()> listener) {
    return TarnOfflineDetectionCloudflare::AddOnConnectionRestored(std::move(listener));
}

void ZelOfflineDetection::RemoveOnConnectionRestored(int token) {
    TarnOfflineDetectionCloudflare::RemoveOnConnectionRestored(token);
}

void ZelOfflineDetection::Start() {
    // The token is dropped, so this listener stays until the engine reset; calling again adds
    // another but starts no second loop.
    AddOnConnectionLost([] {});
}

}  // namespace sv
