#pragma once

namespace sv {

// What the rewarded-ad flow shares class-wide with the screens that wait on it.
struct RewardedFlowState {
    // A rewarded video asked for by the game is on screen: the health offer's countdown
    // stands still meanwhile.
    static inline bool rewardedVisible = false;
};

}  // namespace sv
