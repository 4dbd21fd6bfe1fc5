#pragma once

#include <memory>
#include <string>

#include "kit/ads/Ad_Base.h"
#include "kit/ads/MediationUnitLink.h"
#include "kit/analytics/MnEvents.h"

namespace sv {

// What tells a mediation-backed interstitial from a rewarded unit.
struct MediationFullScreenKind {
    AdFormat format;
    const char* adType;
    const char* unavailableWarning;
    const char* failedToShowEvent;
    MnEvent<bool>& (*onReady)();
    MnEvent<>& (*onStart)();
    MnEvent<>& (*onClick)();
    MnEvent<bool>& (*onClose)();

    static const MediationFullScreenKind& Interstitial();
    static const MediationFullScreenKind& Rewarded();
};

// The life of a full-screen mediation ad for the unit that owns it: loads, availability,
// the show with its pause, the SDK's notifications and the close that raises the kit's ad
// events.
class MediationFullScreenAd {
public:
    MediationFullScreenAd(Ad_Base& unit, const MediationFullScreenKind& kind,
                          std::shared_ptr<IMediationSdk> sdk, std::string adUnitIdentifier);

    bool IsAvailable();
    void Load(float delaySeconds);
    // After the unit stored its one-shot callbacks.
    void Show(const std::string& source);

private:
    bool rewarded() const { return kind_.format == AdFormat::Rewarded; }
    void Start();
    void Handle(const MediationNotification& notification);
    void TakeFormat(const MediationNotification& notification);
    void Close(bool result, float delaySeconds);
    void ReportResult(bool result, float delaySeconds);

    Ad_Base& unit_;
    const MediationFullScreenKind& kind_;
    MediationUnitLink link_;
};

}  // namespace sv
