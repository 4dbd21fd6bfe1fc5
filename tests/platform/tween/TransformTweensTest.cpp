/*
 * Checks tweens that move, turn and scale a scene object's transform, with the engine stepped by
 * hand so that expected values follow from the elapsed time. The fixture makes one object on a
 * freshly reset engine. A test typically starts tweens on its transform, advances time with
 * Engine::Step or Engine::StepFrames, and compares the transform with values worked out
 * beforehand. Linear easing is set where a halfway value has to be simple to predict. The closing
 * tests cover tweens whose object is destroyed and tweens killed through their transform.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

using test::ExpectNear;

class TransformTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first so that the object is made in the fresh engine.
        Engine::Reset();
        object_ = GameObject::Create("mover");
        transform_ = object_->transform();
    }
    void TearDown() override { Engine::Reset(); }

    GameObject* object_ = nullptr;
    Transform* transform_ = nullptr;
};

TEST_F(TransformTweensTest, MovesWorldAndLocalPositionsAndSingleAxes) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    transform_->SetParent(parent->transform(), false);
    // World x runs from 10 to 20, so it is 15 at half time. Move's own path keeps y at 0
    // throughout, so the expected y of 2 has to come from the local tween running beside it.
    TransformTweens::Move(transform_, {20, 0, 0}, 1.0f).SetEase(Ease::Linear);
    TransformTweens::LocalMoveY(transform_, 4.0f, 1.0f).SetEase(Ease::Linear);
    Engine::Step(0.5f);
    ExpectNear(transform_->position(), {15, 2, 0});
    Engine::Step(0.5f);
    ExpectNear(transform_->localPosition(), {10, 4, 0});
}

// World-axis moves reach their world values under a moved, turned and scaled parent, each
// leaving the other axes to other tweens.
TEST_F(TransformTweensTest, WorldAxisMovesIgnoreTheParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 5, -3});
    // The quarter turn lays world x along the parent's z axis, and the scale makes 30 world units
    // 15 local ones, so writing the value straight to the local axis of the same name would miss.
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    transform_->SetParent(parent->transform(), false);
    ExpectNear(transform_->position(), {10, 5, -3});
    TransformTweens::MoveX(transform_, 40.0f, 1.0f).SetEase(Ease::Linear);
    TransformTweens::MoveY(transform_, 25.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    TransformTweens::MoveZ(transform_, -23.0f, 2.0f).SetEase(Ease::Linear);
    // At 0.5 s x is 10 + 30 / 2 = 25 and z is -3 - 20 / 4 = -8, while y is still in its delay. It
    // covers 5 to 25 during the second second.
    Engine::Step(0.5f);
    ExpectNear(transform_->position(), {25, 5, -8});
    Engine::Step(0.5f);
    ExpectNear(transform_->position(), {40, 5, -13});
    Engine::Step(1.0f);
    ExpectNear(transform_->position(), {40, 25, -23});
}

TEST_F(TransformTweensTest, EulerRotationTakesTheShortWayUnlessRelative) {
    transform_->SetEulerAngles({0, 350, 0});
    TransformTweens::Rotate(transform_, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Engine::Step(0.5f);
    // Halfway between 350 and 370 is 0, not 180.
    EXPECT_NEAR(Quaternion::Angle(transform_->rotation(), Quaternion::identity()), 0.0f, 0.05f);

    Engine::Reset();
    GameObject* spinner = GameObject::Create("spinner");
    int turnsSeen = 0;
    // A relative turn keeps its full 360 degrees, so half time finds 180. Taking the short way
    // would mean no turn at all.
    TransformTweens::LocalRotate(spinner->transform(), {0, 360, 0}, 1.0f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++turnsSeen; });
    Engine::Step(0.5f);
    EXPECT_NEAR(
        Quaternion::Angle(spinner->transform()->localRotation(), Quaternion::Euler(0, 180, 0)),
        0.0f, 0.05f);
    Engine::Step(0.5f);
    EXPECT_NEAR(Quaternion::Angle(spinner->transform()->localRotation(), Quaternion::identity()),
                0.0f, 0.05f);
    EXPECT_EQ(turnsSeen, 2);
}

TEST_F(TransformTweensTest, QuaternionRotationAndScales) {
    const Quaternion end = Quaternion::Euler(0, 90, 0);
    TransformTweens::RotateQuaternion(transform_, end, 1.0f).SetEase(Ease::Linear);
    TransformTweens::ScaleY(transform_, 3.0f, 1.0f).SetEase(Ease::Linear);
    Engine::Step(0.5f);
    EXPECT_NEAR(Quaternion::Angle(transform_->rotation(), Quaternion::Euler(0, 45, 0)), 0.0f,
                0.05f);
    ExpectNear(transform_->localScale(), {1, 2, 1});
    Engine::Step(0.5f);
    EXPECT_NEAR(Quaternion::Angle(transform_->rotation(), end), 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, PunchShakeAndJumpReturnToTheirEnd) {
    transform_->SetLocalPosition({1, 1, 1});
    float largestPunch = 0.0f;
    TransformTweens::PunchPosition(transform_, {0, 2, 0}, 1.0f, 4, 0.5f).OnUpdate([&] {
        largestPunch = std::max(largestPunch, transform_->localPosition().y - 1.0f);
    });
    // 60 frames at 60 per second cover the whole 1 s of the punch.
    Engine::StepFrames(60, 60.0f);
    ExpectNear(transform_->localPosition(), {1, 1, 1});
    // The peak is taken from sampled frames, so it is checked against a range: above half of the
    // 2-unit punch, but not beyond it.
    EXPECT_GT(largestPunch, 1.0f);
    EXPECT_LE(largestPunch, 2.0f);

    float farthest = 0.0f;
    TransformTweens::ShakePosition(transform_, 1.0f, 0.5f).OnUpdate([&] {
        const Vector3 offset = transform_->localPosition() - Vector3{1, 1, 1};
        farthest = std::max({farthest, std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
    });
    Engine::StepFrames(60, 60.0f);
    ExpectNear(transform_->localPosition(), {1, 1, 1});
    EXPECT_GT(farthest, 0.05f);
    EXPECT_LE(farthest, 0.5f + 1e-4f);

    float highest = 0.0f;
    TransformTweens::Jump(transform_, {5, 1, 1}, 2.0f, 2, 1.0f).OnUpdate([&] {
        highest = std::max(highest, transform_->position().y);
    });
    // A quarter of x from 1 to 5 is 2, and y is the base of 1 plus the jump height of 2. Landing
    // exactly on the top also lets the highest y be checked closely below.
    Engine::Step(0.25f);  // top of the first hop, a quarter of the way
    ExpectNear(transform_->position(), {2, 3, 1});
    Engine::StepFrames(60, 60.0f);
    ExpectNear(transform_->position(), {5, 1, 1});
    EXPECT_NEAR(highest, 3.0f, 1e-3f);
}

TEST_F(TransformTweensTest, ATweenOnADestroyedObjectDiesSilently) {
    int callbacks = 0;
    Tween move = TransformTweens::Move(transform_, {10, 0, 0}, 1.0f)
                     .OnUpdate([&] { ++callbacks; })
                     .OnComplete([&] { ++callbacks; })
                     .OnKill([&] { ++callbacks; });
    Sequence sequence = Tweens::MakeSequence();
    sequence.Append(TransformTweens::ScaleY(transform_, 2.0f, 1.0f)).AppendCallback([&] {
        ++callbacks;
    });
    Engine::Step(0.25f);
    EXPECT_EQ(callbacks, 1);
    Object::Destroy(object_);
    Engine::Step(0.25f);  // destroyed at the end of this frame
    Engine::Step(0.25f);
    // The steps now add up to 1.75 s, past the 1 s slot of the scale tween, so the sequence's
    // callback is due. The count of 3 is two updates of the move plus that callback, with nothing
    // from OnComplete or OnKill.
    Engine::Step(1.0f);
    EXPECT_FALSE(move.IsActive());
    // The sequence plays on without its dead tween.
    EXPECT_EQ(callbacks, 3);
    move.Kill(true);
    EXPECT_EQ(callbacks, 3);
}

TEST_F(TransformTweensTest, KillAllTweensOfATransform) {
    Tween a = TransformTweens::Move(transform_, {1, 0, 0}, 1.0f);
    Tween b = TransformTweens::Scale(transform_, 2.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(transform_));
    // No target was set by hand: the transform itself serves as the key. Passing true carries both
    // tweens to their ends, without a single engine step.
    EXPECT_EQ(Tweens::Kill(transform_, true), 2);
    ExpectNear(transform_->position(), {1, 0, 0});
    ExpectNear(transform_->localScale(), {2, 2, 2});
    EXPECT_FALSE(Tweens::IsTweening(transform_));
}

}  // namespace
}  // namespace sv
