/*
 * Runs a full-screen ad in a loop of load, show, close and reload, for interstitials and rewarded
 * ads alike. Start subscribes to the SDK and schedules the first load; the notices then arrive in
 * Handle, which updates the owning unit, logs analytics and raises the events its kind points to.
 * Show pauses the app and Close resumes it, so a show has to end in Close. Timed steps go through
 * the link, which drops them once the ad is gone.
 */
#include "kit/ads/MediationFullScreenAd.h"

#include <utility>

#include "kit/ads/MnMediationSdk.h"
#include "kit/analytics/Analytics.h"
#include "kit/core/KitLog.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"

namespace sv {
namespace {

constexpr float kReloadAfterCloseSeconds = 2.0f;
constexpr float kRetryAfterFailureSeconds = 10.0f;
constexpr float kHiddenToCloseSeconds = 1.0f;

}  // namespace

// The kind is a function-local static, so the reference an ad keeps to it stays valid; the events
// are stored as accessor functions and looked up when raised.
const MediationFullScreenKind& MediationFullScreenKind::Interstitial() {
    static const MediationFullScreenKind kind{AdFormat::Interstitial,
                                              "INTERSTITIAL",
                                              "Ad_Interstitial:IsAvailable:false",
                                              "interstitialFailedToShow",
                                              &MnEvents::OnReady_Interstitial,
                                              &MnEvents::OnStart_Interstitial,
                                              &MnEvents::OnClick_Interstitial,
                                              &MnEvents::OnClose_Interstitial};
    return kind;
}

const MediationFullScreenKind& MediationFullScreenKind::Rewarded() {
    static const MediationFullScreenKind kind{AdFormat::Rewarded,
                                              "REWARDED",
                                              "Ad_Rewarded:IsAvailable:false",
                                              "rewardedFailedToShow",
                                              &MnEvents::OnReady_Rewarded,
                                              &MnEvents::OnStart_Rewarded,
                                              &MnEvents::OnClick_Rewarded,
                                              &MnEvents::OnClose_Rewarded};
    return kind;
}

MediationFullScreenAd::MediationFullScreenAd(Ad_Base& unit, const MediationFullScreenKind& kind,
                                             std::shared_ptr<IMediationSdk> sdk,
                                             std::string adUnitIdentifier)
    : unit_(unit), kind_(kind), link_(std::move(sdk), kind.format, std::move(adUnitIdentifier)) {
    // link_ is the last member and already built here, so Start can use it even if it runs at
    // once.
    link_.OnMainThread([this] { Start(); });
}

void MediationFullScreenAd::Start() {
    unit_.SetAdType(kind_.adType);
    // Subscribed before the first load is scheduled, so that the load's outcome is heard.
    link_.Subscribe([this](const MediationNotification& notification) { Handle(notification); });
    // The first load waits a random time between 1 and 2 seconds.
    Load(KitServices::random().Range(1.0f, 2.0f));
}

// Besides answering, this stores the state in the unit and raises the ready event when it changes:
// going from false to true raises once, and asking again raises nothing. Until a load has been
// requested the answer is false without asking the SDK.
bool MediationFullScreenAd::IsAvailable() {
    if (!link_.HasIdentifier()) {
        return false;
    }
    const bool available = unit_.hasRequested && link_.sdk().IsAdReady(kind_.format, link_.id());
    if (available != unit_.isAvaible) {
        unit_.isAvaible = available;
        kind_.onReady().Raise(available);
    }
    return available;
}

void MediationFullScreenAd::Load(float delaySeconds) {
    link_.After(delaySeconds, [this] {
        // Checked after the wait, because an overlapping load may have made an ad ready in the
        // meantime.
        if (IsAvailable() || !link_.HasIdentifier()) {
            return;
        }
        link_.sdk().LoadAd(kind_.format, link_.id());
        unit_.hasRequested = true;
    });
}

void MediationFullScreenAd::Show(const std::string& source) {
    // Paused before availability is known; both the failure path below and the later notices undo
    // it through Close.
    VantrellApp::SetPause(true);
    unit_.SetSource(source);
    if (IsAvailable()) {
        Analytics::LogAdWillDisplay(unit_.AdType(), unit_.Source(), unit_.Network());
        // Source() is passed and not the argument, since the unit turns an empty source into
        // "default".
        link_.sdk().ShowAd(kind_.format, link_.id(), unit_.Source());
        return;
    }
    KitLog::Warning(kind_.unavailableWarning);
    // A zero delay runs inline, so rewarded listeners get the false result first and then the
    // close, both before Show returns.
    if (rewarded()) {
        ReportResult(false, 0.0f);
    }
    Close(false, 0.0f);
}

void MediationFullScreenAd::TakeFormat(const MediationNotification& notification) {
    // Without info the earlier type stays, and the unit also ignores an empty format, so the type
    // from the kind survives.
    if (notification.info) {
        unit_.SetAdType(notification.info->adFormat);
    }
}

void MediationFullScreenAd::Handle(const MediationNotification& notification) {
    const std::string& id = link_.id();
    switch (notification.notice) {
        case MediationNotice::Loaded:
            TakeFormat(notification);
            if (notification.info) {
                unit_.SetNetwork(notification.info->networkName);
            }
            // Called for its side effect: it raises the ready event if the ad has just become
            // available.
            IsAvailable();
            break;
        case MediationNotice::LoadFailed:
            KitLog::Warning("OnAdLoadFailedEvent:" + id + " " + notification.error.message);
            IsAvailable();
            // Each failure schedules another try 10 seconds later, with no limit on the number of
            // tries.
            Load(kRetryAfterFailureSeconds);
            break;
        case MediationNotice::Displayed:
            TakeFormat(notification);
            if (notification.info) {
                unit_.SetNetwork(notification.info->networkName);
            }
            Analytics::LogAdStarted(unit_.AdType(), unit_.Source(), unit_.Network(),
                                    notification.info ? notification.info->revenue : 0.0);
            kind_.onStart().Raise();
            break;
        case MediationNotice::DisplayFailed:
            KitLog::Warning("OnAdDisplayFailedEvent:" + id + " " + unit_.AdType() + " " +
                            notification.error.message);
            // Code 3 for unit "abc" gives the reason "errorCode: 3 adUnitId: abc".
            Analytics::LogEvent(kind_.failedToShowEvent,
                                AnalyticsParams{{"reason", "errorCode: " +
                                                               std::to_string(notification.error.code) +
                                                               " adUnitId: " + id}});
            Close(false, 0.0f);
            break;
        case MediationNotice::Hidden:
            // A rewarded ad is logged as displayed when its reward arrives, so logging it here too
            // would count it twice.
            if (!rewarded()) {
                TakeFormat(notification);
                Analytics::LogAdDisplayed(unit_.AdType(), unit_.Source());
            }
            // The app stays paused for one more second; a reward handled within that time still
            // raises its result before the close.
            Close(true, kHiddenToCloseSeconds);
            break;
        case MediationNotice::RewardReceived:
            TakeFormat(notification);
            Analytics::LogAdDisplayed(unit_.AdType(), unit_.Source());
            ReportResult(true, 0.0f);
            break;
        case MediationNotice::Clicked:
            kind_.onClick().Raise();
            break;
        case MediationNotice::RevenuePaid:
            MnMediationSdk::OnAdRevenuePaidEvent(unit_.AdType(), notification.info);
            break;
        case MediationNotice::Expanded:
        case MediationNotice::Collapsed:
            break;
    }
}

void MediationFullScreenAd::Close(bool result, float delaySeconds) {
    // The app is resumed and availability refreshed before the close event, so its listeners see
    // the current state. After a Hidden notice the close comes at 1 second and the reload at about
    // 3 seconds.
    link_.After(delaySeconds, [this, result] {
        VantrellApp::SetPause(false);
        IsAvailable();
        kind_.onClose().Raise(result);
        Load(kReloadAfterCloseSeconds);
    });
}

void MediationFullScreenAd::ReportResult(bool result, float delaySeconds) {
    // Captures just the result, not the ad, and raises the rewarded event directly, so callers
    // must use it for rewarded ads alone.
    link_.After(delaySeconds, [result] { MnEvents::OnResult_Rewarded().Raise(result); });
}

}  // namespace sv
