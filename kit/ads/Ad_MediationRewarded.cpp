/*
 * Hands the rewarded unit's work to ad_, built with the rewarded kind; the unit itself just stores
 * the two callbacks.
 */
#include "kit/ads/Ad_MediationRewarded.h"

#include <utility>

namespace sv {

Ad_MediationRewarded::Ad_MediationRewarded(std::shared_ptr<IMediationSdk> sdk,
                                           std::string adUnitIdentifier)
    : ad_(*this, MediationFullScreenKind::Rewarded(), std::move(sdk),
          std::move(adUnitIdentifier)) {}

bool Ad_MediationRewarded::IsAvailable(const std::string&) {
    return ad_.IsAvailable();
}

void Ad_MediationRewarded::Show(const std::string& source, Callback onClose, Callback onReward) {
    // Both are set before the show, because an unavailable ad raises result and close within
    // ad_.Show.
    MnEvents::OnClose_Rewarded_Custom().Set(std::move(onClose));
    MnEvents::OnResult_Rewarded_Custom().Set(std::move(onReward));
    ad_.Show(source);
}

}  // namespace sv
