/*
 * Plays out the life of full-screen and banner ads with timers on the shared scheduler. Once
 * Initialize succeeds, Load brings each full-screen unit to ready, retrying while there is no
 * fill. StartShow uses up a ready unit, keeps the show in showing_ and schedules FinishShow, which
 * clears it, starts the next load and then calls the game back. Banners skip this path and only
 * flip bannerShown_. The timers are registered under owner(), a weak reference to lifetime_.
 */
#include "platform/sdk/LocalAdsSdk.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScreenCover.h"
#include "platform/engine/Time.h"
#include "platform/sdk/RunRecord.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/MainThreadQueue.h"

namespace sv {
namespace {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    return "banner";
}

const char* CompletionName(AdCompletion completion) {
    switch (completion) {
        case AdCompletion::Shown:
            return "shown";
        case AdCompletion::Failed:
            return "failed";
        case AdCompletion::Closed:
            return "closed";
    }
    return "shown";
}

}  // namespace

LocalAdsSdk::LocalAdsSdk() : LocalAdsSdk(Options{}) {}

LocalAdsSdk::LocalAdsSdk(Options options) : options_(options), hasConsent_(options.hasConsent) {
    MeasureScreen();
}

// A show cut short by destruction would leave the static ScreenCover on, so it is lifted here.
LocalAdsSdk::~LocalAdsSdk() {
    if (showing_) {
        ScreenCover::Set(false);
    }
}

void LocalAdsSdk::Initialize(InitCallback callback) {
    if (initialized_) {
        Sdk::scheduler().After(0.0, owner(), [callback = std::move(callback)] {
            if (callback) {
                callback(true);
            }
        });
        return;
    }
    // Every caller of a start in progress hears its one answer.
    waitingForInit_.push_back(std::move(callback));
    // The list doubles as the "start in progress" flag. The first caller finds a size of 1 and
    // starts the timer, a second finds 2 and only waits; an empty callback is pushed too, so it
    // counts.
    if (waitingForInit_.size() > 1) {
        return;
    }
    Sdk::scheduler().After(options_.initSeconds, owner(), [this] {
        // failInit_ is read when the timer fires, so a script can still change the outcome while
        // the start is pending. After a failure the emptied list lets the next Initialize try
        // again.
        initialized_ = !failInit_;
        if (initialized_) {
            MeasureScreen();
            Load(interstitial_, options_.loadSeconds);
            Load(rewarded_, options_.loadSeconds);
        }
        // The list is emptied before the callbacks run, so one that calls Initialize again adds to
        // a fresh list and not to the one being walked.
        for (auto& waiting : std::exchange(waitingForInit_, {})) {
            if (waiting) {
                waiting(initialized_);
            }
        }
    });
}

void LocalAdsSdk::Load(Unit& unit, double delay) {
    if (unit.ready || unit.loading) {
        return;
    }
    unit.loading = true;
    // The reference stays valid because both units are members of this object. Fill is read when
    // the load ends: with the default times and no fill, attempts end 1, 6 and 11 seconds after
    // the start, so fill granted at 7 makes the unit ready at 11.
    Sdk::scheduler().After(delay, owner(), [this, &unit] {
        // Must be cleared before the retry below, or the guard at the top of Load would end the
        // chain of retries.
        unit.loading = false;
        if (unit.fill) {
            unit.ready = true;
        } else {
            Load(unit, options_.retrySeconds);
        }
    });
}

// Takes effect at the next load to finish, or the next ShowBanner; a unit already ready stays
// ready without fill.
void LocalAdsSdk::SetFill(AdFormat format, bool fill) {
    switch (format) {
        case AdFormat::Interstitial:
            interstitial_.fill = fill;
            break;
        case AdFormat::Rewarded:
            rewarded_.fill = fill;
            break;
        case AdFormat::Banner:
            bannerFill_ = fill;
            break;
    }
}

bool LocalAdsSdk::ShowInterstitial(const std::string& placement, ClosedCallback onClosed) {
    return StartShow(interstitial_, placement, {}, std::move(onClosed));
}

bool LocalAdsSdk::ShowRewarded(const std::string& placement, RewardedCallback onRewarded,
                               ClosedCallback onClosed) {
    return StartShow(rewarded_, placement, std::move(onRewarded), std::move(onClosed));
}

