/*
 * Holds tuning values as compile-time constants, plus four changeable statics for the app-open
 * interstitial. TarnAnalyticsWrapper::CohortPairs reports the constants, so a new value here also
 * changes the cohorts sent.
 */
#pragma once

#include <array>

namespace sv {

// The remote-configuration values, built in as constants: nothing fetches them.
class RemoteConfigVars {
public:
    static constexpr int ads_banner_min_level = 0;
    static constexpr int ads_int_min_level = 1;
    static constexpr int ads_interopen_cooldown_inters = 30;
    static constexpr int ads_int_cooldown_int = 60;
    static constexpr int ads_interopen_app_resume = 0;
    static constexpr int ads_interopen_cooldown = 90;
    static constexpr int ads_interopen_delay = 2;
    static constexpr int ads_rv_cooldown_inters = 60;
    static constexpr int feature_no_internet = 0;
    static constexpr const char* test_options_title = "Default Remotes";
    // The rate-us schedule.
    static constexpr std::array<int, 5> rateus_show{5, 3, 10, 15, 50};

    // The app-open interstitial's settings.
    static inline bool inter_OpenEnabled = true;
    // These three start at 2, 90 and 30 like the ads_interopen constants above, but are separate
    // variables: changing them leaves the reported cohorts as they were.
    static inline float inter_OpenDelay = 2.0f;
    static inline float inter_OpenCooldown = 90.0f;
    static inline float inter_OpenCooldownInters = 30.0f;
};

}  // namespace sv
