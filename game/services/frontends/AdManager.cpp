/*
 * Puts interstitials, rewarded videos and the banner in front of the ads SDK and keeps their
 * shared state in one AdState. The two visible flags let only one full-screen ad run at a time: a
 * display call sets its flag, and the SDK's close callback clears it. Finished ads restart the
 * interstitial cooldown, which callers query through the interval methods. With debug_no_ads set,
 * the display calls skip the SDK and answer at once.
 */
#include "game/services/frontends/AdManager.h"

#include <cmath>

#include "game/services/frontends/RemoteConfigVars.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/ISaveStore.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

constexpr const char* kNotSpecified = "not_specified";

struct AdState {
    bool initialised = false;
    std::string lastInterPlacement = kNotSpecified;
    std::string lastRewardedPlacement = kNotSpecified;
    float lastInterstitialShowTime = 0.0f;
    float lastRewardedShowTime = 0.0f;
    bool interstitialVisible = false;
    bool rewardedVisible = false;
    float interstitialInterval = 90.0f;
    bool hasCreatedBanner = false;
    bool bannerVisible = false;
    std::shared_ptr<ISaveStore> saveStore;
};

// Gives the state without configuring the SDK, which the reset below relies on. As a
// function-local static it is built at first use, whatever the order of static initialisation.
AdState& Raw() {
    static AdState state;
    return state;
}

const bool registered = [] {
    PlayerLoop::AddSystem(
        FramePhase::FrameStart, LoopOrder::Tasks, "AdManager", [] {},
        [] {
            // Clearing initialised along with the rest makes the next S() configure the SDK again.
            // The save store is dropped too and has to be set anew.
            Raw() = AdState{};
            AdManager::debug_no_ads = false;
        });
    return true;
}();

// The class's first use sets the SDK's remote configuration.
AdState& S() {
    (void)registered;
    AdState& s = Raw();
    if (!s.initialised) {
        // Set before the SDK call, so a call back into S() from there would not configure it
        // twice.
        s.initialised = true;
        Sdk::ads().SetRemoteConfiguration(AdsRemoteConfig{.bidOptimisation = true});
    }
    return s;
}

// Unscaled time keeps the cooldowns running while the game's time scale is 0.
float Now() {
    return Time::unscaledTime();
}

Task<> SetBannerVisibleLater(bool visible, float delay) {
    // Seconds become rounded milliseconds: 0.25 gives 250.
    co_await Async::Delay(static_cast<int>(std::lround(delay * 1000.0f)));
    AdManager::SetBannerVisibleNow(visible);
}

}  // namespace

void AdManager::SetPlacement(const std::string& placement) {
    S().lastInterPlacement = placement;
    S().lastRewardedPlacement = placement;
}
void AdManager::SetPlacementDefault() {
    SetPlacement(kNotSpecified);
}
const std::string& AdManager::lastInterPlacement() {
    return S().lastInterPlacement;
}
const std::string& AdManager::lastRewardedPlacement() {
    return S().lastRewardedPlacement;
}

float AdManager::LastInterstitialShowTime() {
    return S().lastInterstitialShowTime;
}
float AdManager::LastRewardedShowTime() {
    return S().lastRewardedShowTime;
}
float AdManager::InterstitialInterval() {
    return S().interstitialInterval;
}
bool AdManager::IsInterstitalIntervalReached() {
    // The comparison is strict: with the last show at 100 and an interval of 90, 190 is still too
    // early and 190.5 is not.
    return S().lastInterstitialShowTime + S().interstitialInterval < Now();
}
float AdManager::NextInterShowTime() {
    return S().lastInterstitialShowTime + S().interstitialInterval;
}
float AdManager::PassedTimeSinceLastInter() {
    return Now() - S().lastInterstitialShowTime;
}
void AdManager::ResetLastInterShowTime() {
    S().lastInterstitialShowTime = Now();
}
void AdManager::ResetLastInterShowTime(float extra) {
    // A positive extra puts the last show in the future: at 200 with an extra of 30 and an
    // interval of 90, the next show comes after 320. PassedTimeSinceLastInter is negative until
    // 230.
    S().lastInterstitialShowTime = Now() + extra;
}
void AdManager::SubtractFromLastInterShowTime(float seconds) {
    // Brings the next interstitial closer by that many seconds.
    S().lastInterstitialShowTime -= seconds;
}
void AdManager::ResetInterstitialTimers() {
    S().lastInterstitialShowTime = Now();
    S().interstitialInterval = static_cast<float>(RemoteConfigVars::ads_int_cooldown_int);
}
// A rewarded video also restarts the interstitial clock, with its own interval. That interval
// stays in force until one of these two resets replaces it.
void AdManager::ResetRewardedTimers() {
    S().lastInterstitialShowTime = Now();
    S().lastRewardedShowTime = Now();
    S().interstitialInterval = static_cast<float>(RemoteConfigVars::ads_rv_cooldown_inters);
}

