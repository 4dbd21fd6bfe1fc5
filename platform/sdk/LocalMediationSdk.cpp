/*
 * Answers ad requests through notifications: the calls return at once, and outcomes are raised by
 * Notify from actions that Later puts on the shared scheduler. Full-screen units and banners live
 * in separate maps keyed by ad unit identifier, with entries made on first use. A full-screen ad
 * goes from LoadAd to ShowAd to FinishShow, and showing_ allows one at a time. Nothing reloads by
 * itself, so the caller must ask for a load after each show or failed load.
 */
#include "platform/sdk/LocalMediationSdk.h"

#include <utility>

#include "platform/engine/ScreenCover.h"
#include "platform/sdk/Sdk.h"

namespace sv {
namespace {

const char* FormatText(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
    }
    return "BANNER";
}

}  // namespace

LocalMediationSdk::LocalMediationSdk() : LocalMediationSdk(Options{}) {}

LocalMediationSdk::LocalMediationSdk(Options options) : options_(options) {}

// Lifts the static cover if a show is still running, since it would otherwise outlast this object.
LocalMediationSdk::~LocalMediationSdk() {
    if (showing_) {
        ScreenCover::Set(false);
    }
}

// Registers the action under owner(), which ties it to lifetime_. The delayed actions here capture
// this, so new ones should go through Later as well.
void LocalMediationSdk::Later(double seconds, std::function<void()> action) {
    Sdk::scheduler().After(seconds, owner(), std::move(action));
}

void LocalMediationSdk::Initialize(std::function<void()> onInitialized) {
    if (initialized_) {
        Later(0.0, std::move(onInitialized));
        return;
    }
    waitingForInit_.push_back(std::move(onInitialized));
    // The callback is queued before this check, so a call made 0.2 seconds into a default start is
    // answered with the first one at 0.5.
    if (initializing_) {
        return;
    }
    initializing_ = true;
    Later(options_.initSeconds, [this] {
        // Both flags change before the callbacks run, so a LoadAd made from one of them is
        // accepted.
        initialized_ = true;
        initializing_ = false;
        for (auto& waiting : std::exchange(waitingForInit_, {})) {
            if (waiting) {
                waiting();
            }
        }
    });
}

int LocalMediationSdk::AddListener(AdFormat format, Listener listener) {
    // One event carries all formats, and this wrapper passes on only the matching ones. The token
    // belongs to the wrapper, and an empty listener is accepted but hears nothing.
    return notifications_.Add(
        [format, listener = std::move(listener)](const MediationNotification& notification) {
            if (notification.format == format && listener) {
                listener(notification);
            }
        });
}

void LocalMediationSdk::RemoveListener(int token) {
    notifications_.Remove(token);
}

int LocalMediationSdk::AddConsentNoticeListener(ConsentNoticeListener listener) {
    return consent_.Add(std::move(listener));
}

MediationAdInfo LocalMediationSdk::InfoOf(AdFormat format,
                                          const std::string& adUnitIdentifier) const {
    double revenue = options_.bannerRevenue;
    if (format == AdFormat::Interstitial) {
        revenue = options_.interstitialRevenue;
    } else if (format == AdFormat::Rewarded) {
        revenue = options_.rewardedRevenue;
    }
    return {adUnitIdentifier, kNetworkName, FormatText(format), revenue};
}

void LocalMediationSdk::Notify(MediationNotice notice, AdFormat format,
                               const std::string& adUnitIdentifier, MediationError error) {
    MediationNotification notification{notice, format, adUnitIdentifier, {}, std::move(error)};
    // A failed load has no ad to describe, so its info stays at the defaults. A failed display
    // carries both the info and the error.
    if (notice != MediationNotice::LoadFailed) {
        notification.info = InfoOf(format, adUnitIdentifier);
    }
    notifications_.Raise(notification);
}

bool LocalMediationSdk::FillOf(AdFormat format) const {
    const auto found = fill_.find(format);
    // A format no script has set counts as filled.
    return found == fill_.end() || found->second;
}

void LocalMediationSdk::SetFill(AdFormat format, bool fill) {
    fill_[format] = fill;
}

double LocalMediationSdk::LengthOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
}

