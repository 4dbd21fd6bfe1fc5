#include "game/ui/SafeAreaCanvas.h"

namespace sv {

void SafeAreaCanvas::PostConstruct() {
    if (listened_) {
        return;
    }
    listened_ = screenSignals.get();
    listened_->SafeAreaChanged.AddListener(this, &SafeAreaCanvas::OnSafeAreaChanged);
}

void SafeAreaCanvas::OnDestroy() {
    if (listened_) {
        listened_->SafeAreaChanged.RemoveListener(this, &SafeAreaCanvas::OnSafeAreaChanged);
        listened_.reset();
    }
}

void SafeAreaCanvas::OnSafeAreaChanged(SafeAreaBannerPosition position) {
    bannerPosition_ = position;
    ApplySafeArea();
}

}  // namespace sv
