/*
 * Hands the interstitial unit's work to ad_, built with the interstitial kind; the unit itself
 * just stores the close callback.
 */
#include "kit/ads/Ad_MediationInterstitial.h"

#include <utility>

namespace sv {

Ad_MediationInterstitial::Ad_MediationInterstitial(std::shared_ptr<IMediationSdk> sdk,
                                                   std::string adUnitIdentifier)
    : ad_(*this, MediationFullScreenKind::Interstitial(), std::move(sdk),
          std::move(adUnitIdentifier)) {}

bool Ad_MediationInterstitial::IsAvailable(const std::string&) {
    return ad_.IsAvailable();
}

void Ad_MediationInterstitial::Show(const std::string& source, Callback onClose) {
    // Set before the show, because an unavailable ad closes within ad_.Show.
    MnEvents::OnClose_Interstitial_Custom().Set(std::move(onClose));
    ad_.Show(source);
}

}  // namespace sv
