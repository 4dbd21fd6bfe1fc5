/*
 * Plays out a rewarded ad without showing one, turning the first availability check and each show
 * straight into events.
 */
#include "kit/ads/Ad_Rewarded.h"

#include "kit/analytics/MnEvents.h"

namespace sv {

bool Ad_Rewarded::IsAvailable(const std::string&) {
    if (!isAvaible) {
        isAvaible = true;
        MnEvents::OnReady_Rewarded().Raise(true);
    }
    return true;
}

void Ad_Rewarded::Show(const std::string& source, Callback onClose, Callback onReward) {
    SetSource(source);
    // Both callbacks are in place before either event is raised below.
    MnEvents::OnClose_Rewarded_Custom().Set(std::move(onClose));
    MnEvents::OnResult_Rewarded_Custom().Set(std::move(onReward));
    MnEvents::OnClose_Rewarded().Raise(true);
    MnEvents::OnResult_Rewarded().Raise(true);
}

}  // namespace sv
