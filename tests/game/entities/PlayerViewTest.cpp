/*
 * Checks how the view turns joystick signals into movement of the soldier or his mount. SetUp
 * starts the level, since the view has no soldier before that. Hold sends one order and steps one
 * frame, again and again, while Release steps frames with no order at all. On foot the result is
 * read as distance covered, and on a mount as the list of directions it was given.
 */
#include "game/entities/managers/PlayerView.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/game/entities/PlayerTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class PlayerViewTest : public PlayerTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        PlayerTest::SetUp();
        StartLevel();
    }

    // Frames with the stick held at `axis`: each order lands before its frame ends.
    void Hold(const Vector2& axis, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            inputSignals->OnJoystickAxis.Dispatch(std::make_shared<Vector2>(axis));
            Engine::Step(kDt);
        }
    }
    // Frames in which the stick is let go.
    static void Release(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::Step(kDt);
        }
    }
    // Drops the height, so settling on the ground does not count as distance walked.
    Vector3 Flat(const Vector3& v) const { return {v.x, 0.0f, v.z}; }
};

TEST_F(PlayerViewTest, AnyDeflectionMovesAtFullSpeedAlongTheCamerasGroundForward) {
    // The camera looks down at the field from its left side: "up" is world +x.
    camera->transform()->SetRotation(Quaternion::Euler(50.0f, 90.0f, 0.0f));
    const float speed = soldier->speed();
    ASSERT_GT(speed, 0.0f);

    Vector3 start = soldier->transform()->position();
    // Thirty frames are half a second, so he should cover half his speed in units, even with the
    // stick only half pushed.
    Hold({0.0f, 0.5f}, 30);
    Release();  // the last order's physics step
    const Vector3 half = Flat(soldier->transform()->position() - start);
    EXPECT_NEAR(half.x, speed * kDt * 30.0f, 0.05f);
    EXPECT_NEAR(half.z, 0.0f, 1e-3f);

    start = soldier->transform()->position();
    Hold({0.0f, 1.0f}, 30);
    Release();
    const Vector3 full = Flat(soldier->transform()->position() - start);
    EXPECT_NEAR(full.x, half.x, 1e-3f) << "a half deflection is as fast as a full one";

    // Right on the stick is the camera's right on the ground: world -z here.
    start = soldier->transform()->position();
    Hold({0.2f, 0.0f}, 10);
    Release();
    const Vector3 right = Flat(soldier->transform()->position() - start);
    // Ten frames at full speed although the stick is pushed only 0.2. The sign is negative because
    // the camera has been turned by 90 degrees.
    EXPECT_NEAR(right.z, -speed * kDt * 10.0f, 0.05f);
    EXPECT_NEAR(right.x, 0.0f, 1e-3f);
}

// After three orders a horse gets one zero direction for each frame without input: 3, then 4, then
// 7 entries. A jeep or motorcycle gets nothing more and stays at 3.
TEST_F(PlayerViewTest, AHorseIsStoppedInTheFirstFrameWithoutInputOtherMountsCoast) {
    struct Case {
        MountType type;
        bool stopped;
    };
    for (const Case c : {Case{MountType::HORSE, true}, Case{MountType::JEEP, false},
                         Case{MountType::MOTORCYCLE, false}}) {
        SCOPED_TRACE(Enum<MountType>::ToString(c.type));
        RecordingMount* mount = Ride(c.type);
        Hold({1.0f, 0.0f}, 3);
        ASSERT_EQ(mount->moves.size(), 3u) << "the mount, not the soldier, is steered";
        EXPECT_NEAR(mount->moves.back().magnitude(), 1.0f, 1e-4f);
        Release();
        ASSERT_EQ(mount->moves.size(), c.stopped ? 4u : 3u);
        if (c.stopped) {
            EXPECT_EQ(mount->moves.back(), Vector3::zero());
        }
        Release(3);
        EXPECT_EQ(mount->moves.size(), c.stopped ? 7u : 3u) << "a horse is held every frame";
    }
}

TEST_F(PlayerViewTest, InputIsDroppedWhileDeadOrWithoutControl) {
    struct Case {
        const char* name;
        std::function<void()> take;
    };
    const Case cases[] = {
        {"no control", [&] { gameplaySignals->SetAllowPlayerControl.Dispatch(false); }},
        {"dead", [&] { soldier->unitVo()->unitStatsVo.SetHealth(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Control and health are given back at the start of each pass, so each case takes away
        // just one of them.
        gameplaySignals->SetAllowPlayerControl.Dispatch(true);
        soldier->unitVo()->unitStatsVo.SetHealth(100);
        // A jeep gets no stop orders, so an entry in its list could only come from the stick. A
        // horse would collect zero directions and spoil the check.
        RecordingMount* mount = Ride(MountType::JEEP);
        c.take();
        const Vector3 before = soldier->transform()->position();
        Hold({0.0f, 1.0f}, 5);
        EXPECT_TRUE(mount->moves.empty());
        // The same input is tried again on foot; the position taken before both stretches must
        // still hold after them.
        soldier->currentMount = nullptr;
        Hold({0.0f, 1.0f}, 5);
        Release();
        test::ExpectNear(soldier->transform()->position(), before);
    }
}

}  // namespace
}  // namespace sv