void LocalMediationSdk::LoadAd(AdFormat format, const std::string& adUnitIdentifier) {
    Unit& unit = units_[adUnitIdentifier];
    // Counted before the guard, so LoadRequests includes ignored calls: three calls in a row count
    // 3 but start one load and bring one answer.
    ++unit.loads;
    if (!initialized_ || unit.ready || unit.loading) {
        return;
    }
    unit.loading = true;
    Later(options_.loadSeconds, [this, format, adUnitIdentifier] {
        Unit& loaded = units_[adUnitIdentifier];
        // The unit's state is settled before Notify, so a listener can react at once: show the ad
        // on Loaded, or call LoadAd again on LoadFailed without being turned away as still
        // loading.
        loaded.loading = false;
        if (FillOf(format)) {
            loaded.ready = true;
            Notify(MediationNotice::Loaded, format, adUnitIdentifier);
        } else {
            Notify(MediationNotice::LoadFailed, format, adUnitIdentifier,
                   {kNoFillCode, "No Fill"});
        }
    });
}

// The identifier alone decides; the format is ignored. An identifier never loaded is simply not
// ready, and asking does not create an entry.
bool LocalMediationSdk::IsAdReady(AdFormat, const std::string& adUnitIdentifier) const {
    const auto found = units_.find(adUnitIdentifier);
    return initialized_ && found != units_.end() && found->second.ready;
}

void LocalMediationSdk::ShowAd(AdFormat format, const std::string& adUnitIdentifier,
                               const std::string& placement) {
    ShowEnd end = ShowEnd::Watched;
    // The scripted ending is taken before readiness is checked, so a show refused as not ready
    // uses one up too.
    if (!scriptedShows_.empty()) {
        end = scriptedShows_.front();
        scriptedShows_.pop_front();
    }
    if (!IsAdReady(format, adUnitIdentifier) || showing_) {
        end = ShowEnd::Failed;
    }
    // Scripted failures and refusals end alike. The unit's ready flag and any ad already on screen
    // are left alone, so after a scripted failure the same ad can be shown without a new load.
    if (end == ShowEnd::Failed) {
        Later(0.0, [this, format, adUnitIdentifier] {
            Notify(MediationNotice::DisplayFailed, format, adUnitIdentifier,
                   {kNotReadyCode, "Ad not ready"});
        });
        return;
    }
    units_[adUnitIdentifier].ready = false;
    showing_ = true;
    ScreenCover::Set(true);
    showingPlacement_ = placement;
    // Queued ahead of the closing timer, so with a positive length listeners hear Displayed,
    // RevenuePaid, RewardReceived if earned, then Hidden. A skipped ad brings in revenue too.
    Later(0.0, [this, format, adUnitIdentifier] {
        Notify(MediationNotice::Displayed, format, adUnitIdentifier);
        Notify(MediationNotice::RevenuePaid, format, adUnitIdentifier);
    });
    const double length = end == ShowEnd::Skipped ? LengthOf(format) / 2.0 : LengthOf(format);
    Later(length, [this, format, adUnitIdentifier, end] { FinishShow(format, adUnitIdentifier, end); });
}

void LocalMediationSdk::FinishShow(AdFormat format, const std::string& adUnitIdentifier,
                                   ShowEnd end) {
    // The state is cleared before the notices go out, so a listener may show another ready ad from
    // within them. The reward comes before Hidden, so whoever acts on Hidden already knows whether
    // it was earned.
    showing_ = false;
    showingPlacement_.clear();
    ScreenCover::Set(false);
    if (format == AdFormat::Rewarded && end == ShowEnd::Watched) {
        Notify(MediationNotice::RewardReceived, format, adUnitIdentifier);
    }
    Notify(MediationNotice::Hidden, format, adUnitIdentifier);
}

void LocalMediationSdk::Click(AdFormat format, const std::string& adUnitIdentifier) {
    Later(0.0, [this, format, adUnitIdentifier] {
        Notify(MediationNotice::Clicked, format, adUnitIdentifier);
    });
}

