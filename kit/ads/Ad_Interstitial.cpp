/*
 * Plays out an interstitial without showing one, turning the first availability check and each
 * show straight into events.
 */
#include "kit/ads/Ad_Interstitial.h"

#include "kit/analytics/MnEvents.h"

namespace sv {

bool Ad_Interstitial::IsAvailable(const std::string&) {
    if (!isAvaible) {
        isAvaible = true;
        MnEvents::OnReady_Interstitial().Raise(true);
    }
    return true;
}

void Ad_Interstitial::Show(const std::string& source, Callback onClose) {
    SetSource(source);
    // Stored first, because the close is raised on the next line.
    MnEvents::OnClose_Interstitial_Custom().Set(std::move(onClose));
    MnEvents::OnClose_Interstitial().Raise(true);
}

}  // namespace sv
