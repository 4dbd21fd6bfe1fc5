/*
 * Takes the mortar from its pool and checks the firing numbers set by its template and the
 * particle effect that firing starts.
 */
#include "game/entities/buildings/MortarHqBuildingMono.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "tests/game/entities/buildings/StrikeBuildingTest.h"

namespace sv {
namespace {

using MortarHqBuildingMonoTest = StrikeBuildingTest;

TEST_F(MortarHqBuildingMonoTest, TheTemplateCarriesTheFiringNumbersAndFlashesOnFire) {
    auto* mortar = Take<MortarHqBuildingMono>(PoolKey::HQ_Mortart_1);
    ASSERT_NE(mortar, nullptr);
    EXPECT_EQ(mortar->PoolKey(), "HQ_Mortart_1");
    EXPECT_FLOAT_EQ(mortar->attackDelay, 3.0f);
    EXPECT_FLOAT_EQ(mortar->damageRange, 4.0f);
    EXPECT_EQ(mortar->damage, 60);
    EXPECT_FLOAT_EQ(mortar->projectileSpeed, 15.0f);
    ASSERT_TRUE(mortar->muzzle);
    mortar->PlayFireAnimation();
    // Checked without stepping the engine, so the effect has to start inside PlayFireAnimation
    // itself.
    EXPECT_TRUE(mortar->fireParticle->isPlaying());
}

}  // namespace
}  // namespace sv
