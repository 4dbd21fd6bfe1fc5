#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sv {

class ISaveStore;

// The game's one door to the ad SDK, with the ad state every ad rule shares: which ad is on
// screen, when the last interstitial and rewarded ad ended, the interval the next
// interstitial waits for, the placements and the banner. Times are unscaled seconds.
class AdManager {
public:
    // Developer switch: no ad shows; rewards are paid at once.
    static inline bool debug_no_ads = false;

    static void SetPlacement(const std::string& placement);
    static void SetPlacementDefault();
    static const std::string& lastInterPlacement();
    static const std::string& lastRewardedPlacement();

    static float LastInterstitialShowTime();
    static float LastRewardedShowTime();
    static float InterstitialInterval();
    static bool IsInterstitalIntervalReached();
    static float NextInterShowTime();
    static float PassedTimeSinceLastInter();
    static void ResetLastInterShowTime();
    static void ResetLastInterShowTime(float extra);
    static void SubtractFromLastInterShowTime(float seconds);
    static void ResetInterstitialTimers();
    static void ResetRewardedTimers();

    static bool IsInterstetialVisible();
    static void SetInterstetialVisible(bool visible);
    static bool IsIRewardedVisible();
    static void SetIRewardedVisible(bool visible);

    static bool IsInterAvailable();
    // True when the SDK accepted; `closeCallBack` then runs once, when the ad closes.
    static bool DisplayInterstitialForce(const std::string& source,
                                         std::function<void()> closeCallBack);
    static void DisplayRewarded(const std::string& source,
                                std::function<void(bool)> rewardedCallback,
                                std::function<void()> closedCallback);

    // Delays count scaled game time; a started wait is never cancelled.
    static void ShowBanner(float delay);
    static void HideBanner(float delay);
    static void SetBannerVisible(bool visible, float delay);
    static void SetBannerVisibleNow(bool visible);
    static bool IsBannerVisible();
    static void InitBanner();

    // The stored no-ads purchase, read from the save store on every read.
    static bool _hasNoAdsPurchased();
    static void SetSaveStore(std::shared_ptr<ISaveStore> store);
};

}  // namespace sv
