#pragma once

#include <cstdint>

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

enum class IncomingAdState : std::int32_t { None = 0, Skipped = 1, PurchaseSkipped = 2, TimeDone = 3 };

struct IncomingAdData {
    int Duration = 0;      // seconds of the countdown
    int RewardAmount = 0;  // shown as "+{0}"
};

// Shows the notice before an interstitial; its screen's behaviour comes with the screens.
class IncomingAdWindow : public MVCScreenView<> {
public:
    using Data = IncomingAdData;
    // The screen's parameter, shared with its opener: the window sets the state once the
    // countdown ends, is skipped or is bought away, and the opener waits for it.
    struct Status {
        explicit Status(IncomingAdData data) : Data(data) {}
        IncomingAdState State = IncomingAdState::None;
        IncomingAdData Data;
    };
};

class IncomingAdHandler : public Mediator {
public:
    Inject<IncomingAdWindow*> view{this};
};

}  // namespace sv
