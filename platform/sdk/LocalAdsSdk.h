#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/sdk/IAdsSdk.h"

namespace sv {

// The ad SDK on this machine: ads load, play their set length in unscaled time and close,
// all on the main loop. Fill, failures, closes and the consent answer are scripted by a
// test or the debug options; nothing is drawn, the state is what the game reads. Asked to,
// A full-screen ad covers the game while it plays: touches reach none of its widgets. Asked to,
// it keeps a record a run can be checked against: one JSON line per ad shown, paid or
// closed and per banner shown or hidden, with the frame and the game time, in "ads.jsonl" of
// the data folder.
class LocalAdsSdk : public IAdsSdk {
public:
    static constexpr const char* kFileName = "ads.jsonl";

    struct Options {
        double initSeconds = 0.5;
        double loadSeconds = 1.0;
        double retrySeconds = 5.0;  // after a load without fill
        double interstitialSeconds = 5.0;
        double rewardedSeconds = 15.0;
        double consentFlowSeconds = 1.0;
        double interstitialRevenue = 0.01;
        double rewardedRevenue = 0.02;
        double bannerRevenue = 0.001;
        bool hasConsent = true;
        bool recordEvents = false;
    };

    LocalAdsSdk();
    explicit LocalAdsSdk(Options options);
    ~LocalAdsSdk() override;

    void Initialize(InitCallback callback) override;
    bool IsInitialized() const override { return initialized_; }

    bool IsInterstitialReady() const override { return interstitial_.ready; }
    bool IsRewardedReady() const override { return rewarded_.ready; }
    bool ShowInterstitial(const std::string& placement, ClosedCallback onClosed) override;
    bool ShowRewarded(const std::string& placement, RewardedCallback onRewarded,
                      ClosedCallback onClosed) override;
    bool IsFullScreenAdShowing() const override { return showing_.has_value(); }

    bool ShowBanner() override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown_; }
    float AdaptiveBannerHeight() const override { return bannerHeight_.load(); }
    float ScreenDensity() const override { return density_.load(); }

    bool HasUserConsent() const override { return hasConsent_; }
    void ShowConsentFlowForExistingUser(ConsentCallback callback) override;
    void ShowMediationDebugger() override { debuggerShown_ = true; }
    bool IsMediationDebuggerShown() const override { return debuggerShown_; }
    void CloseMediationDebugger() { debuggerShown_ = false; }

    void SetRemoteConfiguration(const AdsRemoteConfig& config) override { remote_ = config; }
    AdsRemoteConfig remoteConfiguration() const override { return remote_; }

    int AddRevenueListener(RevenueListener listener) override;
    void RemoveRevenueListener(int token) override { revenue_.Remove(token); }
    // The mediation SDK's own revenue notification; any thread.
    void ReportRevenue(AdFormat format, double revenue);

    // Scripts. A format without fill never becomes ready (its loads retry); the next shows
    // end as scripted, in order, then as Shown again.
    void SetFill(AdFormat format, bool fill);
    void ScriptNextShow(AdCompletion completion) { scriptedShows_.push_back(completion); }
    void ScriptInitFailure(bool fail) { failInit_ = fail; }
    void ScriptConsentAnswer(std::optional<ConsentError> error) {
        consentError_ = std::move(error);
    }
    // The placement of the ad on screen, empty when none is.
    const std::string& showingPlacement() const { return showingPlacement_; }

    static std::string RecordPath();

private:
    struct Unit {
        AdFormat format;
        bool fill = true;
        bool ready = false;
        bool loading = false;
    };
    struct Show {
        AdFormat format;
        RewardedCallback onRewarded;
        ClosedCallback onClosed;
        std::string placement;
    };

    std::weak_ptr<const void> owner() const { return lifetime_; }
    void Load(Unit& unit, double delay);
    bool StartShow(Unit& unit, const std::string& placement, RewardedCallback onRewarded,
                   ClosedCallback onClosed);
    void FinishShow(AdCompletion completion);
    double LengthOf(AdFormat format) const;
    double RevenueOf(AdFormat format) const;
    void MeasureScreen();
    // One line of the record: the event, the placement when there is one, the frame and the
    // game time in seconds.
    void Record(const std::string& event, const std::string& placement = {},
                const char* completion = nullptr) const;

    Options options_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    bool initialized_ = false;
    std::vector<InitCallback> waitingForInit_;
    bool failInit_ = false;
    Unit interstitial_{AdFormat::Interstitial};
    Unit rewarded_{AdFormat::Rewarded};
    bool bannerFill_ = true;
    bool bannerShown_ = false;
    std::optional<Show> showing_;
    std::string showingPlacement_;
    std::deque<AdCompletion> scriptedShows_;
    bool hasConsent_ = true;
    std::optional<ConsentError> consentError_;
    bool debuggerShown_ = false;
    AdsRemoteConfig remote_;
    std::atomic<float> bannerHeight_{50.0f};
    std::atomic<float> density_{1.0f};
    EngineEvent<AdFormat, double> revenue_{"AdsSdk.RevenuePaid"};
};

}  // namespace sv
