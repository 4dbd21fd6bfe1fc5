#pragma once

#include <cstdint>

namespace sv {

// How the countdown before a quick-break interstitial ended.
enum class IncomingAdState : std::int32_t {
    None = 0,
    Skipped = 1,          // bought off with a video coupon
    PurchaseSkipped = 2,  // bought off in the mini-shop
    TimeDone = 3,         // ran out, or the mini-shop was left without buying
};

struct IncomingAdData {
    int Duration = 0;      // seconds of the countdown
    int RewardAmount = 0;  // shown as "+{0}"
};

// The countdown screen's parameter, shared with its opener: the screen writes the outcome
// once and the opener waits until it is no longer None.
class IncomingAdStatus {
public:
    explicit IncomingAdStatus(IncomingAdData data) : Data(data) {}

    IncomingAdState State = IncomingAdState::None;
    IncomingAdData Data;
};

}  // namespace sv
