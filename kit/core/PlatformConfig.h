#pragma once

#include <string>
#include <vector>

namespace sv {

// An ad-count milestone: applies when the count is reached. The tokens belong to outside
// services and are carried, not read.
struct EventTokenInfo {
    int count = 1;
    std::string token;
    std::string token2;
};

struct RepeatedEventTokenInfo {
    std::string token;
    std::string token2;
};

// Per-platform ad unit ids and ad milestone tables. Unit ids are authoring settings and are
// empty unless the settings asset sets them.
struct PlatformConfig {
    std::string PlatformKey;
    std::string MediationKey_Interstitial;
    std::string MediationKey_Rewarded;
    std::string MediationKey_Banner;
    std::vector<EventTokenInfo> ClickInterstitialEvents;
    std::vector<EventTokenInfo> WatchInterstitialEvents;
    std::vector<EventTokenInfo> ClickRewardedEvents;
    std::vector<EventTokenInfo> WatchRewardedEvents;
    RepeatedEventTokenInfo RepeatedInterstitialEvent;
    RepeatedEventTokenInfo RepeatedRewardedEvent;
    std::vector<EventTokenInfo> LevelAchievedEvents;
    std::vector<EventTokenInfo> RetentionEvents;
};

}  // namespace sv