bool AdManager::IsInterstetialVisible() {
    return S().interstitialVisible;
}
void AdManager::SetInterstetialVisible(bool visible) {
    S().interstitialVisible = visible;
}
bool AdManager::IsIRewardedVisible() {
    return S().rewardedVisible;
}
void AdManager::SetIRewardedVisible(bool visible) {
    S().rewardedVisible = visible;
}

bool AdManager::IsInterAvailable() {
    // Called for its side effect: the SDK must be configured before it is asked.
    S();
    return Sdk::ads().IsInterstitialReady();
}

// Returns whether the SDK accepted the ad. On a refusal closeCallBack is not run, so the caller
// has to go on by itself; under debug_no_ads it is run although the result is false.
bool AdManager::DisplayInterstitialForce(const std::string& source,
                                         std::function<void()> closeCallBack) {
    if (debug_no_ads) {
        if (closeCallBack) {
            closeCallBack();
        }
        return false;
    }
    if (IsInterstetialVisible() || IsIRewardedVisible()) {
        return false;
    }
    // Set before the SDK call, so a completion that runs inside that call can clear it without
    // being overwritten afterwards.
    S().interstitialVisible = true;
    SetPlacement(source);
    const bool accepted = Sdk::ads().ShowInterstitial(
        source, [closeCallBack = std::move(closeCallBack)](AdCompletion) {
            S().interstitialVisible = false;
            ResetInterstitialTimers();
            if (closeCallBack) {
                closeCallBack();
            }
        });
    if (!accepted) {
        S().interstitialVisible = false;
    }
    return accepted;
}

// A refusal answers false and then closes. An accepted video that ends without a payout only
// closes, so a requester must treat a close without an answer as no reward. Under debug_no_ads
// only the payout is called, and the caller does its own closing.
void AdManager::DisplayRewarded(const std::string& source,
                                std::function<void(bool)> rewardedCallback,
                                std::function<void()> closedCallback) {
    if (debug_no_ads) {
        if (rewardedCallback) {
            rewardedCallback(true);
        }
        return;
    }
    // Captures by reference, which holds because it is only called before this function returns.
    auto refuse = [&] {
        if (rewardedCallback) {
            rewardedCallback(false);
        }
        if (closedCallback) {
            closedCallback();
        }
    };
    if (IsInterstetialVisible() || IsIRewardedVisible()) {
        refuse();
        return;
    }
    S().lastRewardedShowTime = Now();
    S().rewardedVisible = true;
    const bool accepted = Sdk::ads().ShowRewarded(
        source,
        [rewardedCallback] {
            // Runs at the payout, not at the close, so the cooldown counts from the moment the
            // reward was earned. The visible flag stays set until the close.
            ResetRewardedTimers();
            if (rewardedCallback) {
                rewardedCallback(true);
            }
        },
        [closedCallback](AdCompletion) {
            S().rewardedVisible = false;
            if (closedCallback) {
                closedCallback();
            }
        });
    if (!accepted) {
        S().rewardedVisible = false;
        refuse();
    }
}

void AdManager::ShowBanner(float delay) {
    SetBannerVisible(true, delay);
}
void AdManager::HideBanner(float delay) {
    SetBannerVisible(false, delay);
}

// A positive delay returns at once and applies the change later; zero or less applies it before
// returning.
void AdManager::SetBannerVisible(bool visible, float delay) {
    if (delay > 0.0f) {
        SetBannerVisibleLater(visible, delay).Forget();
        return;
    }
    SetBannerVisibleNow(visible);
}

void AdManager::SetBannerVisibleNow(bool visible) {
    if (!visible) {
        Sdk::ads().HideBanner();
        S().bannerVisible = false;
        return;
    }
    // Checked when the banner is about to show, so a purchase saved during the delay still
    // prevents it. Hiding has no such check.
    if (_hasNoAdsPurchased()) {
        return;
    }
    InitBanner();
    // The flag follows the SDK's answer, so a refused banner is not recorded as visible.
    if (Sdk::ads().ShowBanner()) {
        S().bannerVisible = true;
    }
}

bool AdManager::IsBannerVisible() {
    return S().bannerVisible;
}
void AdManager::InitBanner() {
    S().hasCreatedBanner = true;
}

bool AdManager::_hasNoAdsPurchased() {
    const auto& store = S().saveStore;
    // Without a store, or without a saved value, the player counts as not having bought no-ads.
    return store && store->Load<bool>("hasNoAdsPurchased", false);
}

void AdManager::SetSaveStore(std::shared_ptr<ISaveStore> store) {
    S().saveStore = std::move(store);
}

}  // namespace sv
