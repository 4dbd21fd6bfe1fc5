/*
 * Holds the text of the A/B switches as compile-time constants, the switch names first and then
 * the values, grouped by the kind of switch they belong to. They are plain character pointers, so
 * compare their contents, for instance through std::string; == on two pointers compares addresses.
 */
#pragma once

namespace sv {

// The A/B switches' key names and the values they take.
struct AbTestKeys {
    static constexpr const char* QUICK_BREAK_TYPE = "quick_break_type";
    static constexpr const char* MAX_QUICK_BREAKS_PER_SESSION = "max_quick_breaks_per_session";
    // The text differs from the constant's name, so a search for one does not find the other.
    static constexpr const char* SKIP_QUICK_BREAK = "skippable_break";
    static constexpr const char* INTERSTITIAL_TRIGGER = "interstitial_trigger";
    // Here too the text is shorter than the name: it has no "trigger" at its end.
    static constexpr const char* INTERSTITIAL_LOBBY_TRIGGER = "interstitial_lobby";
    static constexpr const char* HOME_BUTTON_UNLOCK = "home_button_unlock";
    static constexpr const char* LOBBY_UNLOCK = "lobby_unlock";
    static constexpr const char* LEVEL_REWARD_UNLOCK = "level_reward_unlock";
    static constexpr const char* CAN_SHOW_INTER_IN_TUTORIAL = "can_show_inter_in_tutorial";

    // Quick-break types.
    static constexpr const char* SHOW_INSTANTLY = "show_instantly";
    static constexpr const char* SHOW_QUICK_BREAK = "show_quick_break";
    static constexpr const char* SHOW_QUICK_BREAK_BEFORE_BOX = "show_quick_break_before_box";
    static constexpr const char* SHOW_QUICK_BREAK_BOX_AFTER = "show_quick_break_box_after";
    static constexpr const char* SHOW_WHEN_BOX_TOUCHED = "show_when_box_touched";
    static constexpr const char* DISABLED = "disabled";
    // On/off switches.
    static constexpr const char* ACTIVE = "active";
    // Interstitial triggers.
    static constexpr const char* TIME = "time";
    static constexpr const char* ACTION = "action";
};

}  // namespace sv
