/*
 * Drives a mounted horse through Move() on the ground and in the air. The fixture lets one frame
 * pass between spawning the horse and attaching its driver, and the running test repeats its order
 * before each engine step.
 */
#include "game/entities/mounts/HorseMount.h"

#include <gtest/gtest.h>

#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/entities/MountTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class HorseMountTest : public MountTest {
protected:
    void SetUp() override {
        MountTest::SetUp();
        horse = SpawnMount<HorseMount>(PoolKey::Mount_Horse_1, {{2, 0, 2}});
        Frames(1);
        horse->AttachDriver(*soldier);
    }
    HorseMount* horse = nullptr;
};

TEST_F(HorseMountTest, OnTheGroundItRunsWhereItIsToldAndNeverTipsOver) {
    horse->Move({0, 0, 1});
    EXPECT_EQ(horse->animal->direction(), Vector3(0, 0, 1));
    // Held every frame, as the joystick holds it.
    const RigidbodyConstraints locks = horse->animal->rigidbody()->constraints();
    // The locks are bits of one mask: no rise or fall and no tilt about x or z. Turning about y is
    // not checked.
    for (const RigidbodyConstraints lock : {RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezeRotationX,
                                            RigidbodyConstraints::FreezeRotationZ}) {
        EXPECT_NE(static_cast<int>(locks) & static_cast<int>(lock), 0);
    }
    for (int i = 0; i < 30; ++i) {
        horse->Move({0, 0, 1});
        Engine::Step(kDt);
    }
    // It started at z 2 and has to cover more than 2 units in 30 steps.
    EXPECT_GT(horse->transform()->position().z, 2.0f + 2.0f);
    horse->Move(Vector3::zero());
    const Vector3 stopped = horse->transform()->position();
    Frames(5);
    test::ExpectNear(horse->transform()->position(), stopped, 0.2f);
}

TEST_F(HorseMountTest, OffTheGroundItIsSetBackDownInsteadOfRunning) {
    horse->animal->Teleport({2, 3, 2});
    ASSERT_FALSE(horse->animal->isGrounded());
    horse->Move({1, 0, 0});
    // From height 3 it is put at 0.01 at once, without an engine step, and x stays at 2.
    test::ExpectNear(horse->transform()->position(), {2, 0.01f, 2});
    EXPECT_TRUE(horse->animal->isGrounded());
    EXPECT_EQ(horse->animal->direction(), Vector3::zero()) << "this order is spent on landing";
    horse->Move({1, 0, 0});
    EXPECT_EQ(horse->animal->direction(), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace sv
