/*
 * Drives a jeep with the player aboard at 60 steps a second and checks what ramming an enemy costs
 * it and how its two gunners follow the driver's target. The fixture spawns the jeep, runs one
 * frame and then attaches the driver. The jeep gets its stick input from a Move call before each
 * step, so the ramming tests repeat both in a loop.
 */
#include "game/entities/mounts/JeepMount.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/animation/Animator.h"
#include "tests/game/entities/MountTest.h"

namespace sv {
namespace {

class JeepMountTest : public MountTest {
protected:
    void SetUp() override {
        MountTest::SetUp();
        // With 400 health a tenth is 40, so one ram leaves 360 and two leave 320.
        jeep = SpawnMount<JeepMount>(PoolKey::Mount_Jeep_1, {}, 400);
        Frames(1);
        jeep->AttachDriver(*soldier);
    }
    JeepMount* jeep = nullptr;
};

TEST_F(JeepMountTest, RunningOverAnEnemyKillsHimCostsATenthOfItsHealthAndSlowsItDownAMoment) {
    ASSERT_FLOAT_EQ(jeep->speed, 9.0f);
    BaseUnitMono* enemy = Enemy({0, 0, 4});
    float slowest = jeep->speed;
    float hitAt = -1.0f;
    // The damage event stamps the moment of impact, which both ends the drive loop and starts the
    // window measured below.
    jeep->OnTakeDamage.Add([&](BaseEntityMono&) { hitAt = Time::time(); });
    for (int frame = 0; frame < 120 && hitAt < 0.0f; ++frame) {
        jeep->Move({0, 0, 1});
        Engine::Step(kDt);
    }
    ASSERT_GE(hitAt, 0.0f) << "the jeep never met him";
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(jeep->unitVo()->unitStatsVo.currentHealth(), 400 - 40);
    EXPECT_EQ(soldier->unitVo()->unitStatsVo.currentHealth(), soldier->unitVo()->unitStatsVo.maxHealth)
        << "the driver passes the hit on";
    // Steps of 0.005 s sample the dip finely enough to catch its lowest point, 0.25 * 9 = 2.25.
    while (Time::time() < hitAt + 0.34f) {
        slowest = std::min(slowest, jeep->speed);
        Engine::Step(0.005f);
    }
    EXPECT_NEAR(slowest, 0.25f * 9.0f, 0.1f) << "down to a quarter halfway";
    Frames(3);
    EXPECT_FLOAT_EQ(jeep->speed, 9.0f) << "full speed once it is over";
}

TEST_F(JeepMountTest, ASecondRamRestartsTheSlowDownAndSwitchingOffEndsIt) {
    Enemy({0, 0, 4});
    Enemy({0, 0, 5.5f});
    for (int frame = 0; frame < 120 && jeep->unitVo()->unitStatsVo.currentHealth() > 320; ++frame) {
        jeep->Move({0, 0, 1});
        Engine::Step(kDt);
    }
    EXPECT_EQ(jeep->unitVo()->unitStatsVo.currentHealth(), 320);
    EXPECT_LT(jeep->speed, 9.0f);
    // No step runs between this and the check, so switching off has to restore the speed itself
    // rather than wait for time to pass.
    jeep->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(jeep->speed, 9.0f);
}

TEST_F(JeepMountTest, TheGunnersAimAtTheTargetAndRelax) {
    BaseUnitMono* enemy = Enemy({6, 0, 0});
    soldier->SetCurrentTarget(enemy);
    Frames(2);
    for (Animator* gunner : {jeep->shooterSoldierLeft.get(), jeep->shooterSoldierRight.get()}) {
        EXPECT_TRUE(gunner->GetBool(JeepMount::kIsAiming));
        const Vector3 facing = gunner->transform()->forward();
        EXPECT_GT(facing.x, 0.9f);
        EXPECT_NEAR(facing.y, 0.0f, 1e-4f) << "level, at his own height";
    }
    soldier->SetCurrentTarget(nullptr);
    Frames(1);
    EXPECT_FALSE(jeep->shooterSoldierLeft->GetBool(JeepMount::kIsAiming));
}

}  // namespace
}  // namespace sv
