/*
 * Checks that a preset is recorded only while haptics are on, and that the None preset leaves no
 * entry even then.
 */
#include <gtest/gtest.h>

#include "platform/sdk/Haptics.h"

namespace sv {
namespace {

TEST(Haptics, PresetsPlayOnlyWhileSwitchedOn) {
    // The record is static, so entries from elsewhere are cleared first.
    Haptics::ClearPlayed();
    Haptics::SetHapticsActive(true);
    Haptics::PlayPreset(Haptics::PresetType::MediumImpact);
    Haptics::SetHapticsActive(false);
    Haptics::PlayPreset(Haptics::PresetType::SoftImpact);
    Haptics::SetHapticsActive(true);
    Haptics::PlayPreset(Haptics::PresetType::None);
    ASSERT_EQ(Haptics::played().size(), 1u);
    EXPECT_EQ(Haptics::played()[0].preset, Haptics::PresetType::MediumImpact);
    EXPECT_EQ(Haptics::PresetName(Haptics::PresetType::SoftImpact), "SoftImpact");
}

}  // namespace
}  // namespace sv
