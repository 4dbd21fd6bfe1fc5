/*
 * Keeps a banner in the SDK in step with the latest Show or Hide. Show records the wish, creates
 * the banner on first use and then displays it, at once or after a delay; Hide keeps the banner
 * and stops its refresh. SDK notices come back through the link on the main thread, where they
 * become kit events or trigger another load.
 */
#include "kit/ads/Ad_MediationBanner.h"

#include <utility>

#include "kit/ads/MnMediationSdk.h"
#include "kit/analytics/MnEvents.h"
#include "kit/core/KitLog.h"

namespace sv {
namespace {

constexpr float kReloadAfterExpandSeconds = 2.0f;
constexpr float kRetryAfterFailureSeconds = 10.0f;

// The number is passed on unchanged, so both enums must number the positions alike; a value such
// as 12 becomes BottomCenter, 7.
MediationBannerPosition ToSdk(AdViewPosition position) {
    return static_cast<MediationBannerPosition>(ValidAdViewPosition(static_cast<int>(position)));
}

}  // namespace

Ad_MediationBanner::Ad_MediationBanner(std::shared_ptr<IMediationSdk> sdk,
                                       std::string adUnitIdentifier)
    : link_(std::move(sdk), AdFormat::Banner, std::move(adUnitIdentifier)) {
    link_.OnMainThread([this] {
        SetAdType("BANNER");
        link_.Subscribe([this](const MediationNotification& n) { Handle(n); });
        // The notice's own flag is ignored: the last wish is replayed without delay, which also
        // drops a delayed Show or Hide still waiting.
        link_.SubscribeConsentNotice([this](bool) {
            if (shouldBeVisible_) {
                Show(position_);
            } else {
                Hide();
            }
        });
    });
}

void Ad_MediationBanner::Init(bool, AdViewPosition) {
    // The banner is created once. Without an identifier initialised_ stays false, and the action
    // queued by Show then does nothing.
    if (initialised_ || !link_.HasIdentifier()) {
        return;
    }
    initialised_ = true;
    // Uses position_ and not the argument, so Show has to store the position before it calls Init.
    link_.sdk().CreateBanner(link_.id(), ToSdk(position_));
    link_.sdk().SetBannerBackgroundColor(link_.id(), Color::clear());
    link_.sdk().LoadBanner(link_.id());
}

void Ad_MediationBanner::AfterLatest(std::optional<float> delaySeconds,
                                     std::function<void()> action) {
    // Suppose Show waits 5 seconds as request 1 and Hide follows as request 2: when the wait ends,
    // 1 no longer equals 2 and the banner stays hidden.
    const std::uint64_t request = ++request_;
    link_.After(delaySeconds.value_or(0.0f), [this, request, action = std::move(action)] {
        if (request == request_) {
            action();
        }
    });
}

void Ad_MediationBanner::Show(AdViewPosition position, std::optional<float> delaySeconds) {
    shouldBeVisible_ = true;
    position_ = position;
    Init(true, position);
    AfterLatest(delaySeconds, [this] {
        if (!initialised_) {
            return;
        }
        link_.sdk().ShowBanner(link_.id());
        link_.sdk().StartBannerAutoRefresh(link_.id());
        // An existing banner still has the position of an earlier Show, so it is moved here.
        link_.sdk().UpdateBannerPosition(link_.id(), ToSdk(position_));
    });
}

void Ad_MediationBanner::Hide(std::optional<float> delaySeconds) {
    shouldBeVisible_ = false;
    if (!initialised_) {
        // There is nothing to hide yet, but the new number still cancels a Show that is waiting.
        ++request_;
        return;
    }
    AfterLatest(delaySeconds, [this] {
        link_.sdk().HideBanner(link_.id());
        link_.sdk().StopBannerAutoRefresh(link_.id());
    });
}

void Ad_MediationBanner::LoadAfter(float seconds) {
    // Not tied to request_, so a later Show or Hide doesn't cancel the load.
    link_.After(seconds, [this] { link_.sdk().LoadBanner(link_.id()); });
}

void Ad_MediationBanner::Handle(const MediationNotification& notification) {
    switch (notification.notice) {
        case MediationNotice::Expanded:
            LoadAfter(kReloadAfterExpandSeconds);
            MnEvents::OnVisible_Banner().Raise(true);
            break;
        case MediationNotice::Collapsed:
            MnEvents::OnVisible_Banner().Raise(false);
            break;
        case MediationNotice::LoadFailed:
            KitLog::Warning("OnAdLoadFailedEvent:" + link_.id() + " " + notification.error.message);
            LoadAfter(kRetryAfterFailureSeconds);
            break;
        case MediationNotice::Clicked:
            MnEvents::OnClick_Banner().Raise();
            break;
        case MediationNotice::RevenuePaid:
            MnMediationSdk::OnAdRevenuePaidEvent(AdType(), notification.info);
            break;
        default:
            break;
    }
}

}  // namespace sv
