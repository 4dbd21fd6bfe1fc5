/*
 * Checks that a mech with the player aboard turns toward its driver's target, twists its spine to
 * aim, and feeds its walk animation from its measured velocity. Targets are set on the soldier,
 * not on the mech, which picks them up on the following steps.
 */
#include "game/entities/mounts/MechMount.h"

#include <gtest/gtest.h>

#include "platform/engine/animation/Animator.h"
#include "tests/game/entities/MountTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class MechMountTest : public MountTest {
protected:
    void SetUp() override {
        MountTest::SetUp();
        mech = SpawnMount<MechMount>(PoolKey::Mount_Mech_1);
        Frames(1);
        mech->AttachDriver(*soldier);
    }
    float Yaw() const { return mech->transform()->rotation().eulerAngles().y; }
    MechMount* mech = nullptr;
};

TEST_F(MechMountTest, ItTurnsToItsTargetAtThreeHundredSixtyDegreesASecondAndTwistsToAim) {
    BaseUnitMono* enemy = Enemy({10, 0, 0});
    soldier->SetCurrentTarget(enemy);
    Frames(6);  // 36 degrees of the 90
    EXPECT_TRUE(mech->hasTarget());
    EXPECT_NEAR(Yaw(), 36.0f, 1.5f);
    EXPECT_TRUE(mech->mechAnimator->GetBool(MechMount::kIsAiming));
    // The spine twist is 24 degrees while aiming and 44 at rest, as the check after the target is
    // cleared shows.
    test::ExpectNear(mech->ikControl->spineRotation, Quaternion::AngleAxis(24.0f, Vector3::up()));
    // Twenty frames allow 20 * 6 = 120 degrees, more than the 54 still to go, so the turn also has
    // to stop at the target.
    Frames(20);
    EXPECT_NEAR(Yaw(), 90.0f, 0.5f);

    soldier->SetCurrentTarget(nullptr);
    Frames(1);
    EXPECT_FALSE(mech->hasTarget());
    EXPECT_FALSE(mech->mechAnimator->GetBool(MechMount::kIsAiming));
    test::ExpectNear(mech->ikControl->spineRotation, Quaternion::AngleAxis(44.0f, Vector3::up()));
}

TEST_F(MechMountTest, WalkingFollowsItsVelocityInItsOwnFrame) {
    for (int i = 0; i < 60; ++i) {
        mech->Move({0, 0, 1});
        Engine::Step(kDt);
    }
    EXPECT_TRUE(mech->mechAnimator->GetBool(MechMount::kIsWalking));
    // Frames without a physics step measure no motion, so the blend stays short of 1.
    EXPECT_GT(mech->mechAnimator->GetFloat(MechMount::kVelocityX), 0.5f) << "forward";
    EXPECT_NEAR(mech->mechAnimator->GetFloat(MechMount::kVelocityY), 0.0f, 0.05f);
    // These frames run without Move, so the mech comes to rest and the walking flag drops.
    Frames(60);
    EXPECT_FALSE(mech->mechAnimator->GetBool(MechMount::kIsWalking));
}

}  // namespace
}  // namespace sv
