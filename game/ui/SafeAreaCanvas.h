#pragma once

#include <memory>

#include "framework/screen/SafeAreaBannerPosition.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Rect.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/tasks/Task.h"

namespace sv {

class IAdsSdk;
class RectTransform;

// Fits the rectangle the screens are laid out in to the display's safe area, with room for
// the banner ad on the side `bannerPosition` names. The banner's height is only known from the
// ad SDK and may change, so besides the refresh at each position change it is measured and
// applied again once a second of real time, on the main thread.
class SafeAreaCanvas : public Behaviour, public Injectable {
public:
    static constexpr int kRefreshIntervalMs = 1000;

    SafeAreaCanvas() = default;
    SafeAreaCanvas(const SafeAreaCanvas& other) : Behaviour(other), Injectable(other) {}

    Inject<IIAPModel> iapModel{this};
    Inject<ScreenSignals> screenSignals{this};

    // The last measured height of the banner in pixels, 0 until measured.
    static float cachedBannerHeight() { return cachedBannerHeight_; }
    static SafeAreaBannerPosition bannerPosition() { return bannerPos_; }
    // A new run: the banner's room at the top, nothing measured.
    static void ResetBannerPosition();

    void SafeAreaChanged(SafeAreaBannerPosition position);
    // Measures on the calling thread and applies.
    void RefreshImmediate();
    // Measures and applies at the next frame's start.
    Task<> RefreshAsync();
    // The ad SDK's banner height for the full screen width, in pixels.
    static void GetBannerHeight(const IAdsSdk& ads);
    // The display's safe area less the banner's room, in pixels from the bottom-left corner.
    // Throws std::out_of_range for a banner position that is none of the three.
    Rect GetSafeArea();
    void ApplySafeArea(const Rect& area);

    void Start() override;
    void OnDestroy() override;

protected:
    void PostConstruct() override;

private:
    Task<> RefreshLoop();
    RectTransform* LayoutRect() const;

    static inline float cachedBannerHeight_ = 0.0f;
    static inline SafeAreaBannerPosition bannerPos_ = SafeAreaBannerPosition::Top;
    std::shared_ptr<ScreenSignals> listened_;
};

}  // namespace sv
