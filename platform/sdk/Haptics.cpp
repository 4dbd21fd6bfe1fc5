/*
 * Keeps a shared, static log of haptic presets with the unscaled time of each accepted request,
 * which played() exposes and ClearPlayed() empties.
 */
#include "platform/sdk/Haptics.h"

#include "platform/engine/Time.h"

namespace sv {

void Haptics::PlayPreset(PresetType preset) {
    if (!active_ || preset == PresetType::None) {
        return;
    }
    // The newest pulses only, so a long session does not grow without end.
    constexpr std::size_t kMaxPulses = 1024;
    // At 1024 pulses the oldest 512 go first, so the list holds 513 after the push; dropping half
    // at once spares shifting the vector on every later pulse.
    if (played_.size() >= kMaxPulses) {
        played_.erase(played_.begin(), played_.begin() + kMaxPulses / 2);
    }
    played_.push_back({preset, Time::unscaledTime()});
}

std::string_view Haptics::PresetName(PresetType preset) {
    switch (preset) {
        case PresetType::Selection:
            return "Selection";
        case PresetType::Success:
            return "Success";
        case PresetType::Warning:
            return "Warning";
        case PresetType::Failure:
            return "Failure";
        case PresetType::LightImpact:
            return "LightImpact";
        case PresetType::MediumImpact:
            return "MediumImpact";
        case PresetType::HeavyImpact:
            return "HeavyImpact";
        case PresetType::RigidImpact:
            return "RigidImpact";
        case PresetType::SoftImpact:
            return "SoftImpact";
        case PresetType::None:
            return "None";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "None";
}

}  // namespace sv
