#pragma once

#include <memory>

#include "framework/screen/SafeAreaBannerPosition.h"
#include "framework/screen/ScreenSignals.h"
#include "platform/engine/Behaviour.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// Keeps the screens of its canvas clear of the banner: every instance follows the banner
// position the last SafeAreaChanged gave.
class SafeAreaCanvas : public Behaviour, public Injectable {
public:
    Inject<ScreenSignals> screenSignals{this};

    static SafeAreaBannerPosition bannerPosition() { return bannerPosition_; }
    static void ResetBannerPosition() { bannerPosition_ = SafeAreaBannerPosition::Bottom; }

    void OnDestroy() override;

protected:
    void PostConstruct() override;

private:
    void OnSafeAreaChanged(SafeAreaBannerPosition position);
    // The arithmetic of the safe area and the banner's height belongs to the screens.
    void ApplySafeArea() {}

    static inline SafeAreaBannerPosition bannerPosition_ = SafeAreaBannerPosition::Bottom;
    std::shared_ptr<ScreenSignals> listened_;
};

}  // namespace sv
