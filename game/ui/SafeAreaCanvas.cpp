#include "game/ui/SafeAreaCanvas.h"

#include <stdexcept>

#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

// The engine's vector equality.
bool SameAnchor(const Vector2& a, const Vector2& b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

void SafeAreaCanvas::ResetBannerPosition() {
    bannerPos_ = SafeAreaBannerPosition::Top;
    cachedBannerHeight_ = 0.0f;
}

void SafeAreaCanvas::PostConstruct() {
    if (listened_) {
        return;
    }
    listened_ = screenSignals.get();
    listened_->SafeAreaChanged.AddListener(this, &SafeAreaCanvas::SafeAreaChanged);
}

void SafeAreaCanvas::Start() {
    RefreshImmediate();
    RefreshLoop().TieTo(Ref<SafeAreaCanvas>(this)).Forget();
}

void SafeAreaCanvas::OnDestroy() {
    if (listened_) {
        listened_->SafeAreaChanged.RemoveListener(this, &SafeAreaCanvas::SafeAreaChanged);
        listened_.reset();
    }
}

void SafeAreaCanvas::SafeAreaChanged(SafeAreaBannerPosition position) {
    bannerPos_ = position;
    RefreshImmediate();
}

void SafeAreaCanvas::RefreshImmediate() {
    GetBannerHeight(Sdk::ads());
    ApplySafeArea(GetSafeArea());
}

// On the early-update point, in real time: a paused game still loses the banner's room when
// the connection goes.
Task<> SafeAreaCanvas::RefreshLoop() {
    const Ref<SafeAreaCanvas> self(this);
    for (;;) {
        co_await Async::Delay(kRefreshIntervalMs, /*ignoreTimeScale=*/true, FramePhase::FrameStart);
        co_await RefreshAsync().TieTo(self);
    }
}

// The banner's height is two plain reads of the ad layer: measured on the main thread at the
// next frame's start and applied in the same frame, with no thread to start and join each time.
Task<> SafeAreaCanvas::RefreshAsync() {
    co_await Async::NextFrame(FramePhase::FrameStart);
    RefreshImmediate();
}

void SafeAreaCanvas::GetBannerHeight(const IAdsSdk& ads) {
    cachedBannerHeight_ = ads.AdaptiveBannerHeight() * ads.ScreenDensity();
}

// The safe area's bottom inset is not kept: the layout starts at the display's bottom edge, or
// at the banner's top for a banner at the bottom.
Rect SafeAreaCanvas::GetSafeArea() {
    const Rect safe = Screen::safeArea();
    const float top = safe.y + safe.height;
    const bool noBanner =
        (iapModel.get() && iapModel->HasNoAdsPurchased()) || ZelOfflineDetection::ConnectionLost();
    const float banner = noBanner ? 0.0f : cachedBannerHeight();
    switch (bannerPos_) {
        case SafeAreaBannerPosition::Top:
            return {safe.x, 0.0f, safe.width, top - banner};
        case SafeAreaBannerPosition::Bottom:
            return {safe.x, banner, safe.width, top - banner};
        case SafeAreaBannerPosition::NoSafeArea:
            return {safe.x, 0.0f, safe.width, top};
    }
    throw std::out_of_range("bannerPos");
}

void SafeAreaCanvas::ApplySafeArea(const Rect& area) {
    RectTransform* rect = LayoutRect();
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // No display to divide by (yet): leave the layout as it stands.
    if (rect == nullptr || width <= 0.0f || height <= 0.0f) {
        return;
    }
    const Vector2 min(area.x / width, area.y / height);
    const Vector2 max((area.x + area.width) / width, (area.y + area.height) / height);
    if (SameAnchor(rect->anchorMin(), min) && SameAnchor(rect->anchorMax(), max)) {
        return;
    }
    rect->SetAnchors(min, max);
}

RectTransform* SafeAreaCanvas::LayoutRect() const {
    return dynamic_cast<RectTransform*>(transform());
}

}  // namespace sv