bool LocalAdsSdk::StartShow(Unit& unit, const std::string& placement, RewardedCallback onRewarded,
                            ClosedCallback onClosed) {
    // A refused show calls neither callback and leaves the scripted endings untouched.
    if (!initialized_ || !unit.ready || showing_) {
        return false;
    }
    unit.ready = false;
    showing_ = Show{unit.format, std::move(onRewarded), std::move(onClosed), placement};
    showingPlacement_ = placement;
    AdCompletion completion = AdCompletion::Shown;
    if (!scriptedShows_.empty()) {
        completion = scriptedShows_.front();
        scriptedShows_.pop_front();
    }
    // A failed show keeps a length of zero, with no cover, "_shown" record or revenue. It still
    // ends through FinishShow, so onClosed hears of the failure and the unit loads again.
    double length = 0.0;
    if (completion != AdCompletion::Failed) {
        // The ad lies over the game: a finger on the screen touches the ad, not the game.
        ScreenCover::Set(true);
        Record(std::string(FormatName(unit.format)) + "_shown", placement);
        ReportRevenue(unit.format, RevenueOf(unit.format));
        length = LengthOf(unit.format);
        // An ad closed early plays half its length: 7.5 of 15 seconds for a rewarded one.
        if (completion == AdCompletion::Closed) {
            length /= 2.0;
        }
    }
    Sdk::scheduler().After(length, owner(), [this, completion] { FinishShow(completion); });
    return true;
}

void LocalAdsSdk::FinishShow(AdCompletion completion) {
    // The show is moved out and the state cleared before the callbacks run, so a callback may
    // start a show of the other format if that is ready. The same format has to load first.
    Show show = std::move(*showing_);
    showing_.reset();
    showingPlacement_.clear();
    ScreenCover::Set(false);
    Load(show.format == AdFormat::Rewarded ? rewarded_ : interstitial_, options_.loadSeconds);
    const std::string format = FormatName(show.format);
    // The payment is recorded whether or not a reward callback was given. The reward callback
    // comes before onClosed, so the closing handler can already count on it.
    if (completion == AdCompletion::Shown && show.format == AdFormat::Rewarded) {
        Record(format + "_paid", show.placement);
    }
    Record(format + "_closed", show.placement, CompletionName(completion));
    if (completion == AdCompletion::Shown && show.onRewarded) {
        show.onRewarded();
    }
    if (show.onClosed) {
        show.onClosed(completion);
    }
}

double LocalAdsSdk::LengthOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
}

double LocalAdsSdk::RevenueOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return options_.interstitialRevenue;
        case AdFormat::Rewarded:
            return options_.rewardedRevenue;
        case AdFormat::Banner:
            return options_.bannerRevenue;
    }
    return 0.0;
}

bool LocalAdsSdk::ShowBanner() {
    if (!initialized_ || !bannerFill_) {
        return false;
    }
    MeasureScreen();
    // Revenue and the record belong to the change from hidden to shown; repeated calls just return
    // true.
    if (!bannerShown_) {
        Record("banner_shown");
        ReportRevenue(AdFormat::Banner, options_.bannerRevenue);
    }
    bannerShown_ = true;
    return true;
}

void LocalAdsSdk::HideBanner() {
    if (bannerShown_) {
        Record("banner_hidden");
    }
    bannerShown_ = false;
}

std::string LocalAdsSdk::RecordPath() {
    return RunRecord::PathOf(kFileName);
}

void LocalAdsSdk::Record(const std::string& event, const std::string& placement,
                         const char* completion) const {
    if (!options_.recordEvents) {
        return;
    }
    nlohmann::json line{{"event", event}};
    if (!placement.empty()) {
        line["placement"] = placement;
    }
    if (completion != nullptr) {
        line["completion"] = completion;
    }
    // Rounded to milliseconds: 12.34567 is written as 12.346.
    line["time"] = std::round(Time::timeAsDouble() * 1000.0) / 1000.0;
    RunRecord::Append(kFileName, std::move(line));
}

// The adaptive banner: a sixth of the screen's width in units, 50 to 90 units high.
void LocalAdsSdk::MeasureScreen() {
    // The floor of 0.1 keeps a reported dpi of zero from causing a division by zero. At 480 dpi
    // and 1080 pixels the density is 3, the width 360 units and the banner 54 units high; at 800
    // units the result of 120 is cut to 90.
    const float density = std::max(Screen::dpi() / 160.0f, 0.1f);
    const float widthUnits = static_cast<float>(Screen::width()) / density;
    density_.store(density);
    bannerHeight_.store(std::clamp(std::round(widthUnits * 0.15f), 50.0f, 90.0f));
}

void LocalAdsSdk::ShowConsentFlowForExistingUser(ConsentCallback callback) {
    Sdk::scheduler().After(options_.consentFlowSeconds, owner(),
                           [this, callback = std::move(callback)] {
                               // The scripted answer is read when the flow ends. An error leaves
                               // the earlier consent as it was.
                               if (!consentError_) {
                                   hasConsent_ = true;
                               }
                               if (callback) {
                                   callback(consentError_);
                               }
                           });
}

int LocalAdsSdk::AddRevenueListener(RevenueListener listener) {
    return revenue_.Add(std::move(listener));
}

void LocalAdsSdk::ReportRevenue(AdFormat format, double revenue) {
    // Whatever thread this lands on, listeners hear it on the main loop.
    MainThreadQueue::Post([this, alive = owner(), format, revenue] {
        // The queued call can outlive this object, so the weak reference is checked before
        // revenue_ is touched.
        if (!alive.expired()) {
            revenue_.Raise(format, revenue);
        }
    });
}

}  // namespace sv
