#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sv {

enum class AdFormat { Interstitial, Rewarded, Banner };

// How a shown full-screen ad ended.
enum class AdCompletion {
    Shown,   // played to its end
    Failed,  // could not be displayed
    Closed,  // closed by the player before its end
};

// The consent flow's error, when it reports one.
struct ConsentError {
    int code = 0;
    std::string message;
};

// The SDK's remote configuration, as far as the game sets it.
struct AdsRemoteConfig {
    bool bidOptimisation = false;
};

// The publisher's ad SDK over its mediation SDK. Every answer comes later, on the main loop;
// the app-open ad is an interstitial shown with the placement "ApplicationPause".
class IAdsSdk {
public:
    using InitCallback = std::function<void(bool success)>;
    using ClosedCallback = std::function<void(AdCompletion completion)>;
    using RewardedCallback = std::function<void()>;
    using RevenueListener = std::function<void(AdFormat format, double revenue)>;
    using ConsentCallback = std::function<void(std::optional<ConsentError> error)>;

    virtual ~IAdsSdk() = default;

    virtual void Initialize(InitCallback callback) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    // False when nothing is ready or a full-screen ad is on screen; `onClosed` is then never
    // called. Accepted, `onClosed` is called exactly once.
    virtual bool ShowInterstitial(const std::string& placement, ClosedCallback onClosed) = 0;
    // As above; `onRewarded` is called before `onClosed` when the ad pays out.
    virtual bool ShowRewarded(const std::string& placement, RewardedCallback onRewarded,
                              ClosedCallback onClosed) = 0;
    virtual bool IsFullScreenAdShowing() const = 0;

    // Whether the banner is shown now.
    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;
    // The adaptive banner's height for the full screen width, in density-independent units,
    // and the screen's density (pixels per unit). Safe from any thread.
    virtual float AdaptiveBannerHeight() const = 0;
    virtual float ScreenDensity() const = 0;

    virtual bool HasUserConsent() const = 0;
    // The consent flow for a user who has been asked before; answers once.
    virtual void ShowConsentFlowForExistingUser(ConsentCallback callback) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual bool IsMediationDebuggerShown() const = 0;

    virtual void SetRemoteConfiguration(const AdsRemoteConfig& config) = 0;
    virtual AdsRemoteConfig remoteConfiguration() const = 0;

    // Revenue-paid notifications; the SDK may deliver them on any thread, listeners always
    // hear them on the main loop. Returns a token for RemoveRevenueListener.
    virtual int AddRevenueListener(RevenueListener listener) = 0;
    virtual void RemoveRevenueListener(int token) = 0;
};

}  // namespace sv
