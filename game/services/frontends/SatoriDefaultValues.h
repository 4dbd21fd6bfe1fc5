#pragma once

#include <array>

namespace sv {

// The default of every remote-configuration and A/B key. Nothing fetches remote values, so
// these are what the game runs with; the two app-open families differ in case and partly in
// value, and both are kept as they are.
class SatoriDefaultValues {
public:
    static constexpr bool can_show_inter_in_tutorial = true;
    static constexpr int level_reward_unlock = 1;
    static constexpr int lobby_unlock = 1;
    static constexpr int home_button_unlock = -1;
    static constexpr const char* interstitial_lobby = "active";
    static constexpr int interstitial_idle_time = 30;
    static constexpr const char* interstitial_trigger = "time";
    static constexpr int inter_level_start_delay = 90;
    static constexpr int character_section_unlock = 3;
    static constexpr const char* skippable_break = "active";
    static constexpr int max_quick_breaks_per_session = -1;
    static constexpr const char* quick_break_type = "show_quick_break_box_after";
    static constexpr int rv_coupon_gift = 0;
    static constexpr int ads_InterOpen_cooldown_inters = 30;
    static constexpr int ads_InterOpen_cooldown = 90;
    static constexpr int ads_InterOpen_delay = 2;
    static constexpr bool ads_InterOpen_AppResume = true;
    static constexpr int feature_no_internet = 0;
    static constexpr const char* test_options_title = "Default Remotes";
    static constexpr int ads_interopen_cooldown = 90;
    static constexpr int ads_interopen_delay = 2;
    static constexpr int ads_interopen_app_resume = 0;
    static constexpr std::array<int, 5> rateus_show{5, 3, 10, 15, 50};
    static constexpr int ads_rv_cooldown_inters = 60;
    static constexpr int ads_int_cooldown_int = 60;
    static constexpr int ads_int_min_level = 1;
    static constexpr int ads_banner_min_level = 0;
};

}  // namespace sv
