#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/EngineEvent.h"
#include "platform/sdk/IMediationSdk.h"

namespace sv {

// The mediation SDK on this machine: units load, play their set length in unscaled time and
// hide (covering the game meanwhile), banners keep what was asked of them; every answer comes later on the main loop. Fill,
// how the next shows end, clicks, banner expansion and the consent notice are scripted by a
// test. Nothing is drawn: the state is what a caller reads back.
class LocalMediationSdk : public IMediationSdk {
public:
    static constexpr const char* kNetworkName = "LocalNetwork";
    static constexpr int kNoFillCode = 204;
    static constexpr int kNotReadyCode = -24;

    struct Options {
        double initSeconds = 0.5;
        double loadSeconds = 1.0;
        double interstitialSeconds = 5.0;
        double rewardedSeconds = 15.0;
        double interstitialRevenue = 0.01;
        double rewardedRevenue = 0.02;
        double bannerRevenue = 0.001;
    };

    // How a script wants a show to end.
    enum class ShowEnd {
        Watched,  // played to the end (a rewarded ad pays)
        Skipped,  // hidden half-way, without pay
        Failed,   // could not be displayed
    };

    struct BannerState {
        bool created = false;
        bool loaded = false;
        bool visible = false;
        bool autoRefresh = false;
        int loads = 0;
        MediationBannerPosition position = MediationBannerPosition::BottomCenter;
        Color background = Color::black();
    };

    LocalMediationSdk();
    explicit LocalMediationSdk(Options options);
    ~LocalMediationSdk() override;

    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }

    int AddListener(AdFormat format, Listener listener) override;
    void RemoveListener(int token) override;
    int AddConsentNoticeListener(ConsentNoticeListener listener) override;
    void RemoveConsentNoticeListener(int token) override { consent_.Remove(token); }

    void LoadAd(AdFormat format, const std::string& adUnitIdentifier) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitIdentifier) const override;
    void ShowAd(AdFormat format, const std::string& adUnitIdentifier,
                const std::string& placement) override;

    void CreateBanner(const std::string& adUnitIdentifier,
                      MediationBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitIdentifier, Color color) override;
    void LoadBanner(const std::string& adUnitIdentifier) override;
    void ShowBanner(const std::string& adUnitIdentifier) override;
    void HideBanner(const std::string& adUnitIdentifier) override;
    void StartBannerAutoRefresh(const std::string& adUnitIdentifier) override;
    void StopBannerAutoRefresh(const std::string& adUnitIdentifier) override;
    void UpdateBannerPosition(const std::string& adUnitIdentifier,
                              MediationBannerPosition position) override;

    // Scripts.
    void SetFill(AdFormat format, bool fill);
    void ScriptNextShow(ShowEnd end) { scriptedShows_.push_back(end); }
    void Click(AdFormat format, const std::string& adUnitIdentifier);
    void ExpandBanner(const std::string& adUnitIdentifier);
    void CollapseBanner(const std::string& adUnitIdentifier);
    void SetConsentNoticeVisible(bool visible);

    // What was asked.
    int LoadRequests(const std::string& adUnitIdentifier) const;
    // The placement of the ad on screen, empty when none is.
    const std::string& showingPlacement() const { return showingPlacement_; }
    BannerState banner(const std::string& adUnitIdentifier) const;

private:
    struct Unit {
        bool ready = false;
        bool loading = false;
        int loads = 0;
    };

    std::weak_ptr<const void> owner() const { return lifetime_; }
    void Later(double seconds, std::function<void()> action);
    void Notify(MediationNotice notice, AdFormat format, const std::string& adUnitIdentifier,
                MediationError error = {});
    MediationAdInfo InfoOf(AdFormat format, const std::string& adUnitIdentifier) const;
    bool FillOf(AdFormat format) const;
    double LengthOf(AdFormat format) const;
    void FinishShow(AdFormat format, const std::string& adUnitIdentifier, ShowEnd end);

    Options options_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<std::function<void()>> waitingForInit_;
    std::map<std::string, Unit> units_;
    std::map<std::string, BannerState> banners_;
    std::map<AdFormat, bool> fill_;
    std::deque<ShowEnd> scriptedShows_;
    std::string showingPlacement_;
    bool showing_ = false;
    EngineEvent<const MediationNotification&> notifications_{"MediationSdk.Notification"};
    EngineEvent<bool> consent_{"MediationSdk.ConsentNotice"};
};

}  // namespace sv
