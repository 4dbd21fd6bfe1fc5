/*
 * Connects the interstitial and rewarded units to the shared full-screen ad logic. Each unit
 * passes itself and its kind to ad_, stores the caller's one-shot callbacks, then lets ad_ run the
 * show and raise the events.
 */
#include <utility>

#include "kit/ads/Ad_MediationInterstitial.h"
#include "kit/ads/Ad_MediationRewarded.h"

namespace sv {

Ad_MediationInterstitial::Ad_MediationInterstitial(std::shared_ptr<IMediationSdk> sdk,
                                                   std::string adUnitIdentifier)
    : ad_(*this, MediationFullScreenKind::Interstitial(), std::move(sdk),
          std::move(adUnitIdentifier)) {}

bool Ad_MediationInterstitial::IsAvailable(const std::string&) {
    return ad_.IsAvailable();
}

void Ad_MediationInterstitial::Show(const std::string& source, Callback onClose) {
    // Must precede ad_.Show, which can raise the close before it returns when no ad is ready.
    MnEvents::OnClose_Interstitial_Custom().Set(std::move(onClose));
    ad_.Show(source);
}

Ad_MediationRewarded::Ad_MediationRewarded(std::shared_ptr<IMediationSdk> sdk,
                                           std::string adUnitIdentifier)
    : ad_(*this, MediationFullScreenKind::Rewarded(), std::move(sdk),
          std::move(adUnitIdentifier)) {}

bool Ad_MediationRewarded::IsAvailable(const std::string&) {
    return ad_.IsAvailable();
}

void Ad_MediationRewarded::Show(const std::string& source, Callback onClose, Callback onReward) {
    // Both callbacks are set before the show, since an unavailable ad reports its failed result
    // and its close immediately.
    MnEvents::OnClose_Rewarded_Custom().Set(std::move(onClose));
    MnEvents::OnResult_Rewarded_Custom().Set(std::move(onReward));
    ad_.Show(source);
}

}  // namespace sv
