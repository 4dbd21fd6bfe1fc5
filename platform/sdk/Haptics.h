#pragma once

#include <string_view>
#include <vector>

namespace sv {

// The phone's vibration motor. Presets are what the game asks for; a global switch follows
// the player's setting. The pulses played are kept so tests (and the window) can read them.
class Haptics {
public:
    enum class PresetType {
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        RigidImpact,
        SoftImpact,
        None,
    };

    struct Pulse {
        PresetType preset;
        float time;  // unscaled seconds
    };

    // Ignored while haptics are switched off.
    static void PlayPreset(PresetType preset);
    static void SetHapticsActive(bool active) { active_ = active; }
    static bool hapticsActive() { return active_; }

    static const std::vector<Pulse>& played() { return played_; }
    static void ClearPlayed() { played_.clear(); }
    static std::string_view PresetName(PresetType preset);

private:
    static inline bool active_ = true;
    static inline std::vector<Pulse> played_;
};

}  // namespace sv
