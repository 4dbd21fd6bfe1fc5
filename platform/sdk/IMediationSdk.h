#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/sdk/IAdsSdk.h"

namespace sv {

// What the mediation SDK tells about one ad.
struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;
    double revenue = 0.0;
};

struct MediationError {
    int code = 0;
    std::string message;
};

// Where the SDK puts a banner.
enum class MediationBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

enum class MediationNotice {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Hidden,
    RewardReceived,
    Clicked,
    RevenuePaid,
    Expanded,   // banner
    Collapsed,  // banner
};

// One notification of the SDK about one ad unit.
struct MediationNotification {
    MediationNotice notice = MediationNotice::Loaded;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitIdentifier;
    std::optional<MediationAdInfo> info;
    MediationError error;
};

// The ad mediation SDK itself, addressed by ad unit identifier. A real SDK may notify from
// any thread; listeners are told which unit a notification is about and must move it onto
// the main thread themselves.
class IMediationSdk {
public:
    using Listener = std::function<void(const MediationNotification&)>;
    using ConsentNoticeListener = std::function<void(bool visible)>;

    virtual ~IMediationSdk() = default;

    // `onInitialized` is called once the SDK has started (at once when it already has).
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;

    // Notifications about every unit of `format`; returns a token for RemoveListener.
    virtual int AddListener(AdFormat format, Listener listener) = 0;
    virtual void RemoveListener(int token) = 0;
    virtual int AddConsentNoticeListener(ConsentNoticeListener listener) = 0;
    virtual void RemoveConsentNoticeListener(int token) = 0;

    // Interstitial and rewarded units.
    virtual void LoadAd(AdFormat format, const std::string& adUnitIdentifier) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitIdentifier) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitIdentifier,
                        const std::string& placement) = 0;

    // Banner units.
    virtual void CreateBanner(const std::string& adUnitIdentifier,
                              MediationBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitIdentifier, Color color) = 0;
    virtual void LoadBanner(const std::string& adUnitIdentifier) = 0;
    virtual void ShowBanner(const std::string& adUnitIdentifier) = 0;
    virtual void HideBanner(const std::string& adUnitIdentifier) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitIdentifier) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitIdentifier) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitIdentifier,
                                      MediationBannerPosition position) = 0;
};

}  // namespace sv