void LocalMediationSdk::CreateBanner(const std::string& adUnitIdentifier,
                                     MediationBannerPosition position) {
    // Creating a banner again only moves it; its loaded, visible and load count values stay. A
    // background colour set before creation is kept as well.
    BannerState& banner = banners_[adUnitIdentifier];
    banner.created = true;
    banner.position = position;
}

void LocalMediationSdk::SetBannerBackgroundColor(const std::string& adUnitIdentifier,
                                                 Color color) {
    banners_[adUnitIdentifier].background = color;
}

void LocalMediationSdk::LoadBanner(const std::string& adUnitIdentifier) {
    BannerState& banner = banners_[adUnitIdentifier];
    ++banner.loads;
    if (!initialized_ || !banner.created) {
        return;
    }
    // Unlike LoadAd there is no guard against overlapping loads, so each accepted call brings its
    // own answer. A load without fill does not take back an earlier loaded state.
    Later(options_.loadSeconds, [this, adUnitIdentifier] {
        if (FillOf(AdFormat::Banner)) {
            banners_[adUnitIdentifier].loaded = true;
            Notify(MediationNotice::Loaded, AdFormat::Banner, adUnitIdentifier);
        } else {
            Notify(MediationNotice::LoadFailed, AdFormat::Banner, adUnitIdentifier,
                   {kNoFillCode, "No Fill"});
        }
    });
}

void LocalMediationSdk::ShowBanner(const std::string& adUnitIdentifier) {
    BannerState& banner = banners_[adUnitIdentifier];
    if (!banner.created || banner.visible) {
        return;
    }
    banner.visible = true;
    // Only a banner loaded by the time it is shown reports revenue here. Showing a visible one
    // again is ignored, while hiding and showing it reports once more.
    if (banner.loaded) {
        Later(0.0, [this, adUnitIdentifier] {
            Notify(MediationNotice::RevenuePaid, AdFormat::Banner, adUnitIdentifier);
        });
    }
}

void LocalMediationSdk::HideBanner(const std::string& adUnitIdentifier) {
    banners_[adUnitIdentifier].visible = false;
}

void LocalMediationSdk::StartBannerAutoRefresh(const std::string& adUnitIdentifier) {
    banners_[adUnitIdentifier].autoRefresh = true;
}

void LocalMediationSdk::StopBannerAutoRefresh(const std::string& adUnitIdentifier) {
    banners_[adUnitIdentifier].autoRefresh = false;
}

void LocalMediationSdk::UpdateBannerPosition(const std::string& adUnitIdentifier,
                                             MediationBannerPosition position) {
    banners_[adUnitIdentifier].position = position;
}

void LocalMediationSdk::ExpandBanner(const std::string& adUnitIdentifier) {
    // Just the notice is sent; the banner's stored state does not change and need not exist.
    Later(0.0, [this, adUnitIdentifier] {
        Notify(MediationNotice::Expanded, AdFormat::Banner, adUnitIdentifier);
    });
}

void LocalMediationSdk::CollapseBanner(const std::string& adUnitIdentifier) {
    Later(0.0, [this, adUnitIdentifier] {
        Notify(MediationNotice::Collapsed, AdFormat::Banner, adUnitIdentifier);
    });
}

void LocalMediationSdk::SetConsentNoticeVisible(bool visible) {
    // Consent has an event of its own, so its tokens are separate from those of AddListener.
    Later(0.0, [this, visible] { consent_.Raise(visible); });
}

int LocalMediationSdk::LoadRequests(const std::string& adUnitIdentifier) const {
    const auto unit = units_.find(adUnitIdentifier);
    // Full-screen units are looked up first, so an identifier used for both kinds reports only the
    // unit's count. An unknown one gives 0.
    if (unit != units_.end()) {
        return unit->second.loads;
    }
    const auto banner = banners_.find(adUnitIdentifier);
    return banner != banners_.end() ? banner->second.loads : 0;
}

// Returns a copy, which later calls do not update; an unknown identifier gives the defaults, with
// created false.
LocalMediationSdk::BannerState LocalMediationSdk::banner(
    const std::string& adUnitIdentifier) const {
    const auto found = banners_.find(adUnitIdentifier);
    return found != banners_.end() ? found->second : BannerState{};
}

}  // namespace sv
